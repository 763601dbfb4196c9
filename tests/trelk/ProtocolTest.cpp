/*
 * Talks to a running engine line by line and checks its replies to searches, look-ups, counts and
 * refusals. Each test gets a new engine, already open on one small corpus that no test here
 * changes. Single replies go through Ask; those of a successful search go through ReadUntilE,
 * whose result ends with the E line, and ParseRecord takes the records apart. Replies are read in
 * order, so a surplus line would turn up as the answer to the next command; a closing P shows that
 * none is left.
 */
#include <gtest/gtest.h>

#include "trelk/EngineProcess.h"
#include "trelk/ParsedRecord.h"
#include "trelk/TestCorpus.h"

namespace trelk::test {
namespace {

// Two sources: "a.txt" with 猫が (phrase 1 → 2, label D) 鳴く, and たぬき; "b.txt" with 犬.
TestCorpus SmallCorpus() {
    TestSentence cat{{MakeWord("猫", "名詞"), MakeWord("が", "助詞"), MakeWord("鳴く", "動詞")},
                     {{2, 2, "D"}, {1, 0, ""}}};
    TestSentence racoon{{MakeWord("たぬき", "名詞")}, {}};
    TestSentence dog{{MakeWord("犬", "名詞")}, {}};
    return {{{"a.txt", {cat, racoon}}, {"b.txt", {dog}}}};
}

class ProtocolTest : public testing::Test {
protected:
    static void SetUpTestSuite() { Load(SmallCorpus(), "trelk_protocol"); }

    void SetUp() override {
        engine_.Send(EngineProcess::OpenLine("trelk_protocol", "UTF-8"));
        ASSERT_EQ(engine_.ReadLine(), "y ");
    }

    // Reads one line only. A command that closes with an E line would leave that line for the next
    // Ask.
    std::string Ask(const std::string& line) {
        engine_.Send(line + "\n");
        return engine_.ReadLine();
    }

    EngineProcess engine_;
};

TEST_F(ProtocolTest, CountsAndSourcesNeedNoSearch) {
    EXPECT_EQ(Ask("P (\"trelk_protocol\")"), "P (5 5)");
    engine_.Send("J (\"trelk_protocol\")\nI (\"trelk_protocol\" \"b.\")\n");
    EXPECT_EQ(engine_.ReadLine(), "I \"1 of 2 sources match the text filter\"");
    engine_.Send("S (\"trelk_protocol\" 0 \"猫\" ((IgnoreCase 0) (UseRegExp 0) ))\n");
    EXPECT_EQ(engine_.ReadUntilE(), (std::vector<std::string>{"N (0 0)", "E "}));
    // A new O clears the text filter.
    engine_.Send(EngineProcess::OpenLine("trelk_protocol", "UTF-8"));
    EXPECT_EQ(engine_.ReadLine(), "y ");
    engine_.Send("S (\"trelk_protocol\" 0 \"猫\" ((IgnoreCase 0) (UseRegExp 0) ))\n");
    EXPECT_EQ(engine_.ReadUntilE().front(), "N (1 1)");
}

TEST_F(ProtocolTest, RecordsCarryPhrasesHeadsLabelsAndTheSource) {
    // The text runs over a phrase border, as が ends phrase 1 and 鳴く is phrase 2. The match holds
    // both words whole, though only the first character of 鳴く was asked for.
    engine_.Send("S (\"trelk_protocol\" 0 \"が鳴\" ((IgnoreCase 0) (UseRegExp 0) ))\n");
    const std::vector<std::string> lines = engine_.ReadUntilE();
    ASSERT_EQ(lines.size(), 3u);
    const ParsedRecord record = ParseRecord(lines[1], "UTF-8");
    EXPECT_EQ(record.sentence, 0);
    EXPECT_EQ(record.target, "trelk_protocol");
    EXPECT_EQ(record.position, 3);  // after 猫
    EXPECT_EQ(record.bibliography, "a.txt");
    ASSERT_EQ(record.portions[0].size(), 2u);
    ASSERT_EQ(record.portions[1].size(), 2u);
    EXPECT_EQ(record.portions[0][1].values[4], "名詞");
    EXPECT_EQ(record.portions[0][1].phrase, 1);
    EXPECT_EQ(record.portions[0][1].head, 2);
    EXPECT_EQ(record.portions[0][1].relation, "D");
    EXPECT_EQ(record.portions[1][1].phrase, 2);
    EXPECT_EQ(record.portions[1][1].head, 0);
    EXPECT_EQ(record.portions[2][0].values[0], "EOS");
    EXPECT_EQ(record.portions[2][0].phrase, 0);
}

TEST_F(ProtocolTest, SentencesByPositionOrIdAndTheirContext) {
    // 猫が鳴く takes bytes 0 to 12 with its EOS; たぬき starts at 13.
    const ParsedRecord byPosition = ParseRecord(Ask("Q (\"trelk_protocol\" 7)"), "UTF-8");
    // Byte 7 lies inside 鳴く, bytes 6 to 12, and the answer goes back to the word's start.
    EXPECT_EQ(byPosition.position, 6);
    EXPECT_EQ(byPosition.portions[1].front().values[0], "鳴く");
    const ParsedRecord byId = ParseRecord(Ask("Q (\"trelk_protocol\" L1)"), "UTF-8");
    EXPECT_EQ(byId.position, 13);
    EXPECT_EQ(byId.portions[1].front().values[0], "BOS");
    EXPECT_EQ(Ask("E"), "E ");

    const auto context = [&](const std::string& line) {
        const std::string reply = Ask(line);
        EXPECT_EQ(reply.substr(0, 2), "C ");
        return ParseStrings(reply.substr(2), "UTF-8");
    };
    EXPECT_EQ(context("C (\"trelk_protocol\" 13 -1S +1S)"), (std::vector<QString>{"猫が鳴く", "", "たぬき", "", ""}));
    // Context ends with the source.
    EXPECT_EQ(context("C (\"trelk_protocol\" 3 -1S +5S)"), (std::vector<QString>{"", "猫", "が", "鳴く", "たぬき"}));
    // Two words back are が and 鳴く, across the sentence border. One word on would be 犬, but that is
    // in b.txt, so nothing is given.
    EXPECT_EQ(context("C (\"trelk_protocol\" 13 -2W +1W)"), (std::vector<QString>{"", "が鳴く", "たぬき", "", ""}));
}

TEST_F(ProtocolTest, EditorCommandsReadWordsSpansAndCounts) {
    EXPECT_EQ(Ask("g (\"trelk_protocol\" 0 6)").substr(0, 22), "d (\"trelk_protocol\" 0 ");
    // Byte 1 is inside the three bytes of 猫, so no word starts there.
    EXPECT_EQ(Ask("g (\"trelk_protocol\" 1 6)").substr(0, 2), "n ");
    EXPECT_EQ(Ask("f (\"trelk_protocol\" \"犬\")"),
              "f (\"犬\" ((\"犬\" \"犬r\" \"犬p\" \"犬\" \"名詞\" \"\" \"\" 0 0 0 0 ) ))");
    EXPECT_EQ(Ask("Z (\"trelk_protocol\" ((0 0 pos \"名詞\") ))"), "Z 3");
    // Both conditions must hold for the same word: three words are 名詞, and one of them is 犬.
    EXPECT_EQ(Ask("Z (\"trelk_protocol\" ((0 0 pos \"名詞\") (0 0 morph \"犬\") ))"), "Z 1");
    EXPECT_EQ(Ask("Z (\"trelk_protocol\" ((0 0 \"pos\" \"名詞\") (0 0 \"morph\" \"犬\") ))"), "Z 1");
    EXPECT_EQ(Ask("Z (\"trelk_protocol\" ((0 0 morph \"BOS\") ))"), "Z 3");
    EXPECT_EQ(Ask("Z (\"trelk_protocol\" ((0 0 ctype \"名詞\") ))"), "Z 0");
}

TEST_F(ProtocolTest, BadInputGivesOneRefusalAndTheNextCommandWorks) {
    const struct {
        std::string line;
        bool query;
    } cases[] = {
        {"S (\"trelk_protocol\" 0 \"(\" ((IgnoreCase 0) (UseRegExp 1) ))", true},  // does not compile
        {"S (\"trelk_protocol\" 0 \"猫", true},                                    // cut short
        {"S (\"nowhere\" 0 \"猫\" ((IgnoreCase 0) (UseRegExp 0) ))", true},
        {"F (", true},
        {"Q (\"trelk_protocol\" 99999)", false},
        {"Q (\"trelk_protocol\" L99)", false},
        {"C (\"trelk_protocol\" 0 -1X +1S)", false},
        // Positions that no text can hold, which would otherwise wrap to ones that it does.
        {"C (\"trelk_protocol\" 4294967299 -1S +1S)", false},
        {"g (\"trelk_protocol\" 4294967296 4294967302)", false},
        {"C (\"trelk_protocol\" -1 -1S +1S)", false},
        {"Z (\"trelk_protocol\" ((0 0 colour \"red\") ))", false},
        {"X whatever", false},
        {"M q", false},
        {"O (\"trelk_protocol\" \"localhost\" \"\" \"\" \"KOI8-R\" )", false},
    };
    // Cut to 32 bits, 4294967299 would be 3, the start of が, and 4294967296 and 4294967302 would
    // be 0 and 6, the span of 猫が.
    for (const auto& [line, query] : cases) {
        SCOPED_TRACE(line);
        engine_.Send(line + "\n");
        EXPECT_EQ(engine_.ReadLine().substr(0, 2), "n ");
        // A refused search still closes with E, so that a reader waiting for it stops; the other
        // commands give the refusal alone.
        if (query) {
            EXPECT_EQ(engine_.ReadLine(), "E ");
        }
        EXPECT_EQ(Ask("P (\"trelk_protocol\")"), "P (5 5)");
    }
    // An enormous line is refused without being kept.
    engine_.Send("S " + std::string((std::size_t{64} << 20) + 10, 'x') + "\n");
    EXPECT_EQ(engine_.ReadLine().substr(0, 2), "n ");
    EXPECT_EQ(engine_.ReadLine(), "E ");
    EXPECT_EQ(Ask("P (\"trelk_protocol\")"), "P (5 5)");
}

TEST_F(ProtocolTest, AFailedOpenRefusesItsCorpusAndSilencesCounts) {
    engine_.Send("O (\"trelk_protocol\" \"localhost\" \"nobody\" \"wrong\" \"UTF-8\" )\n");
    const std::string refusal = engine_.ReadLine();
    EXPECT_EQ(refusal.substr(0, 2), "n ");
    // The refusal must not repeat the password that was sent.
    EXPECT_EQ(refusal.find("wrong"), std::string::npos);
    engine_.Send("P (\"trelk_protocol\")\nJ (\"trelk_protocol\")\nI (\"trelk_protocol\" \"a\")\n");
    engine_.Send("F (\"\" 0 0 )\n");
    EXPECT_EQ(engine_.ReadLine().substr(0, 2), "n ");
    EXPECT_EQ(engine_.ReadLine(), "E ");
}

TEST_F(ProtocolTest, FilterQuerySendsEverySentenceAtItsStart) {
    engine_.Send("F (\"a.\" 0 0 )\n");
    const std::vector<std::string> lines = engine_.ReadUntilE();
    // One N line, one record for each of the two sentences of a.txt, and the E.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "N (2 2)");
    EXPECT_EQ(ParseRecord(lines[2], "UTF-8").position, 13);
    EXPECT_EQ(ParseRecord(lines[2], "UTF-8").portions[1].front().values[0], "BOS");
}

TEST_F(ProtocolTest, ARefusedDependencyQueryStillTakesItsLines) {
    engine_.Send("D (\"trelk_protocol\" 0 2 3 0 1 1 )\nH ((0 0 morph \"猫\") )\nH ( )\nE ( )\nE ( )\nE (1 2 d)\n");
    // All six lines together get this one refusal and its E. Lines left over would be answered
    // themselves, ahead of P.
    EXPECT_EQ(engine_.ReadLine().substr(0, 2), "n ");
    EXPECT_EQ(engine_.ReadLine(), "E ");
    EXPECT_EQ(Ask("P (\"trelk_protocol\")"), "P (5 5)");
}

}  // namespace
}  // namespace trelk::test
