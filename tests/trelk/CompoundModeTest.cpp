/*
 * Checks the engine's compound modes against a slow reading done here in plain loops. SlowRead
 * turns a sentence into words, either plain or with compounds joined, and SlowSearch reads each
 * sentence twice, once in the query mode to find matches and once in the display mode to describe
 * them. The two readings are tied together by ranges of plain word numbers, so a match found in
 * one can be located in the other. The first test compares whole G records over random corpora,
 * mode pairs and encodings, and the second compares the counts given by Z, L and P. An M line sets
 * the query mode first and the display mode second, c for compounds and w for plain words.
 */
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

const std::vector<std::string> kSurfaces = {"a", "b", "c", "漢"};
const std::vector<std::string> kPos = {"名詞", "助詞"};

store::Compound Node(const std::string& surface, const std::string& pos, std::vector<store::Compound> children) {
    return {MakeWord(surface, pos), std::move(children)};
}

store::Compound Leaf(const std::string& surface) {
    return Node(surface, "名詞", {});
}

// A nested compound, one of a single leaf, and a later one with the same leaves as an earlier, which never wins.
std::vector<store::Compound> Compounds() {
    // Order matters here: "ab" stands twice, and SlowRead keeps the first of equally long
    // compounds, so moving the last entry to the front would make 後負け win and break the expected
    // counts. 中間 is only an inner node, so its pos should never be seen on a word.
    return {Node("ab", "複合名詞", {Leaf("a"), Leaf("b")}),
            Node("abc", "複合長", {Node("ab", "中間", {Leaf("a"), Leaf("b")}), Leaf("c")}),
            Node("bc", "複合動詞", {Leaf("b"), Leaf("c")}), Node("漢", "単漢", {Leaf("漢")}),
            Node("ab", "後負け", {Leaf("a"), Leaf("b")})};
}

TestCorpus RandomCorpus(std::mt19937& random) {
    TestCorpus corpus;
    corpus.compounds = Compounds();
    for (int s = 0; s < 2; ++s) {
        TestSource& source = corpus.sources.emplace_back(TestSource{"source" + std::to_string(s), {}});
        for (int n = 0; n < 12; ++n) {
            TestSentence& sentence = source.sentences.emplace_back();
            for (std::size_t w = 1 + random() % 8; w > 0; --w)
                sentence.words.push_back(MakeWord(kSurfaces[random() % kSurfaces.size()], kPos[random() % 2]));
            // Half the sentences have phrases, which a compound must not cross.
            for (std::size_t left = sentence.words.size(); s == 0 && left > 0;) {
                // The counts add up to exactly the number of words, since each is between 1 and
                // what is left. SlowRead relies on this when it writes one phrase number per word
                // without a bounds check.
                const auto count = static_cast<std::uint32_t>(1 + random() % left);
                sentence.phrases.push_back({count, 0, ""});
                left -= count;
            }
        }
    }
    return corpus;
}

std::vector<std::string> Leaves(const store::Compound& node) {
    // A node without children is its own single leaf, so the result is never empty and SlowRead
    // always advances by at least one word.
    if (node.children.empty()) return {node.word[store::kMorph]};
    std::vector<std::string> leaves;
    for (const store::Compound& child : node.children) {
        for (std::string& leaf : Leaves(child)) leaves.push_back(std::move(leaf));
    }
    return leaves;
}

// A word of a sentence in one reading, with the plain words it covers.
struct ReadWord {
    std::string morph, pos;
    bool compound = false;
    // Half-open range of plain word numbers, where BOS is 0 and the first real word is 1. This
    // numbering is the same in both modes, which makes two readings of one sentence comparable.
    int plainBegin = 0, plainEnd = 0;
};

// The sentence with its boundary words, read plainly or with the compounds as words: at each word, the longest
// compound that starts there within its phrase, the first of the file among equally long ones.
std::vector<ReadWord> SlowRead(const TestSentence& sentence, const std::vector<store::Compound>& compounds,
                               bool compoundMode) {
    const int size = platform::IntSize(sentence.words);
    // Phrase numbers start at 1. A sentence without phrases keeps 0 for each word, so there a
    // compound may join any neighbours.
    std::vector<int> phrase(size, 0);
    int at = 0;
    for (std::size_t p = 0; p < sentence.phrases.size(); ++p) {
        for (std::uint32_t i = 0; i < sentence.phrases[p].wordCount; ++i) phrase[at++] = platform::ToInt(p + 1);
    }
    // BOS gets an empty range, so no overlap test ever picks it.
    std::vector<ReadWord> read{{"BOS", "BOS", false, 0, 0}};
    for (int w = 0; w < size;) {
        const store::Compound* best = nullptr;
        std::size_t bestSize = 0;
        for (const store::Compound& compound : compounds) {
            const std::vector<std::string> leaves = Leaves(compound);
            // The strict comparison keeps the earlier of equally long compounds, and the size
            // check comes first so that the loop below stays inside the sentence. Only surfaces
            // and phrases are compared, not the pos of the words.
            bool spells = compoundMode && w + platform::IntSize(leaves) <= size && leaves.size() > bestSize;
            for (std::size_t k = 0; spells && k < leaves.size(); ++k)
                spells = sentence.words[w + k][store::kMorph] == leaves[k] && phrase[w + k] == phrase[w];
            if (spells) {
                best = &compound;
                bestSize = leaves.size();
            }
        }
        if (best) {
            std::string morph;
            for (const std::string& leaf : Leaves(*best)) morph += leaf;
            // The word takes its pos from the compound's root and its range from the leaves. For a
            // b c in one phrase, "ab" is found first, then "abc" replaces it with three leaves,
            // giving the range 1 to 4. "bc" is never tried, because w jumps past it.
            read.push_back({morph, best->word[store::kPos], true, w + 1, w + 1 + platform::ToInt(bestSize)});
            w += platform::ToInt(bestSize);
        } else {
            read.push_back({sentence.words[w][store::kMorph], sentence.words[w][store::kPos], false, w + 1, w + 2});
            ++w;
        }
    }
    read.push_back({"EOS", "EOS", false, size + 1, size + 2});
    return read;
}

struct Condition {
    std::string attribute, value;

    bool Meets(const ReadWord& word) const { return (attribute == "morph" ? word.morph : word.pos) == value; }
};

// Some of these should find nothing: 後負け and 中間 in any mode, and the compounds' own values when
// the query reads plain words. The engine must then answer with no records.
const std::vector<Condition> kConditions = {
    {"pos", "名詞"},   {"pos", "複合名詞"}, {"pos", "複合動詞"}, {"pos", "単漢"}, {"pos", "後負け"},
    {"pos", "複合長"}, {"pos", "中間"},     {"morph", "a"},      {"morph", "ab"}, {"morph", "abc"},
    {"morph", "bc"},   {"morph", "漢"},     {"morph", "c"},
};

// The value is encoded as the connection expects, while the rest of the item is ASCII. SlowSearch
// takes the offset as the one word at that distance from the centre.
std::string Item(int offset, const Condition& condition, const engine::Encoding& encoding) {
    return "(" + std::to_string(offset) + " " + std::to_string(offset) + " " + condition.attribute + " \"" +
           encoding.Encode(QString::fromStdString(condition.value)) + "\" ) ";
}

// Every record of a G whose columns are a word and, optionally, the word after it, as the slow reading expects
// them: sentence, words before the centre, position, centre values and every word's flags.
struct Expected {
    int sentence = 0;
    std::size_t before = 0;
    std::int64_t position = 0;
    std::vector<std::string> centre;
    std::vector<int> flags;
};

std::vector<Expected> SlowSearch(const TestCorpus& corpus, const std::vector<Condition>& columns, bool queryCompounds,
                                 bool displayCompounds, const engine::Encoding& encoding) {
    std::vector<Expected> expected;
    int id = 0;
    // Place of the sentence in the encoded text, counted in bytes, so it differs by encoding: 漢
    // takes three bytes in UTF-8 and two in Shift_JIS.
    std::int64_t start = 0;
    for (const TestSource& source : corpus.sources) {
        for (const TestSentence& sentence : source.sentences) {
            const auto query = SlowRead(sentence, corpus.compounds, queryCompounds);
            const auto display = SlowRead(sentence, corpus.compounds, displayCompounds);
            const auto overlapping = [&](int begin, int end) {
                std::vector<std::size_t> words;
                for (std::size_t d = 0; d < display.size(); ++d) {
                    if (display[d].plainBegin < end && begin < display[d].plainEnd) words.push_back(d);
                }
                return words;
            };
            // Starts after BOS and stops before EOS, so neither is a centre and query[v + 1]
            // always exists.
            for (std::size_t v = 1; v + 1 < query.size(); ++v) {
                if (!columns[0].Meets(query[v]) || (columns.size() > 1 && !columns[1].Meets(query[v + 1]))) continue;
                Expected hit{id};
                const std::vector<std::size_t> centre = overlapping(query[v].plainBegin, query[v].plainEnd);
                // The list is never empty, since the display words cover the plain words without a
                // gap. With a plain query for "c" and a compound display of a b c in one phrase,
                // the centre is the whole "abc": before is 1 (BOS), the position is the start of
                // "abc" and not of "c", and the flags are 0, 0x11, 0.
                hit.before = centre.front();
                hit.position = start;
                // BOS counts as a word before the centre but adds no bytes.
                for (std::size_t d = 0; d < hit.before; ++d)
                    hit.position += static_cast<std::int64_t>(
                        d == 0 ? 0 : encoding.Encode(QString::fromStdString(display[d].morph)).size());
                for (const std::size_t d : centre) hit.centre.push_back(display[d].morph + "/" + display[d].pos);
                for (const ReadWord& word : display) hit.flags.push_back(word.compound ? 0x01 : 0);
                // End of the last matched column. The two columns are neighbours in the query
                // reading, so one range covers both, and each display word it touches gets 0x10.
                const std::size_t met = query[v + (columns.size() > 1 ? 1 : 0)].plainEnd;
                for (const std::size_t d : overlapping(query[v].plainBegin, static_cast<int>(met)))
                    hit.flags[d] |= 0x10;
                expected.push_back(hit);
            }
            for (const store::Word& word : sentence.words)
                start += encoding.Encode(QString::fromStdString(word[store::kMorph])).size();
            // One more byte separates a sentence from the next.
            ++start;
            ++id;
        }
    }
    return expected;
}

std::string Text(const QString& text) {
    return text.toStdString();
}

TEST(CompoundModeTest, QueriesAndRecordsReadCompoundsAsAPlainReadingDoesInEveryPairOfModes) {
    EngineProcess engine;
    std::size_t compared = 0;
    for (const unsigned seed : {1u, 2u}) {
        std::mt19937 random(seed);
        const TestCorpus corpus = RandomCorpus(random);
        Load(corpus, "trelk_compounds");
        for (const std::string encodingName : {"UTF-8", "Shift_JIS"}) {
            const engine::Encoding encoding(encodingName);
            engine.Send(EngineProcess::OpenLine("trelk_compounds", encodingName));
            ASSERT_EQ(engine.ReadLine(), "y ");
            for (const auto& [query, display] :
                 std::vector<std::pair<char, char>>{{'c', 'c'}, {'c', 'w'}, {'w', 'c'}, {'w', 'w'}}) {
                engine.Send(std::string("M ") + query + " " + display + "\n");
                for (int q = 0; q < 25; ++q) {
                    std::vector<Condition> columns{kConditions[random() % kConditions.size()]};
                    if (random() % 3 == 0) columns.push_back(kConditions[random() % kConditions.size()]);
                    std::string items = Item(0, columns[0], encoding);
                    if (columns.size() > 1) items += Item(1, columns[1], encoding);
                    const std::string line = "G (\"trelk_compounds\" 0 (" + items + "))\n";
                    SCOPED_TRACE(line + "M " + query + " " + display + " " + encodingName);
                    const auto expected = SlowSearch(corpus, columns, query == 'c', display == 'c', encoding);
                    engine.Send(line);
                    const std::vector<std::string> lines = engine.ReadUntilE();
                    // Two lines surround the records, hence the i + 1 below. Stopping here on a
                    // mismatch keeps that index in range.
                    ASSERT_EQ(lines.size(), expected.size() + 2);
                    std::map<std::string, int> counts;
                    for (std::size_t i = 0; i < expected.size(); ++i) {
                        const ParsedRecord record = ParseRecord(lines[i + 1], encodingName);
                        std::vector<std::string> centre;
                        std::vector<int> flags;
                        for (const ParsedWord& word : record.portions[1])
                            centre.push_back(Text(word.values[0]) + "/" + Text(word.values[4]));
                        for (const auto& portion : record.portions) {
                            for (const ParsedWord& word : portion) flags.push_back(word.flags);
                        }
                        EXPECT_EQ(record.sentence, expected[i].sentence);
                        EXPECT_EQ(record.portions[0].size(), expected[i].before);
                        EXPECT_EQ(record.position, expected[i].position);
                        EXPECT_EQ(centre, expected[i].centre);
                        EXPECT_EQ(flags, expected[i].flags);
                    }
                    compared += expected.size();
                }
            }
        }
    }
    // Guards against passing because hardly any query matched.
    EXPECT_GT(compared, 500u);
}

TEST(CompoundModeTest, WordCountsSeeTheQueryModeAndZTheDisplayModeButPNeither) {
    std::mt19937 random(7);
    const TestCorpus corpus = RandomCorpus(random);
    Load(corpus, "trelk_compound_counts");
    EngineProcess engine;
    engine.Send(EngineProcess::OpenLine("trelk_compound_counts", "UTF-8"));
    ASSERT_EQ(engine.ReadLine(), "y ");
    // Counts words with this surface and pos in the slow reading, with or without compounds.
    const auto count = [&](bool compounds, const std::string& morph, const std::string& pos) {
        int n = 0;
        for (const TestSource& source : corpus.sources) {
            for (const TestSentence& sentence : source.sentences) {
                for (const ReadWord& word : SlowRead(sentence, corpus.compounds, compounds))
                    n += word.morph == morph && word.pos == pos;
            }
        }
        return n;
    };
    const auto z = [&] {
        engine.Send("Z (\"trelk_compound_counts\" ((0 0 morph \"ab\" ) (0 0 pos \"複合名詞\" ) ))\n");
        return engine.ReadLine();
    };
    const auto l = [&] {
        engine.Send("L (\"trelk_compound_counts\" 0 ((0 0 morph \"ab\" ) ))\n");
        std::map<std::string, int> counted;
        for (const std::string& reply : engine.ReadUntilE()) {
            if (reply[0] != 'L') continue;
            const auto close = reply.rfind(')');
            // The substring runs from the opening parenthesis through the last closing one, and
            // the count follows it.
            const std::vector<QString> values = ParseStrings(reply.substr(2, close - 1), "UTF-8");
            counted[Text(values[0]) + "/" + Text(values[4])] += std::atoi(reply.c_str() + close + 1);
        }
        return counted;
    };
    // Asked before any M line, to be compared with the answer under M w c at the end.
    engine.Send("P (\"trelk_compound_counts\")\n");
    const std::string plainCounts = engine.ReadLine();
    // With no such compound in the corpus, the zero expected from Z below would prove nothing.
    ASSERT_GT(count(true, "ab", "複合名詞"), 0);

    engine.Send("M c w\n");
    EXPECT_EQ(z(), "Z 0");
    // One entry is enough: no plain word is spelled "ab", and of the two compounds spelled so only
    // the first can win.
    EXPECT_EQ(l(), (std::map<std::string, int>{{"ab/複合名詞", count(true, "ab", "複合名詞")}}));
    engine.Send("M w c\n");
    EXPECT_EQ(z(), "Z " + std::to_string(count(true, "ab", "複合名詞")));
    EXPECT_TRUE(l().empty());
    engine.Send("P (\"trelk_compound_counts\")\n");
    EXPECT_EQ(engine.ReadLine(), plainCounts);
}

}  // namespace
}  // namespace trelk::test
