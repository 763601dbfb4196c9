#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/text/Encoding.h"
#include "store/Charsets.h"
#include "trelk/EngineProcess.h"
#include "trelk/ParsedRecord.h"
#include "trelk/StoredCorpus.h"
#include "trelk/TestCorpus.h"

namespace trelk::test {
namespace {

// Sentence 0, bytes 0 to 12 in UTF-8: 猫が (phrase 1 → 2, label "Dep") 鳴く.
// Sentence 1, bytes 13 to 28: 犬 (1 → 3, "D") 東京 (2 → 3, "O") 鳴く.
// Sentence 2, from 29, in a source of its own: the one word 😀猫, whose first character Shift_JIS lacks.
TestCorpus EditedCorpus() {
    TestSentence cat{{MakeWord("猫", "名詞"), MakeWord("が", "助詞"), MakeWord("鳴く", "動詞")},
                     {{2, 2, "Dep"}, {1, 0, ""}}};
    TestSentence dog{{MakeWord("犬", "名詞"), MakeWord("東京", "名詞"), MakeWord("鳴く", "動詞")},
                     {{1, 3, "D"}, {1, 3, "O"}, {1, 0, ""}}};
    TestSentence smile{{MakeWord("😀猫", "名詞")}, {}};
    return {{{"a.txt", {cat, dog}}, {"b.txt", {smile}}}};
}

// A word record as an editor sends it back, of a word made by MakeWord.
std::string Sent(const std::string& surface, const std::string& pos, int phrase = 0, const std::string& head = "0") {
    const store::Word word = MakeWord(surface, pos);
    std::string text = "(";
    for (const std::string& value : word) text += "\"" + value + "\" ";
    return text + "0 " + std::to_string(phrase) + " -1 " + head + " )";
}

std::vector<std::string> Surfaces(const StoredWords& stored) {
    std::vector<std::string> surfaces;
    for (const store::Word& word : stored.words) surfaces.push_back(word[store::kMorph]);
    return surfaces;
}

// The word rows of a sentence in the `sequence` view, without its boundary words.
std::vector<SequenceRow> WordRows(const std::string& corpus, std::uint32_t sentence) {
    std::vector<SequenceRow> rows = SequenceOf(corpus, sentence);
    return {rows.begin() + 1, rows.end() - 1};
}

class StoreTest : public testing::Test {
protected:
    void SetUp() override {
        corpus_ = std::string("trelk_store_") + testing::UnitTest::GetInstance()->current_test_info()->name();
        Load(EditedCorpus(), corpus_);
        Open(engine_);
    }

    void Open(EngineProcess& engine, const std::string& encoding = "UTF-8") {
        engine.Send(EngineProcess::OpenLine(corpus_, encoding));
        ASSERT_EQ(engine.ReadLine(), "y ");
    }

    std::string Ask(const std::string& line) { return Ask(engine_, line); }
    static std::string Ask(EngineProcess& engine, const std::string& line) {
        engine.Send(line + "\n");
        return engine.ReadLine();
    }

    std::string Q(const std::string& corpusArgument) const { return "\"" + corpus_ + "\" " + corpusArgument; }

    std::vector<ParsedRecord> Search(const std::string& text) {
        engine_.Send("S (" + Q("0 \"" + text + "\" ((IgnoreCase 0) (UseRegExp 0) ))") + "\n");
        std::vector<ParsedRecord> records;
        for (const std::string& line : engine_.ReadUntilE()) {
            if (line.starts_with("R ")) records.push_back(ParseRecord(line, "UTF-8"));
        }
        return records;
    }

    std::string corpus_;
    EngineProcess engine_;
};

TEST_F(StoreTest, WordsAreSplitAndJoinedAndEverySearchSeesThem) {
    ASSERT_EQ(Search("鳴く").size(), 2u);  // the corpus is now in this engine's memory

    EXPECT_EQ(Ask("u (" + Q("((6 12) ) (" + Sent("鳴", "動詞") + " " + Sent("く", "語尾") + " ))")), "y ");
    // Joining 東京 and 鳴く empties phrase 3, which joins phrase 2: 犬 now depends on the joined phrase.
    EXPECT_EQ(Ask("u (" + Q("((16 28) ) (" + Sent("東京鳴く", "名詞") + " ))")), "y ");

    EXPECT_EQ(Surfaces(WordsOf(corpus_, 0)), (std::vector<std::string>{"猫", "が", "鳴", "く"}));
    EXPECT_EQ(WordRows(corpus_, 0), (std::vector<SequenceRow>{{1, 2, "Dep"}, {1, 2, "Dep"}, {2, 0, ""}, {2, 0, ""}}));
    EXPECT_EQ(WordRows(corpus_, 1), (std::vector<SequenceRow>{{1, 2, "D"}, {2, 0, ""}}));

    const std::vector<ParsedRecord> hits = Search("鳴く");
    ASSERT_EQ(hits.size(), 2u);
    ASSERT_EQ(hits[0].portions[1].size(), 2u);
    EXPECT_EQ(hits[0].portions[1][1].values[0], "く");
    EXPECT_EQ(hits[0].portions[1][1].values[4], "語尾");
    EXPECT_EQ(hits[1].position, 16);
    EXPECT_EQ(hits[1].portions[1][0].values[0], "東京鳴く");
    EXPECT_EQ(Ask("P (\"" + corpus_ + "\")"), "P (7 7)");

    // Another engine sees the change after its O, and no position has moved.
    EngineProcess other;
    Open(other);
    const ParsedRecord last = ParseRecord(Ask(other, "Q (" + Q("29)")), "UTF-8");
    EXPECT_EQ(last.position, 29);
    EXPECT_EQ(last.portions[1][0].values[0], "😀猫");
    const ParsedRecord joined = ParseRecord(Ask(other, "Q (" + Q("20)")), "UTF-8");
    EXPECT_EQ(joined.position, 16);
    EXPECT_EQ(joined.portions[1][0].values[0], "東京鳴く");
}

// Between two O lines an engine answers from memory; another engine's store shows after the next O, and this
// engine's own at once.
TEST_F(StoreTest, CountsSeeOtherEnginesStoresAfterTheNextO) {
    const std::string count = "Z (" + Q("((0 0 \"morph\" \"鳴く\" ) ) )");
    ASSERT_EQ(Ask(count), "Z 2");
    EngineProcess other;
    Open(other);
    EXPECT_EQ(Ask(other, "u (" + Q("((6 12) ) (" + Sent("鳴", "動詞") + " " + Sent("く", "語尾") + " ))")), "y ");
    EXPECT_EQ(Ask(other, count), "Z 1");
    EXPECT_EQ(Ask(count), "Z 2");
    Open(engine_);
    EXPECT_EQ(Ask(count), "Z 1");
    EXPECT_EQ(Ask("u (" + Q("((16 28) ) (" + Sent("東京鳴く", "名詞") + " ))")), "y ");
    EXPECT_EQ(Ask(count), "Z 0");
}

TEST_F(StoreTest, OneLineStoresTheWordsInEverySpan) {
    EXPECT_EQ(Ask("u (" + Q("((6 12) (22 28) ) (" + Sent("鳴", "動詞") + " " + Sent("く", "語尾") + " ))")), "y ");
    EXPECT_EQ(Surfaces(WordsOf(corpus_, 0)), (std::vector<std::string>{"猫", "が", "鳴", "く"}));
    EXPECT_EQ(Surfaces(WordsOf(corpus_, 1)), (std::vector<std::string>{"犬", "東京", "鳴", "く"}));
    EXPECT_EQ(WordRows(corpus_, 1).back(), (SequenceRow{3, 0, ""}));
    EXPECT_EQ(InfoOf(corpus_).revision, 1u);
}

TEST_F(StoreTest, StoredCharactersStayWhenTheEncodingLacksThem) {
    EngineProcess sjis;
    Open(sjis, "Shift_JIS");
    const engine::Encoding encoding("Shift_JIS");
    const std::uint32_t start = 20;  // 猫が鳴く and 犬東京鳴く take 8 and 10 bytes, each with one more
    const std::uint32_t end = start + store::EncodedLengths("😀猫")[store::Charset::ShiftJis];
    const std::string lost = store::AsReceived("😀", store::Charset::ShiftJis);
    ASSERT_NE(lost, "😀");
    const std::string line = "u (" + Q("((" + std::to_string(start) + " " + std::to_string(end) + ") ) (" +
                                       Sent(lost, "記号") + " " + Sent("猫", "名詞") + " ))");
    EXPECT_EQ(Ask(sjis, encoding.Encode(QString::fromStdString(line))), "y ");

    const StoredWords stored = WordsOf(corpus_, 2);
    EXPECT_EQ(Surfaces(stored), (std::vector<std::string>{"😀", "猫"}));
    // The second word equals the known 猫, and is that word.
    EXPECT_EQ(stored.ids[1], WordsOf(corpus_, 0).ids[0]);
}

TEST_F(StoreTest, AWordsLineThatDoesNotFitStoresNothing) {
    const std::string split = " (" + Sent("鳴", "動詞") + " " + Sent("く", "語尾") + " ))";
    const std::string cases[] = {
        "u (" + Q("((6 12) ) (" + Sent("鳴", "動詞") + " " + Sent("か", "語尾") + " ))"),  // another text
        "u (" + Q("((7 12) )") + split,                                                    // not whole words
        "u (" + Q("((6 16) )") + split,                                                    // two sentences
        "u (" + Q("((9999 10005) )") + split,                                              // outside the text
        "u (" + Q("((6 12) (6 12) )") + split,                                             // overlapping
        "u (" + Q("((6 12) (0 6) )") + split,  // the second span has another text
        "u (" + Q("((6 12) ) (" + Sent("鳴く", "動詞") + " " + Sent("", "語尾") + " ))"),  // an empty surface
        "u (" + Q("((6 12) ) ( ))"),
        "u (" + Q("((6 12) ) (" + Sent("鳴", "動詞")),  // cut short
    };
    for (const std::string& line : cases) {
        SCOPED_TRACE(line);
        EXPECT_EQ(Ask(line).substr(0, 2), "n ");
    }
    EXPECT_EQ(InfoOf(corpus_).revision, 0u);
    EXPECT_EQ(Surfaces(WordsOf(corpus_, 0)), (std::vector<std::string>{"猫", "が", "鳴く"}));
    EXPECT_EQ(Ask("P (\"" + corpus_ + "\")"), "P (7 6)");
}

TEST_F(StoreTest, ATreeStoresPhrasesHeadsAndLabels) {
    ASSERT_EQ(Search("が").size(), 1u);
    // 猫 gets a phrase of its own. Its label D is what a record shows of the stored "Dep", which stays; が's X is
    // new; 鳴く's head, past the last phrase, is none.
    const std::string tree = "v (" + Q("3 12 (" + Sent("猫", "名詞", 1, "2=D") + " " + Sent("が", "助詞", 2, "3=X") +
                                       " " + Sent("鳴く", "動詞", 3, "4") + " ))");
    EXPECT_EQ(Ask(tree), "y ");
    EXPECT_EQ(WordRows(corpus_, 0), (std::vector<SequenceRow>{{1, 2, "Dep"}, {2, 3, "X"}, {3, 0, ""}}));
    const std::vector<ParsedRecord> hits = Search("が");
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].portions[1][0].phrase, 2);
    EXPECT_EQ(hits[0].portions[1][0].head, 3);
    EXPECT_EQ(hits[0].portions[1][0].relation, "X");

    // A word shown as a compound covers several stored words.
    EXPECT_EQ(Ask("v (" + Q("13 28 (" + Sent("犬東京", "名詞", 1, "2=O") + " " + Sent("鳴く", "動詞", 2, "3") + " ))")),
              "y ");
    EXPECT_EQ(WordRows(corpus_, 1), (std::vector<SequenceRow>{{1, 2, "O"}, {1, 2, "O"}, {2, 0, ""}}));
    EXPECT_EQ(Surfaces(WordsOf(corpus_, 1)), (std::vector<std::string>{"犬", "東京", "鳴く"}));
}

// A tag search's conditions and word counts are made from the lexicon, and follow it: a stored tree adds no word,
// stored words may.
TEST_F(StoreTest, TagSearchesSeeTheWordsThatAStoreAdds) {
    const auto verbs = [&] {
        engine_.Send("L (" + Q("0 ((0 0 pos \"動詞\" ) ))") + "\n");
        std::map<std::string, int> counted;
        for (const std::string& reply : engine_.ReadUntilE()) {
            if (!reply.starts_with("L ")) continue;
            const auto close = reply.rfind(')');
            const QString surface = ParseStrings(reply.substr(2, close - 1), "UTF-8").at(0);
            counted[surface.toStdString()] += std::atoi(reply.c_str() + close + 1);
        }
        return counted;
    };
    const auto hits = [&](const std::string& surface) {
        engine_.Send("G (" + Q("0 ((0 0 morph \"" + surface + "\" ) ))") + "\n");
        const std::vector<std::string> replies = engine_.ReadUntilE();
        return std::ranges::count_if(replies, [](const std::string& reply) { return reply.starts_with("R "); });
    };
    using Counts = std::map<std::string, int>;
    ASSERT_EQ(verbs(), (Counts{{"鳴く", 2}}));
    ASSERT_EQ(hits("鳴"), 0);

    const std::string tree = "v (" + Q("3 12 (" + Sent("猫", "名詞", 1, "2") + " " + Sent("が", "助詞", 2, "3") + " " +
                                       Sent("鳴く", "動詞", 3, "0") + " ))");
    EXPECT_EQ(Ask(tree), "y ");
    EXPECT_EQ(verbs(), (Counts{{"鳴く", 2}}));

    EXPECT_EQ(Ask("u (" + Q("((6 12) ) (" + Sent("鳴", "動詞") + " " + Sent("く", "語尾") + " ))")), "y ");
    EXPECT_EQ(verbs(), (Counts{{"鳴", 1}, {"鳴く", 1}}));
    EXPECT_EQ(hits("鳴"), 1);
    EXPECT_EQ(hits("く"), 1);
}

TEST_F(StoreTest, ATreeThatDoesNotFitStoresNothing) {
    const auto tree = [&](const std::string& words) { return "v (" + Q("0 12 (" + words + " ))"); };
    const std::string cat = Sent("猫", "名詞", 1, "2") + " ", ga = Sent("が", "助詞", 1, "2") + " ";
    const std::string cases[] = {
        tree(cat + ga + Sent("鳴く", "動詞", 3, "0")),                                 // phrase 2 missing
        tree(cat + Sent("が", "助詞", 2, "1") + Sent("鳴く", "動詞", 2, "1")),         // a cycle
        tree(Sent("猫", "名詞", 1, "1") + ga + Sent("鳴く", "動詞", 2, "0")),          // its own head
        tree(cat + ga + Sent("鳴く", "動詞", 2, "0") + Sent("鳴く", "動詞", 2, "0")),  // past the sentence
        tree(cat + ga),                                                                // not all of it
        tree(Sent("猫が鳴", "名詞", 1, "2") + Sent("く", "動詞", 2, "0")),             // not whole words
        tree(Sent("犬", "名詞", 1, "2") + ga + Sent("鳴く", "動詞", 2, "0")),          // another text
        tree(Sent("猫", "名詞", 0, "0") + Sent("が", "名詞", 0, "0") + Sent("鳴く", "動詞", 0, "0")),  // phrase 0
        "v (" + Q("99999 99999 (" + cat + "))"),
        "v (" + Q("0 12 (" + cat),
    };
    for (const std::string& line : cases) {
        SCOPED_TRACE(line);
        EXPECT_EQ(Ask(line).substr(0, 2), "n ");
    }
    EXPECT_EQ(InfoOf(corpus_).revision, 0u);
    EXPECT_EQ(WordRows(corpus_, 0), (std::vector<SequenceRow>{{1, 2, "Dep"}, {1, 2, "Dep"}, {2, 0, ""}}));
}

}  // namespace
}  // namespace trelk::test
