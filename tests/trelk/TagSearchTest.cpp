/*
 * Checks the engine's tag search, requested with G and L lines, against a brute-force search over
 * the same corpus in memory. The random test loads a corpus, asks the engine in three encodings
 * and compares its records and word counts with SlowSearch. SlowSearch groups items of one range
 * into columns, marks with Meets which words suit each column, and lets Assign look for distinct
 * words to fill them. The other tests use small fixed corpora for flags, range limits, sentence
 * edges and refused patterns. A corpus has to be loaded before the engine opens it, and a reply
 * read to its end before the next request.
 */
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>
#include <random>

#include "engine/text/Encoding.h"
#include "platform/Positions.h"
#include "trelk/EngineProcess.h"
#include "trelk/ParsedRecord.h"
#include "trelk/TestCorpus.h"

namespace trelk::test {
namespace {

// An ordinary word BOS shares its surface with the boundary word, so a query for BOS can hit both.
// The pair ab and AB makes IgnoreCase change the result.
const std::vector<std::string> kSurfaces = {"あ", "い", "ab", "AB", "漢", "①", "BOS"};
// A value longer than a string keeps inline makes a regular expression read it from the heap.
const std::vector<std::string> kPos = {"名詞", "助詞", "動詞-自立", "動詞-非自立",
                                       "名詞-固有名詞-地域-一般-長い値の品詞"};

// One condition on one word. from and to are inclusive distances from the centre; items with the
// same pair describe the same word, which must meet them all.
struct Item {
    int from, to;
    std::string attribute;
    std::string value;
    bool regExp = false;
    bool ignoreCase = false;
};

// Item templates: plain, case-folded and regular-expression values, on surfaces and parts of speech, and the
// boundary words' own values.
const std::vector<Item> kItems = {
    {0, 0, "morph", "あ"},          {0, 0, "morph", "ab", false, true},
    {0, 0, "pos", "動詞*", true},   {0, 0, "pos", "名詞"},
    {0, 0, "morph", "a.|漢", true}, {0, 0, "morph", "BOS"},
    {0, 0, "pos", "EOS"},           {0, 0, "morph", "①"},
    {0, 0, "pos", ".*", true},      {0, 0, "pos", "名詞-*", true},
    {0, 0, "morph", ".*B", true},   {0, 0, "morph", "ab", true, true},
    {0, 0, "pos", "*詞", true},
};
// The ranges overlap so that columns compete for words: {0, 1} and {1, 2} can both want the word
// after the centre. Those without 0, such as {2, 3}, leave the centre itself without a condition.
const std::vector<std::pair<int, int>> kRanges = {{0, 0}, {1, 1}, {-1, -1}, {1, 2}, {-2, 0},
                                                  {0, 1}, {2, 3}, {-1, 1},  {2, 2}, {3, 3}};

// Up to `sentences` sentences in each of two sources.
TestCorpus RandomCorpus(std::mt19937& random, std::size_t sentences = 4) {
    TestCorpus corpus;
    // Sentences have one to six words, so they are never empty and the wider ranges often reach
    // past their ends.
    std::uniform_int_distribution<std::size_t> surface(0, kSurfaces.size() - 1), pos(0, kPos.size() - 1), length(1, 6),
        count(1, sentences);
    for (int s = 0; s < 2; ++s) {
        // The reference holds only until the next emplace_back on sources, which may move the
        // elements; the sentences are added before that.
        TestSource& source = corpus.sources.emplace_back(TestSource{"source" + std::to_string(s), {}});
        for (std::size_t n = count(random); n > 0; --n) {
            TestSentence& sentence = source.sentences.emplace_back();
            for (std::size_t w = length(random); w > 0; --w)
                sentence.words.push_back(MakeWord(kSurfaces[surface(random)], kPos[pos(random)]));
        }
    }
    return corpus;
}

// Takes text through the encoding and back, so that the slow search compares the form that is left
// after encoding. Words and query values both go through it; with only one side converted, a
// character that the encoding changes would no longer equal itself.
QString Received(const std::string& text, const engine::Encoding& encoding) {
    return encoding.Decode(encoding.Encode(QString::fromStdString(text)));
}

// A word of a sentence as the engine receives it: BOS and EOS have only morph and pos.
using Values = std::map<std::string, QString>;

// True if the one word meets all the items. A boundary word must also be named by a plain item:
// pos .* matches BOS as a pattern but does not make it a hit, while a plain pos EOS does for EOS.
// Each attribute asked for must be a key of word, as at() throws otherwise.
bool Meets(const Values& word, const std::vector<Item>& items, bool boundary, const engine::Encoding& encoding) {
    bool plainlyNamed = false;
    for (const Item& item : items) {
        const QString value = Received(item.value, encoding);
        const QString& actual = word.at(item.attribute);
        if (item.regExp) {
            // A star with no dot before it stands for any run of characters: 動詞* becomes 動詞.* and
            // *詞 becomes .*詞, while .* stays as it is.
            QString pattern;
            for (qsizetype i = 0; i < value.size(); ++i)
                pattern += (value[i] == '*' && (i == 0 || value[i - 1] != '.')) ? QString(".*") : QString(value[i]);
            // The pattern has to cover the whole value, so .*B meets AB but not BOS.
            // anchoredPattern also groups it, which anchors both sides of a.|漢.
            const QRegularExpression expression(
                QRegularExpression::anchoredPattern(pattern),
                item.ignoreCase ? QRegularExpression::CaseInsensitiveOption : QRegularExpression::NoPatternOption);
            if (!expression.match(actual).hasMatch()) return false;
        } else {
            if (actual.compare(value, item.ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive) != 0) return false;
            // Comparing with morph serves pos items too, since a boundary word has the same text
            // in both. The comparison keeps case even if the item ignores it.
            plainlyNamed = plainlyNamed || value == word.at("morph");
        }
    }
    return !boundary || plainlyNamed;
}

// The items that share one range, to be met together by a single word.
struct Column {
    int from, to;
    std::vector<Item> items;
};

// Every way of giving each column a word of its own, tried one by one.
bool Assign(const std::vector<Column>& columns, const std::vector<std::vector<bool>>& meets, std::size_t column,
            int centre, std::vector<int>& taken, int fixedColumn, int fixedWord) {
    // Every column has its word. taken keeps them on success, so a caller that tries again with
    // the same vector must clear it first.
    if (column == columns.size()) return true;
    for (int w = centre + columns[column].from; w <= centre + columns[column].to; ++w) {
        // The bounds come first, because a range may reach before BOS or past EOS, where meets has
        // no entry.
        if (w < 0 || w >= platform::IntSize(meets[column]) || !meets[column][w]) continue;
        // Two columns may not share a word. With centre 2, columns {0, 0} and {0, 1} take word 2
        // and word 3, or there is no hit.
        if (std::ranges::find(taken, w) != taken.end()) continue;
        // Ties one column to one word. cmp_equal compares by value, so a fixedColumn of -1 equals
        // no column and leaves them all free.
        if (std::cmp_equal(column, fixedColumn) && w != fixedWord) continue;
        taken.push_back(w);
        if (Assign(columns, meets, column + 1, centre, taken, fixedColumn, fixedWord)) return true;
        // Gives the word back before the next candidate. With columns {0, 1} and {0, 0} at centre
        // 2, the first takes word 2, the second then finds nothing, and only after this step can
        // they settle on 3 and 2.
        taken.pop_back();
    }
    return false;
}

// (sentence, word index with BOS as 0) of every hit, in corpus order.
std::vector<std::pair<int, int>> SlowSearch(const TestCorpus& corpus, const std::vector<Item>& items,
                                            const engine::Encoding& encoding) {
    std::vector<Column> columns;
    for (const Item& item : items) {
        auto found =
            std::ranges::find_if(columns, [&](const Column& c) { return c.from == item.from && c.to == item.to; });
        // insert returns an iterator to the new column, which is valid even if the vector had to
        // move its elements.
        if (found == columns.end()) found = columns.insert(columns.end(), Column{item.from, item.to, {}});
        found->items.push_back(item);
    }
    // The column whose word is reported as the hit, or -1 if the centre itself is. It is set only
    // when no column is exactly {0, 0} but some range spans 0. The last such column wins: {-2, 0}
    // followed by {0, 1} gives 1.
    int shown = -1;
    if (std::ranges::none_of(columns, [](const Column& c) { return c.from == 0 && c.to == 0; })) {
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (columns[i].from <= 0 && columns[i].to >= 0) shown = platform::ToInt(i);
        }
    }
    std::vector<std::pair<int, int>> hits;
    // Sentence numbers run on from one source to the next, as do those in the engine's records.
    int id = 0;
    for (const TestSource& source : corpus.sources) {
        for (const TestSentence& sentence : source.sentences) {
            // BOS takes index 0 and EOS the last one, so a sentence of three words has size 5 and
            // its own words are 1 to 3.
            std::vector<Values> words{{{"morph", "BOS"}, {"pos", "BOS"}, {"reading", ""}}};
            for (const store::Word& word : sentence.words)
                words.push_back({{"morph", Received(word[store::kMorph], encoding)},
                                 {"pos", Received(word[store::kPos], encoding)},
                                 {"reading", Received(word[store::kReading], encoding)}});
            words.push_back({{"morph", "EOS"}, {"pos", "EOS"}, {"reading", ""}});
            const int size = platform::IntSize(words);
            // meets[c][w] tells whether word w suits column c. Working it out once per sentence
            // spares Assign from matching patterns again for each centre.
            std::vector<std::vector<bool>> meets;
            for (const Column& column : columns) {
                auto& row = meets.emplace_back();
                for (int w = 0; w < size; ++w)
                    row.push_back(Meets(words[w], column.items, w == 0 || w == size - 1, encoding));
            }
            for (int v = 0; v < size; ++v) {
                bool hit = false;
                std::vector<int> taken;
                if (columns.empty()) {
                    // A query without conditions hits each ordinary word, but neither boundary
                    // word.
                    hit = v > 0 && v < size - 1;
                } else if (shown < 0) {
                    // The centre v may be a boundary word here: with {1, 1} alone, BOS is a hit if
                    // the first word meets the column.
                    hit = Assign(columns, meets, 0, v, taken, -1, -1);
                } else {
                    // Here v is the word that the shown column takes, and any centre that allows
                    // it will do. With {0, 1} alone, word 3 is reachable from centres 2 and 3; the
                    // loop stops at the first, so it counts once.
                    for (int centre = 0; centre < size && !hit; ++centre) {
                        taken.clear();
                        hit = Assign(columns, meets, 0, centre, taken, shown, v);
                    }
                }
                if (hit) hits.emplace_back(id, v);
            }
            ++id;
        }
    }
    return hits;
}

// Writes a request such as G ("x" 0 ((0 0 pos "EOS" ) )). Only the value is encoded, and nothing
// in it is escaped, so it must hold no quotes or parentheses; those in kItems have none.
std::string Line(char letter, const std::string& corpus, const std::vector<Item>& items,
                 const engine::Encoding& encoding) {
    std::string line = std::string(1, letter) + " (\"" + corpus + "\" 0 (";
    for (const Item& item : items) {
        line += "(" + std::to_string(item.from) + " " + std::to_string(item.to) + " " + item.attribute + " \"" +
                encoding.Encode(QString::fromStdString(item.value)) + "\" ";
        if (item.regExp) line += "(UseRegExp 1)";
        if (item.ignoreCase) line += " (IgnoreCase 1)";
        if (item.regExp || item.ignoreCase) line += " ";
        line += ") ";
    }
    return line + "))\n";
}

TEST(TagSearchTest, AgreesWithAPlainSearchOverRandomQueriesAndCorporaInEveryEncoding) {
    EngineProcess engine;
    std::size_t compared = 0;
    // The larger corpus has words enough that a condition met by a few rare words takes their places merged, and
    // an anchor of few places among many.
    for (const auto& [seed, sentences] : {std::pair{1u, 4u}, {2u, 4u}, {3u, 4u}, {4u, 40u}}) {
        // One generator supplies the corpus and then the queries, and is not restarted for each
        // encoding, so the three encodings are asked different queries.
        std::mt19937 random(seed);
        const TestCorpus corpus = RandomCorpus(random, sentences);
        Load(corpus, "trelk_tag_search");
        for (const std::string encodingName : {"Shift_JIS", "EUC_JP", "UTF-8"}) {
            const engine::Encoding encoding(encodingName);
            engine.Send(EngineProcess::OpenLine("trelk_tag_search", encodingName));
            ASSERT_EQ(engine.ReadLine(), "y ");
            for (int q = 0; q < 40; ++q) {
                std::vector<Item> items;
                // Zero conditions is a case of its own, the query that hits each ordinary word.
                // Two conditions may draw the same range, and their items then form one column.
                for (int c = std::uniform_int_distribution<int>(0, 3)(random); c > 0; --c) {
                    const auto [from, to] = kRanges[random() % kRanges.size()];
                    for (int i = std::uniform_int_distribution<int>(1, 2)(random); i > 0; --i) {
                        Item item = kItems[random() % kItems.size()];
                        item.from = from;
                        item.to = to;
                        items.push_back(item);
                    }
                }
                const std::string line = Line('G', "trelk_tag_search", items, encoding);
                // On a failure this shows the exact request, the encoding and the seed.
                SCOPED_TRACE(line + encodingName + ", seed " + std::to_string(seed));
                const auto expected = SlowSearch(corpus, items, encoding);
                engine.Send(line);
                const std::vector<std::string> lines = engine.ReadUntilE();
                ASSERT_EQ(lines.front(),
                          "N (" + std::to_string(expected.size()) + " " + std::to_string(expected.size()) + ")");
                std::vector<std::pair<int, int>> got;
                std::map<QString, int> counts;
                // Skips the N line at the front and the closing E line; the lines between are
                // records.
                for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
                    const ParsedRecord record = ParseRecord(lines[i], encodingName);
                    // The first portion holds the words before the hit, BOS included, so its size
                    // is the hit's index as SlowSearch counts it.
                    got.emplace_back(record.sentence, platform::IntSize(record.portions[0]));
                    // Must hold before the next line reads the portion's first word.
                    ASSERT_EQ(record.portions[1].size(), 1u);
                    // Values 0 and 4 are the surface and the part of speech, in the order that
                    // MakeWord fills them.
                    ++counts[record.portions[1][0].values[0] + "/" + record.portions[1][0].values[4]];
                }
                EXPECT_EQ(got, expected);
                compared += expected.size();
                // The word count form counts the same centres.
                engine.Send(Line('L', "trelk_tag_search", items, encoding));
                std::map<QString, int> counted;
                for (const std::string& reply : engine.ReadUntilE()) {
                    if (reply[0] != 'L') continue;
                    // The count follows the last parenthesis. The substring starts at index 2 and
                    // has close - 1 characters, so it ends with that parenthesis.
                    const auto close = reply.rfind(')');
                    const std::vector<QString> values = ParseStrings(reply.substr(2, close - 1), encodingName);
                    // Adds rather than assigns, so replies that share a surface and part of speech
                    // are summed.
                    counted[values[0] + "/" + values[4]] += std::atoi(reply.c_str() + close + 1);
                }
                EXPECT_EQ(counted, counts);
            }
        }
    }
    // The queries find something: the agreement is not over empty answers.
    EXPECT_GT(compared, 1000u);
}

TEST(TagSearchTest, FlagsTheWordsThatMetAConditionAndRefusesABackwardRange) {
    TestCorpus corpus;
    corpus.sources.push_back({"a", {{{MakeWord("犬", "名詞"), MakeWord("が", "助詞"), MakeWord("走る", "動詞")}, {}}}});
    Load(corpus, "trelk_tag_flags");
    EngineProcess engine;
    engine.Send(EngineProcess::OpenLine("trelk_tag_flags", "UTF-8"));
    ASSERT_EQ(engine.ReadLine(), "y ");
    // A centre with no condition of its own, between a noun before and a verb two words on.
    engine.Send("G (\"trelk_tag_flags\" 0 ((-1 -1 pos \"名詞\" ) (1 1 pos \"動詞\" ) (0 0 rid ) ))\n");
    const std::vector<std::string> lines = engine.ReadUntilE();
    ASSERT_EQ(lines.size(), 3u);
    const ParsedRecord record = ParseRecord(lines[1], "UTF-8");
    std::vector<int> flags;
    for (const auto& portion : record.portions) {
        for (const ParsedWord& word : portion) flags.push_back(word.flags);
    }
    // In order these are BOS, 犬, が, 走る and EOS. The two words that met a condition carry 0x10; the
    // centre が does not.
    EXPECT_EQ(flags, (std::vector<int>{0, 0x10, 0, 0x10, 0}));
    EXPECT_EQ(record.portions[1][0].values[0], "が");
    // が starts at byte 3, because 犬 takes three bytes in UTF-8.
    EXPECT_EQ(record.position, 3);

    // A range that reaches beyond any sentence means as much as one that reaches to its ends.
    engine.Send("G (\"trelk_tag_flags\" 0 ((0 0 pos \"名詞\" ) (1 9223372036854775807 pos \"動詞\" ) ))\n");
    EXPECT_EQ(engine.ReadUntilE().front(), "N (1 1)");
    engine.Send("G (\"trelk_tag_flags\" 0 ((-9223372036854775807 -1 pos \"名詞\" ) (0 0 pos \"動詞\" ) ))\n");
    EXPECT_EQ(engine.ReadUntilE().front(), "N (1 1)");

    engine.Send("G (\"trelk_tag_flags\" 0 ((2 1 pos \"名詞\" ) ))\n");
    const std::vector<std::string> refused = engine.ReadUntilE();
    ASSERT_EQ(refused.size(), 2u);
    EXPECT_EQ(refused[0][0], 'n');
    // The entity stands for an opening parenthesis, which is not a valid pattern by itself.
    engine.Send("G (\"trelk_tag_flags\" 0 ((0 0 morph \"&lpar;\" (UseRegExp 1) ) ))\n");
    EXPECT_EQ(engine.ReadUntilE()[0][0], 'n');
}

// Columns of one distance each that stand side by side still keep to the sentence of their centre: the centre two
// words before a sentence's first word, and an EOS followed by the next sentence's BOS, are no hits.
TEST(TagSearchTest, ColumnsSideBySideKeepToTheCentresSentence) {
    TestCorpus corpus;
    corpus.sources.push_back({"a",
                              {{{MakeWord("あ", "名詞"), MakeWord("い", "名詞")}, {}},
                               {{MakeWord("う", "名詞"), MakeWord("え", "名詞")}, {}}}});
    Load(corpus, "trelk_tag_side_by_side");
    EngineProcess engine;
    engine.Send(EngineProcess::OpenLine("trelk_tag_side_by_side", "UTF-8"));
    ASSERT_EQ(engine.ReadLine(), "y ");
    // The last two cases do have a hit, which shows that such columns match within a sentence: the
    // second sentence's BOS sees う and え after it, and い sees あ before it.
    const std::pair<const char*, const char*> cases[] = {
        {"(2 2 morph \"う\" ) (3 3 morph \"え\" )", "N (0 0)"},
        {"(0 0 morph \"EOS\" ) (1 1 morph \"BOS\" )", "N (0 0)"},
        {"(1 1 morph \"う\" ) (2 2 morph \"え\" )", "N (1 1)"},
        {"(-1 -1 morph \"あ\" ) (0 0 morph \"い\" )", "N (1 1)"},
    };
    for (const auto& [columns, answer] : cases) {
        engine.Send(std::string("G (\"trelk_tag_side_by_side\" 0 (") + columns + " ))\n");
        EXPECT_EQ(engine.ReadUntilE().front(), answer) << columns;
    }
}

// As in a string search, a condition's pattern of many nested quantifiers is refused in time.
TEST(TagSearchTest, APatternThatTakesTooLongIsRefusedInTime) {
    TestCorpus corpus;
    corpus.sources.push_back({"a", {{{MakeWord("猫が鳴く", "名詞")}, {}}}});
    Load(corpus, "trelk_tag_slow_pattern");
    EngineProcess engine;
    engine.Send(EngineProcess::OpenLine("trelk_tag_slow_pattern", "UTF-8"));
    ASSERT_EQ(engine.ReadLine(), "y ");
    // Builds a group of 800 times .* that is repeated and followed by x. The word has no x, so the
    // match can fail only after the many ways of dividing the text have been tried.
    std::string pattern = "&lpar;";
    for (int i = 0; i < 800; ++i) pattern += ".*";
    engine.Send("G (\"trelk_tag_slow_pattern\" 0 ((0 0 morph \"" + pattern +
                "&rpar;+x\" (UseRegExp 1) (IgnoreCase 1) ) ))\n");
    const std::string refusal = engine.ReadLine();
    EXPECT_TRUE(refusal.starts_with("n The regular expression")) << refusal;
    EXPECT_TRUE(refusal.ends_with("takes too long")) << refusal;
    EXPECT_EQ(engine.ReadLine(), "E ");
}

// A match that fails for want of memory is refused, rather than read as no match.
TEST(TagSearchTest, APatternThatRunsOutOfMemoryIsRefused) {
    TestCorpus corpus;
    // The group in the pattern repeats once for each of the four million letters, so the memory
    // for the match grows with the word.
    corpus.sources.push_back({"a", {{{MakeWord(std::string(4'000'000, 'a'), "名詞")}, {}}}});
    Load(corpus, "trelk_tag_deep_pattern");
    EngineProcess engine;
    engine.Send(EngineProcess::OpenLine("trelk_tag_deep_pattern", "UTF-8"));
    ASSERT_EQ(engine.ReadLine(), "y ");
    engine.Send("G (\"trelk_tag_deep_pattern\" 0 ((0 0 morph \"&lpar;a|b&rpar;+\" (UseRegExp 1) ) ))\n");
    // The message quotes the pattern with its entities turned back into parentheses.
    EXPECT_EQ(engine.ReadUntilE(),
              (std::vector<std::string>{"n The regular expression '(a|b)+' cannot be matched: matching it needs more "
                                        "memory than is allowed; make it simpler",
                                        "E "}));
}

}  // namespace
}  // namespace trelk::test
