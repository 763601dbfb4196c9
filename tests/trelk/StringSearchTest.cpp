#include <QRegularExpression>

#include <gtest/gtest.h>

#include <random>

#include "engine/text/Encoding.h"
#include "trelk/EngineProcess.h"
#include "trelk/ParsedRecord.h"
#include "trelk/TestCorpus.h"

namespace trelk::test {
namespace {

// Kana, kanji, Latin letters of both cases, list-format specials, and characters that Shift_JIS or EUC-JP lack.
const std::vector<std::string> kSurfaces = {"あ", "い", "あい", "漢", "ab", "AB", "b",
                                            "x(", "&",  "\"",   "①",  "€",  "ß",  "𠀋"};

TestCorpus RandomCorpus(std::mt19937& random, store::Spacing spacing) {
    TestCorpus corpus{{}, spacing};
    std::uniform_int_distribution<std::size_t> surface(0, kSurfaces.size() - 1), length(1, 12), count(0, 4);
    for (int s = 0; s < 3; ++s) {
        TestSource& source = corpus.sources.emplace_back(TestSource{"source" + std::to_string(s) + ".txt", {}});
        for (std::size_t n = count(random); n > 0; --n) {
            TestSentence& sentence = source.sentences.emplace_back();
            for (std::size_t w = length(random); w > 0; --w)
                sentence.words.push_back(MakeWord(kSurfaces[surface(random)], "pos"));
        }
    }
    return corpus;
}

struct ExpectedHit {
    int sentence;
    std::int64_t position;
    QStringList centre;
    bool operator==(const ExpectedHit&) const = default;
};

QString Received(const QString& text, const engine::Encoding& encoding) {
    return encoding.Decode(encoding.Encode(text));
}

// Matches over each sentence's text as the encoding gives it back, mapped to words by character offsets.
std::vector<ExpectedHit> SlowSearch(const TestCorpus& corpus, const QRegularExpression& pattern,
                                    const std::string& encodingName) {
    const engine::Encoding encoding(encodingName);
    std::vector<ExpectedHit> hits;
    std::int64_t start = 0;
    int id = 0;
    for (const TestSource& source : corpus.sources) {
        for (const TestSentence& sentence : source.sentences) {
            QString text;
            std::vector<qsizetype> begins;
            std::vector<std::int64_t> positions;
            std::int64_t position = start;
            for (const store::Word& word : sentence.words) {
                if (corpus.spacing == store::Spacing::English && !text.isEmpty()) text += ' ';
                const QString surface = QString::fromStdString(word[store::kMorph]);
                begins.push_back(text.size());
                positions.push_back(position);
                text += Received(surface, encoding);
                position += static_cast<std::int64_t>(encoding.Encode(surface).size());
            }
            begins.push_back(text.size());
            for (auto match = pattern.globalMatch(text); match.hasNext();) {
                const auto m = match.next();
                if (m.capturedLength() == 0) continue;
                ExpectedHit hit{id, -1, {}};
                for (std::size_t w = 0; w < sentence.words.size(); ++w) {
                    const qsizetype wordEnd =
                        begins[w] + Received(QString::fromStdString(sentence.words[w][0]), encoding).size();
                    if (begins[w] < m.capturedEnd() && wordEnd > m.capturedStart()) {
                        if (hit.position < 0) hit.position = positions[w];
                        hit.centre << Received(QString::fromStdString(sentence.words[w][0]), encoding);
                    }
                }
                if (!hit.centre.isEmpty()) hits.push_back(hit);
            }
            start = position + 1;
            ++id;
        }
    }
    return hits;
}

std::vector<ExpectedHit> Answered(const std::vector<std::string>& lines, const std::string& encoding,
                                  std::int64_t& total) {
    std::vector<ExpectedHit> hits;
    EXPECT_EQ(lines.front().substr(0, 2), "N ");
    total = std::atoll(lines.front().substr(lines.front().find(' ', 3)).c_str());
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        EXPECT_EQ(lines[i][0], 'R') << lines[i];
        const ParsedRecord record = ParseRecord(lines[i], encoding);
        ExpectedHit hit{record.sentence, record.position, {}};
        for (const ParsedWord& word : record.portions[1]) hit.centre << word.values[0];
        EXPECT_EQ(record.portions[0].front().values[0], "BOS");
        EXPECT_EQ(record.portions[2].back().values[0], "EOS");
        hits.push_back(hit);
    }
    return hits;
}

std::string Escaped(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '&')
            escaped += "&amp;";
        else if (c == '"')
            escaped += "&quot;";
        else if (c == '(')
            escaped += "&lpar;";
        else if (c == ')')
            escaped += "&rpar;";
        else
            escaped += c;
    }
    return escaped;
}

struct Query {
    std::string expression;
    bool ignoreCase;
    bool regExp;
};

TEST(StringSearchTest, AgreesWithAPlainSearchOverRandomCorporaInEveryEncoding) {
    const std::vector<Query> queries = {{"あ", false, false},
                                        {"あい", false, false},
                                        {"b", false, false},
                                        {"AB", true, false},
                                        {"x(", false, false},
                                        {"&", false, false},
                                        {"a.?b", false, true},
                                        {"(い|ß)+", false, true},
                                        {"ab|漢", true, true},
                                        {"b ", false, false},
                                        // A match that begins in a blank touches no word before it, and one
                                        // that is a blank touches none.
                                        {" あ", false, false},
                                        {" ", false, false},
                                        {"€", false, false},
                                        // Literals across two, three and more words, and inside longer ones.
                                        {"いあ", false, false},
                                        {"あいあ", false, false},
                                        {"いあいあい", false, false},
                                        {"漢あい", false, false},
                                        {"bab", false, false},
                                        {"ßab&", false, false},
                                        {"b\"x(", false, false},
                                        // Patterns whose plain text picks the sentences that are matched.
                                        {"あい.あ", false, true},
                                        {"い+あ?い", false, true},
                                        {"[ab]い{0}漢", false, true},
                                        {"^あい", false, true},
                                        {"(あ)い*b", false, true},
                                        // Patterns that begin with their plain text, tried only where it stands,
                                        // some of whose matches reach past the first characters after it.
                                        {"あ.*", false, true},
                                        {"あい.*b$", false, true},
                                        {"あ[^b]+い", false, true},
                                        {"い.?い", false, true},
                                        {"𠀋.", false, true},
                                        {"ab?", false, true},
                                        // Its plain text made optional after its start: a match may begin sooner.
                                        {"あい?あい", false, true},
                                        // Plain text after the start: the matcher looks on only while it stands
                                        // at or after where a next match would begin.
                                        {".*い", false, true},
                                        {".*あ$", false, true},
                                        {"^.*b", false, true},
                                        {"[^漢]*あ", false, true},
                                        {".?いあ", false, true},
                                        {"漢?.い", false, true},
                                        // Plain text at the end: the matcher sees a sentence only up to where
                                        // it last stands, unless a possessive quantifier would have taken more.
                                        {".*あい", false, true},
                                        {"[あい]+?あ", false, true},
                                        {"(あい)*+あ", false, true},
                                        // No plain text: case folded, look-ahead, alternation, empty matches.
                                        {".*ab", true, true},
                                        {".*い(?=あ)", false, true},
                                        {".*(あ|b)", false, true},
                                        {"い*", false, true},
                                        {"b?", false, true}};
    EngineProcess engine;
    for (const unsigned seed : {1u, 2u, 3u}) {
        std::mt19937 random(seed);
        const TestCorpus corpus = RandomCorpus(random, seed == 3 ? store::Spacing::English : store::Spacing::Japanese);
        Load(corpus, "trelk_string_search");
        for (const std::string encodingName : {"Shift_JIS", "EUC_JP", "UTF-8"}) {
            const engine::Encoding encoding(encodingName);
            engine.Send(EngineProcess::OpenLine("trelk_string_search", encodingName));
            ASSERT_EQ(engine.ReadLine(), "y ");
            // Once over every source, then with a text filter that lets only the second one through.
            const int firstKept = static_cast<int>(corpus.sources[0].sentences.size());
            const int endKept = firstKept + static_cast<int>(corpus.sources[1].sentences.size());
            for (const bool filtered : {false, true}) {
                if (filtered) {
                    engine.Send("I (\"trelk_string_search\" \"source1\")\n");
                    ASSERT_EQ(engine.ReadLine(), "I \"1 of 3 sources match the text filter\"");
                }
                for (const Query& query : queries) {
                    SCOPED_TRACE(query.expression + " in " + encodingName + ", seed " + std::to_string(seed) +
                                 (filtered ? ", filtered" : ""));
                    // The expression too reaches the engine as the encoding carries it.
                    const QString expression = Received(QString::fromStdString(query.expression), encoding);
                    const QRegularExpression pattern(query.regExp ? expression : QRegularExpression::escape(expression),
                                                     query.ignoreCase ? QRegularExpression::CaseInsensitiveOption
                                                                      : QRegularExpression::NoPatternOption);
                    std::vector<ExpectedHit> expected = SlowSearch(corpus, pattern, encodingName);
                    if (filtered) {
                        std::erase_if(expected, [&](const ExpectedHit& hit) {
                            return hit.sentence < firstKept || hit.sentence >= endKept;
                        });
                    }
                    engine.Send("S (\"trelk_string_search\" 0 \"" +
                                encoding.Encode(QString::fromStdString(Escaped(query.expression))) +
                                "\" ((IgnoreCase " + (query.ignoreCase ? "1" : "0") + ") (UseRegExp " +
                                (query.regExp ? "1" : "0") + ") ))\n");
                    std::int64_t total = 0;
                    EXPECT_EQ(Answered(engine.ReadUntilE(), encodingName, total), expected);
                    EXPECT_EQ(total, static_cast<std::int64_t>(expected.size()));
                }
            }
        }
    }
}

TEST(StringSearchTest, ResultFiltersChooseAmongAllHits) {
    TestCorpus corpus;
    TestSource source{"a.txt", {}};
    // Sentences 0 to 3 with one, two, one and three hits.
    for (const int hits : {1, 2, 1, 3}) {
        TestSentence sentence;
        for (int i = 0; i < hits; ++i) sentence.words.push_back(MakeWord("あ", "p"));
        source.sentences.push_back(sentence);
    }
    corpus.sources.push_back(source);
    Load(corpus, "trelk_result_filters");
    EngineProcess engine;
    engine.Send(EngineProcess::OpenLine("trelk_result_filters", "UTF-8"));
    ASSERT_EQ(engine.ReadLine(), "y ");
    const struct {
        std::string filter;
        std::vector<int> sentences;
    } cases[] = {
        {"0", {0, 1, 1, 2, 3, 3, 3}}, {"B0:0", {0, 1, 1, 2, 3, 3, 3}}, {"B2:0", {0}},  {"B3:0", {0, 1, 1}},
        {"B1:3", {3, 3, 3}},          {"B0:1:2", {1, 1, 2}},           {"E2", {3, 3}}, {"E0", {0, 1, 1, 2, 3, 3, 3}},
        {"E5", {1, 2, 3, 3, 3}},
    };
    // A string, and a tag search for the one word, which hands the filter its hits in another way.
    const auto lines = [](const std::string& filter) {
        return std::vector<std::string>{
            "S (\"trelk_result_filters\" " + filter + " \"あ\" ((IgnoreCase 0) (UseRegExp 0) ))\n",
            "G (\"trelk_result_filters\" " + filter + " ((0 0 morph \"あ\" ) ))\n"};
    };
    for (const auto& [filter, sentences] : cases) {
        for (const std::string& line : lines(filter)) {
            SCOPED_TRACE(line);
            engine.Send(line);
            std::int64_t total = 0;
            std::vector<int> got;
            for (const ExpectedHit& hit : Answered(engine.ReadUntilE(), "UTF-8", total)) got.push_back(hit.sentence);
            EXPECT_EQ(got, sentences);
            EXPECT_EQ(total, 7);
        }
    }
    engine.Send("S (\"trelk_result_filters\" R3 \"あ\" ((IgnoreCase 0) (UseRegExp 0) ))\n");
    std::int64_t total = 0;
    const std::vector<ExpectedHit> random = Answered(engine.ReadUntilE(), "UTF-8", total);
    ASSERT_EQ(random.size(), 3u);
    EXPECT_TRUE(
        std::ranges::is_sorted(random, {}, [](const ExpectedHit& h) { return std::pair(h.sentence, h.position); }));
}

// A pattern of many nested quantifiers makes each of the matcher's steps slow, so that its count of steps alone
// would let one match run for half a minute; the search is refused in time instead. With IgnoreCase, no required
// text spares the sentence.
TEST(StringSearchTest, APatternThatTakesTooLongIsRefusedInTime) {
    TestCorpus corpus;
    TestSource source{"a.txt", {}};
    source.sentences.push_back({{MakeWord("猫", "名詞"), MakeWord("が", "助詞"), MakeWord("鳴く", "動詞")}, {}});
    corpus.sources.push_back(source);
    Load(corpus, "trelk_slow_pattern");
    EngineProcess engine;
    engine.Send(EngineProcess::OpenLine("trelk_slow_pattern", "UTF-8"));
    ASSERT_EQ(engine.ReadLine(), "y ");
    std::string pattern = "(";
    for (int i = 0; i < 800; ++i) pattern += ".*";
    engine.Send("S (\"trelk_slow_pattern\" 0 \"" + pattern + ")+x\" ((IgnoreCase 1) (UseRegExp 1) ))\n");
    EXPECT_EQ(engine.ReadLine(), "n The regular expression takes too long; make it simpler");
    EXPECT_EQ(engine.ReadLine(), "E ");
}

// A pattern that does not compile is refused with what to change and where, in the text as the user wrote it: a tag
// condition's "*" that gained a "." does not shift the place.
TEST(StringSearchTest, APatternThatDoesNotCompileIsRefusedInPlainWords) {
    TestCorpus corpus;
    corpus.sources.push_back({"a.txt", {{{MakeWord("猫", "名詞")}, {}}}});
    Load(corpus, "trelk_faulty_pattern");
    EngineProcess engine;
    engine.Send(EngineProcess::OpenLine("trelk_faulty_pattern", "UTF-8"));
    ASSERT_EQ(engine.ReadLine(), "y ");
    const auto wire = [](std::string text) {
        for (const auto& [from, to] : {std::pair{'(', "&lpar;"}, std::pair{')', "&rpar;"}}) {
            for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + 1))
                text.replace(at, 1, to);
        }
        return text;
    };
    const struct {
        std::string pattern;
        std::string place;  // and the reason's first words
    } cases[] = {
        {"猫[が", "near its end: a [ has no ] to close its set; write \\[ for a bracket itself"},
        {"猫(が", "near its end: the parentheses do not pair"},
        {"(猫)\\2", "near its end: a back-reference such as \\2 names a group"},
        {"[z-a]", "near character 4: a range in brackets runs backwards"},
        {"\\p{Nonsense}", "near its end: a character property"},
        {"猫\\", "near its end: a backslash begins no escape that is known"},
        {"(?<=a*)b", "near character 7: what (?<=…) or (?<!…) looks behind for must have a bounded length"},
        {"*猫", "near character 1: a character stands where it means nothing"},
        {"猫*)b", "near character 3: the parentheses do not pair"},
    };
    for (const auto& [pattern, place] : cases) {
        SCOPED_TRACE(pattern);
        engine.Send("S (\"trelk_faulty_pattern\" 0 \"" + wire(pattern) + "\" ((IgnoreCase 0) (UseRegExp 1) ))\n");
        const std::vector<std::string> refused = engine.ReadUntilE();
        ASSERT_EQ(refused.size(), 2u);
        EXPECT_TRUE(refused[0].starts_with("n The regular expression is faulty " + place)) << refused[0];
        if (pattern.starts_with('*')) continue;  // a condition reads it as any run, then 猫
        engine.Send("G (\"trelk_faulty_pattern\" 0 ((0 0 morph \"" + wire(pattern) + "\" (UseRegExp 1) ) ))\n");
        const std::vector<std::string> refusal = engine.ReadUntilE();
        ASSERT_EQ(refusal.size(), 2u);
        EXPECT_TRUE(refusal[0].starts_with("n The regular expression '" + pattern + "' is faulty " + place))
            << refusal[0];
        EXPECT_EQ(refusal[0].find("U_"), std::string::npos) << refusal[0];
    }
}

// Past the last place where a pattern's plain text stands, no match can begin. A pattern that opens with ".*" would
// otherwise be tried from each character of a long tail after its last match, each time to the sentence's end,
// which runs past the matcher's time limit.
TEST(StringSearchTest, ALongTailAfterTheLastMatchIsNotTriedAgain) {
    TestCorpus corpus;
    TestSentence sentence{{MakeWord("い", "p")}, {}};
    for (int i = 0; i < 5'000; ++i) sentence.words.push_back(MakeWord("漢あ", "p"));
    corpus.sources.push_back({"a.txt", {sentence}});
    Load(corpus, "trelk_long_tail");
    EngineProcess engine;
    engine.Send(EngineProcess::OpenLine("trelk_long_tail", "UTF-8"));
    ASSERT_EQ(engine.ReadLine(), "y ");
    engine.Send("S (\"trelk_long_tail\" 0 \".*い\" ((IgnoreCase 0) (UseRegExp 1) ))\n");
    std::int64_t total = 0;
    EXPECT_EQ(Answered(engine.ReadUntilE(), "UTF-8", total), (std::vector<ExpectedHit>{{0, 0, {"い"}}}));
    EXPECT_EQ(total, 1);
}

// Over a running text of more than a megabyte, every match is found, in the last sentence too, by a literal and by
// a pattern.
TEST(StringSearchTest, FindsEveryMatchInALongText) {
    TestCorpus corpus;
    TestSource source{"a.txt", {}};
    constexpr int kSentences = 12'000;  // 91 bytes each: 1.09 MB
    TestSentence sentence;
    for (int i = 0; i < 29; ++i) sentence.words.push_back(MakeWord("漢", "p"));
    sentence.words.push_back(MakeWord("ab", "p"));
    source.sentences.assign(kSentences, sentence);
    corpus.sources.push_back(source);
    Load(corpus, "trelk_long_text");
    EngineProcess engine;
    engine.Send(EngineProcess::OpenLine("trelk_long_text", "UTF-8"));
    ASSERT_EQ(engine.ReadLine(), "y ");
    for (const std::string options : {"((IgnoreCase 0) (UseRegExp 0) )", "((IgnoreCase 0) (UseRegExp 1) )"}) {
        SCOPED_TRACE(options);
        const std::string text = options.find("RegExp 1") != std::string::npos ? "漢a." : "漢ab";
        engine.Send("S (\"trelk_long_text\" E1 \"" + text + "\" " + options + ")\n");
        std::int64_t total = 0;
        const std::vector<ExpectedHit> last = Answered(engine.ReadUntilE(), "UTF-8", total);
        EXPECT_EQ(total, kSentences);
        ASSERT_EQ(last.size(), 1u);
        EXPECT_EQ(last[0].sentence, kSentences - 1);
        EXPECT_EQ(last[0].centre, QStringList({"漢", "ab"}));
    }
}

}  // namespace
}  // namespace trelk::test
