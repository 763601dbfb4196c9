/*
 * Checks the engine's answers to dependency queries against a brute-force search written here.
 * Random corpora and queries come from seeded generators; each query goes through SlowSearch in
 * this process and, written out by Lines, to an engine process, and the two hit lists must agree
 * in content and order. Load has to put the corpus in the database before the O line opens it, and
 * the same TestCorpus object then serves as the reference. The last tests send fixed cases: a very
 * long phrase, malformed query lines and a query with countless placements.
 */
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <random>

#include "engine/text/Encoding.h"
#include "trelk/EngineProcess.h"
#include "trelk/ParsedRecord.h"
#include "trelk/TestCorpus.h"

namespace trelk::test {
namespace {

// Few values, so that random conditions often hold; "ab" is there for the regular expression a* of
// kBoxes.
const std::vector<std::string> kSurfaces = {"あ", "い", "ab", "漢", "①"};
const std::vector<std::string> kPos = {"名詞", "助詞", "動詞"};
// A phrase with the empty label can meet only a link labelled d, since D and O are compared with a
// label's first letter.
const std::vector<std::string> kLabels = {"D", "O", ""};

// With `distinctLabels`, every phrase has a label of its own, still starting with D or O.
TestCorpus RandomCorpus(std::mt19937& random, int sentences = 8, bool distinctLabels = false) {
    TestCorpus corpus;
    // The argument must not be zero, as it is the divisor; the results run from 0 to n - 1.
    const auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    TestSource& source = corpus.sources.emplace_back(TestSource{"s", {}});
    int labels = 0;
    for (int s = 0; s < sentences; ++s) {
        TestSentence& sentence = source.sentences.emplace_back();
        const std::size_t phrases = 1 + pick(4);
        for (std::size_t p = 0; p < phrases; ++p) {
            const std::size_t words = 1 + pick(3);
            for (std::size_t w = 0; w < words; ++w)
                sentence.words.push_back(MakeWord(kSurfaces[pick(kSurfaces.size())], kPos[pick(kPos.size())]));
            // A head is a phrase number from 1, and 0 matches no phrase: with 3 phrases the draw
            // gives 0 to 3. It may name the phrase itself, which no link then meets, because a
            // query's phrases are given distinct ones. Distinct labels use pick(2) to leave out
            // the empty label, giving for example D0, O1, O2.
            sentence.phrases.push_back(
                {static_cast<std::uint32_t>(words), static_cast<std::uint32_t>(pick(phrases + 1)),
                 distinctLabels ? kLabels[pick(2)] + std::to_string(labels++) : kLabels[pick(3)]});
        }
    }
    return corpus;
}

// A box's condition: an attribute and a value, plain or a regular expression; an empty attribute for none.
struct Box {
    std::string attribute;
    std::string value;
    // In such a value Meets turns * into "any characters"; the rest of the value goes into the
    // pattern unchanged.
    bool regExp = false;
};
// Two of the six are empty, so about a third of the drawn boxes take any word.
const std::vector<Box> kBoxes = {{}, {"morph", "あ"}, {"pos", "名詞"}, {"morph", "a*", true}, {"morph", "①"}, {}};

// There is one separator more than boxes: separators[k] stands before box k, and the last one
// follows the last box.
struct Phrase {
    std::vector<Box> boxes;
    std::vector<char> separators;
    bool bracketed = false;  // the first two boxes, in brackets
};
// Both ends are indexes from 0 into the query's phrases, and Lines adds 1 to them. The label d
// accepts any label, while D or O asks for a label that starts with it.
struct Link {
    int dependent, head;
    char label;
};
// The separators lie around the phrases as a phrase's lie around its boxes, one more than there
// are phrases. The centre is held as indexes from 0.
struct Query {
    std::vector<Phrase> phrases;
    std::vector<char> separators;
    std::vector<Link> links;
    int centrePhrase, centreBox;
};

std::vector<char> RandomSeparators(std::mt19937& random, std::size_t elements) {
    std::vector<char> separators;
    for (std::size_t k = 0; k <= elements; ++k) {
        // The repeated * makes the unordered case more frequent: two draws in three at the ends,
        // two in five in between. The anchors ^ and $ are drawn only for the first and last place,
        // where they have a meaning.
        const char* choices = k == 0 ? "**^" : k == elements ? "**$" : "**-<>";
        separators.push_back(choices[random() % std::strlen(choices)]);
    }
    return separators;
}

Query RandomQuery(std::mt19937& random) {
    Query query;
    const std::size_t phrases = 1 + random() % 2;
    for (std::size_t p = 0; p < phrases; ++p) {
        Phrase& phrase = query.phrases.emplace_back();
        for (std::size_t b = 1 + random() % 2; b > 0; --b) phrase.boxes.push_back(kBoxes[random() % kBoxes.size()]);
        phrase.separators = RandomSeparators(random, phrase.boxes.size());
        // Brackets need exactly two boxes here, because WordsFit compares the first two words
        // taken.
        phrase.bracketed = phrase.boxes.size() == 2 && random() % 3 == 0;
    }
    query.separators = RandomSeparators(random, phrases);
    if (phrases == 2 && random() % 2 == 0) {
        const int from = static_cast<int>(random() % 2);
        // Taking 1 - from as the head keeps a phrase from being linked to itself.
        query.links.push_back({from, 1 - from, "dDO"[random() % 3]});
    }
    query.centrePhrase = static_cast<int>(random() % phrases);
    // Drawn after the centre phrase, since the range is the number of boxes in that phrase.
    query.centreBox = static_cast<int>(random() % query.phrases[query.centrePhrase].boxes.size());
    return query;
}

// Two phrases of one box each, the centre's linked to the other: the shape that the search takes as a match from
// which words each phrase and its head hold, without a trial, when nothing anchors or orders them.
Query TwoLinkedBoxes(std::mt19937& random) {
    Query query;
    for (int p = 0; p < 2; ++p) {
        Phrase& phrase = query.phrases.emplace_back();
        phrase.boxes.push_back(kBoxes[random() % kBoxes.size()]);
        // Three times in four nothing orders the boxes, which is the shape under test; the rest
        // may bring in an anchor, so that the search also meets queries close to that shape.
        phrase.separators = random() % 4 == 0 ? RandomSeparators(random, 1) : std::vector<char>{'*', '*'};
    }
    query.separators = random() % 4 == 0 ? RandomSeparators(random, 2) : std::vector<char>{'*', '*', '*'};
    query.centrePhrase = static_cast<int>(random() % 2);
    query.centreBox = 0;
    // The dependent is the centre phrase, so the link runs from the centre to the other phrase in
    // either order of the lines.
    query.links.push_back({query.centrePhrase, 1 - query.centrePhrase, "dDO"[random() % 3]});
    return query;
}

std::string Lines(char letter, const Query& query, const engine::Encoding& encoding,
                  const std::string& corpus = "trelk_dependency") {
    // The count covers the separators' E lines and the links' E lines. Two phrases with one link
    // make 3 + 1 = 4, and with the first box of the first phrase as centre the D line ends in "0 2
    // 4 0 1 1 )". The W line has the same fields without the first 0.
    const std::size_t edges = query.separators.size() + query.links.size();
    std::string lines = std::string(1, letter) + " (\"" + corpus + "\" " + (letter == 'D' ? "0 " : "") +
                        std::to_string(query.phrases.size()) + " " + std::to_string(edges) + " 0 " +
                        std::to_string(query.centrePhrase + 1) + " " + std::to_string(query.centreBox + 1) + " )\n";
    for (const Phrase& phrase : query.phrases) {
        lines += "H (";
        for (std::size_t k = 0; k < phrase.boxes.size(); ++k) {
            // The opening bracket follows the first separator and the closing one comes before the
            // third. With two boxes the loop never gets to a third, so the bracket is closed after
            // it: two empty boxes in order give "H (* [ () < () ] *)".
            if (phrase.bracketed && k == 2) lines += "] ";
            lines += std::string(1, phrase.separators[k]) + " ";
            if (phrase.bracketed && k == 0) lines += "[ ";
            const Box& box = phrase.boxes[k];
            lines += "(";
            // The value is written in the encoding that the corpus was opened with, as the engine
            // reads the query as bytes; the text around it is plain ASCII.
            if (!box.attribute.empty())
                lines += "(0 0 " + box.attribute + " \"" + encoding.Encode(QString::fromStdString(box.value)) + "\" " +
                         (box.regExp ? "(UseRegExp 1) " : "") + ") ";
            lines += ") ";
        }
        if (phrase.bracketed && phrase.boxes.size() == 2) lines += "] ";
        lines += std::string(1, phrase.separators.back()) + ")\n";
    }
    // Phrases are numbered from 1 here, so 0 stands before the first and the count plus 1 after
    // the last. One phrase anchored at the end gives "E (0 1 *)" and "E (1 2 $)".
    for (std::size_t k = 0; k < query.separators.size(); ++k)
        lines += "E (" + std::to_string(k) + " " + std::to_string(k + 1) + " " + query.separators[k] + ")\n";
    for (const Link& link : query.links)
        lines +=
            "E (" + std::to_string(link.dependent + 1) + " " + std::to_string(link.head + 1) + " " + link.label + ")\n";
    return lines + "\n";
}

// Serves for words and for phrases alike. The anchors count as met here, because the callers test
// them against the ends: with -, 3 then 4 holds and 4 then 3 does not, while * takes both.
bool Ordered(char separator, int before, int after) {
    return separator == '-'   ? after == before + 1
           : separator == '<' ? before < after
           : separator == '>' ? before > after
                              : true;
}

// The words of each phrase, BOS as 0.
std::vector<std::pair<int, int>> PhraseSpans(const TestSentence& sentence) {
    // Each pair is half open, the second number being the first word after the phrase. Phrases of
    // 2 and 3 words give (1, 3) and (3, 6).
    std::vector<std::pair<int, int>> spans;
    int at = 1;
    for (const store::Phrase& phrase : sentence.phrases) {
        spans.emplace_back(at, at + static_cast<int>(phrase.wordCount));
        at += static_cast<int>(phrase.wordCount);
    }
    return spans;
}

bool Meets(const Box& box, const store::Word& w, const engine::Encoding& encoding) {
    if (box.attribute.empty()) return true;
    // Both sides go through the encoding and back, so that a character which it changes or cannot
    // hold is compared as the engine would see it, and not as the corpus was written.
    const QString actual = encoding.Decode(
        encoding.Encode(QString::fromStdString(w[box.attribute == "pos" ? store::kPos : store::kMorph])));
    const QString value = encoding.Decode(encoding.Encode(QString::fromStdString(box.value)));
    if (!box.regExp) return actual == value;
    QString pattern = value;
    pattern.replace("*", ".*");
    // The whole value has to match: a* becomes a.* and meets "ab", but would not meet "cab".
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(actual).hasMatch();
}

// Whether phrase `span` can give the boxes of query phrase `line` words, the centre box the word `centre`.
bool WordsFit(const TestSentence& sentence, const Phrase& line, std::pair<int, int> span, int centreBox, int centre,
              const engine::Encoding& encoding) {
    // The words given to the boxes so far, in the order of the boxes; the search below goes back
    // on a choice when the later boxes cannot be filled.
    std::vector<int> taken;
    std::function<bool(std::size_t)> next = [&](std::size_t box) {
        if (box == line.boxes.size()) {
            // Words in brackets are neighbours in either order: 4 and 5 will do, and so will 5 and
            // 4.
            if (line.bracketed && std::abs(taken[0] - taken[1]) != 1) return false;
            return true;
        }
        for (int w = span.first; w < span.second; ++w) {
            // A centreBox of -1 equals no box and so leaves the phrase free. For the centre
            // phrase, a centre word outside the span is never reached and the phrase does not fit.
            if (static_cast<int>(box) == centreBox && w != centre) continue;
            if (std::ranges::find(taken, w) != taken.end()) continue;
            // Word numbers count BOS as 0, but the sentence's vector starts with the first real
            // word, hence the - 1.
            if (!Meets(line.boxes[box], sentence.words[static_cast<std::size_t>(w - 1)], encoding)) continue;
            if (box == 0 && line.separators[0] == '^' && w != span.first) continue;
            if (box + 1 == line.boxes.size() && line.separators[box + 1] == '$' && w + 1 != span.second) continue;
            // The order is checked against the box just before, not against all earlier ones: with
            // < and then >, the third word may stand before the first.
            if (box > 0 && !Ordered(line.separators[box], taken.back(), w)) continue;
            taken.push_back(w);
            if (next(box + 1)) return true;
            taken.pop_back();
        }
        return false;
    };
    return next(0);
}

// Every assignment of phrases and words, tried one by one; (sentence, word with BOS as 0) of each centre word.
std::vector<std::pair<int, int>> SlowSearch(const TestCorpus& corpus, const Query& query,
                                            const engine::Encoding& encoding) {
    std::vector<std::pair<int, int>> hits;
    // Only the first source is searched, so a sentence's index in it can serve as its number in
    // the engine's records. The corpora compared here have just that one source.
    const auto& sentences = corpus.sources[0].sentences;
    for (int id = 0; id < static_cast<int>(sentences.size()); ++id) {
        const TestSentence& sentence = sentences[id];
        const std::vector<std::pair<int, int>> spans = PhraseSpans(sentence);
        // Whether the phrases chosen for the query's lines meet its links and give its boxes their words.
        const auto fits = [&](const std::vector<int>& chosen, int centre) {
            for (const Link& link : query.links) {
                const store::Phrase& dependent = sentence.phrases[chosen[link.dependent]];
                // The stored head counts from 1 and the chosen phrases from 0. A head of 0
                // therefore equals no chosen phrase and fails every link.
                if (static_cast<int>(dependent.head) != chosen[link.head] + 1) return false;
                if (link.label != 'd' && (dependent.label.empty() || dependent.label[0] != link.label)) return false;
            }
            for (std::size_t l = 0; l < chosen.size(); ++l) {
                const bool isCentre = static_cast<int>(l) == query.centrePhrase;
                if (!WordsFit(sentence, query.phrases[l], spans[chosen[l]], isCentre ? query.centreBox : -1, centre,
                              encoding))
                    return false;
            }
            return true;
        };
        // Starts at 1, so BOS is never a hit.
        for (int centre = 1; centre <= static_cast<int>(sentence.words.size()); ++centre) {
            std::vector<int> chosen;
            std::function<bool()> next = [&]() {
                const std::size_t line = chosen.size();
                if (line == query.phrases.size()) return fits(chosen, centre);
                for (int p = 0; p < static_cast<int>(spans.size()); ++p) {
                    // Two lines of the query cannot share a phrase, so a sentence with one phrase
                    // never answers a query of two.
                    if (std::ranges::find(chosen, p) != chosen.end()) continue;
                    if (line == 0 && query.separators[0] == '^' && p != 0) continue;
                    if (line + 1 == query.phrases.size() && query.separators[line + 1] == '$' &&
                        p + 1 != static_cast<int>(spans.size()))
                        continue;
                    if (line > 0 && !Ordered(query.separators[line], chosen.back(), p)) continue;
                    chosen.push_back(p);
                    if (next()) return true;
                    chosen.pop_back();
                }
                return false;
            };
            // A centre word counts once, however many placements fit around it. The loops give the
            // hits by sentence and then by word, the order that the engine's records are compared
            // in.
            if (next()) hits.emplace_back(id, centre);
        }
    }
    return hits;
}

// Compares `queries` random queries on the corpus in each encoding; returns how many hits it compared.
std::size_t CompareRandomQueries(EngineProcess& engine, const std::string& name, const TestCorpus& corpus,
                                 std::mt19937& random, const std::vector<std::string>& encodings, int queries,
                                 Query (*makeQuery)(std::mt19937&) = RandomQuery) {
    std::size_t compared = 0;
    for (const std::string& encodingName : encodings) {
        const engine::Encoding encoding(encodingName);
        // The corpus is opened again for each encoding, because the bytes of the queries and of
        // the replies depend on it.
        engine.Send(EngineProcess::OpenLine(name, encodingName));
        EXPECT_EQ(engine.ReadLine(), "y ");
        for (int q = 0; q < queries; ++q) {
            const Query query = makeQuery(random);
            const std::string lines = Lines('D', query, encoding, name);
            SCOPED_TRACE(lines + encodingName);
            const auto expected = SlowSearch(corpus, query, encoding);
            engine.Send(lines);
            const std::vector<std::string> replies = engine.ReadUntilE();
            EXPECT_EQ(replies.front(),
                      "N (" + std::to_string(expected.size()) + " " + std::to_string(expected.size()) + ")");
            std::vector<std::pair<int, int>> got;
            // The first line is the N line and the last the closing E, so the records are what
            // lies between.
            for (std::size_t i = 1; i + 1 < replies.size(); ++i) {
                const ParsedRecord record = ParseRecord(replies[i], encodingName);
                // The first portion holds what precedes the centre word, BOS included, so its size
                // is the word's number: a centre that is the sentence's third word has BOS and two
                // words before it, which makes 3.
                got.emplace_back(record.sentence, static_cast<int>(record.portions[0].size()));
                EXPECT_EQ(record.portions[1][0].third, query.centrePhrase % 8 + 1);
            }
            // A comparison in order, so a hit that is missing, doubled or out of place fails even
            // where the total is right.
            EXPECT_EQ(got, expected);
            compared += expected.size();
            // The word count form counts the same hits.
            engine.Send(Lines('W', query, encoding, name));
            std::size_t counted = 0;
            for (const std::string& reply : engine.ReadUntilE()) {
                // The count stands after the last closing bracket of an L line. The search runs
                // from the end, since a word in the line could hold a bracket too.
                if (reply[0] == 'L')
                    counted += static_cast<std::size_t>(std::atoi(reply.c_str() + reply.rfind(')') + 1));
            }
            EXPECT_EQ(counted, expected.size());
        }
    }
    return compared;
}

TEST(DependencySearchTest, AgreesWithAPlainSearchOverRandomQueriesAndCorporaInEveryEncoding) {
    EngineProcess engine;
    std::size_t compared = 0;
    for (const unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(seed);
        // The corpus and the queries draw from the same generator, so the corpus has to be built
        // first for a seed to give the same run again.
        const TestCorpus corpus = RandomCorpus(random);
        Load(corpus, "trelk_dependency");
        compared +=
            CompareRandomQueries(engine, "trelk_dependency", corpus, random, {"Shift_JIS", "EUC_JP", "UTF-8"}, 60);
    }
    // Keeps the test from passing on queries that hardly ever match, where two empty lists would
    // agree.
    EXPECT_GT(compared, 500u);
}

TEST(DependencySearchTest, AgreesWithAPlainSearchOnTwoLinkedPhrasesOfOneBoxEach) {
    EngineProcess engine;
    std::size_t compared = 0;
    for (const unsigned seed : {4u, 5u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(seed);
        // More sentences than the default 8, to give enough hits for the bound below with a single
        // encoding.
        const TestCorpus corpus = RandomCorpus(random, 16);
        Load(corpus, "trelk_dependency_two");
        compared += CompareRandomQueries(engine, "trelk_dependency_two", corpus, random, {"UTF-8"}, 80, TwoLinkedBoxes);
    }
    EXPECT_GT(compared, 500u);
}

// More labels than a packed phrase can name: the later sentences keep their phrases in full, and read the same.
TEST(DependencySearchTest, AgreesWithAPlainSearchWhereLabelsAreTooManyToPack) {
    EngineProcess engine;
    std::mt19937 random(7);
    // Each of the 600 sentences has one to four phrases, so there are at least 600 different
    // labels. They still start with D or O, which lets the links match as before.
    const TestCorpus corpus = RandomCorpus(random, 600, true);
    Load(corpus, "trelk_dependency_labels");
    EXPECT_GT(CompareRandomQueries(engine, "trelk_dependency_labels", corpus, random, {"UTF-8"}, 40), 1000u);
    // Storing the first word as it stands makes the engine lay its phrases out again, and they still read the same.
    const store::Word& first = corpus.sources[0].sentences[0].words[0];
    std::string record = "(";
    for (const std::string& value : first) record += "\"" + value + "\" ";
    // The second number is the length of the first word's morph value in bytes, not characters: 3
    // for あ in UTF-8. The values written are the ones already stored, so the corpus object stays a
    // true reference for the comparison that follows.
    engine.Send("u (\"trelk_dependency_labels\" ((0 " + std::to_string(first[store::kMorph].size()) + ") ) (" + record +
                "0 0 -1 0 ) ))\n");
    // Stops here on failure, since the comparison below tells nothing about the new layout unless
    // the write was accepted.
    ASSERT_EQ(engine.ReadLine(), "y ");
    EXPECT_GT(CompareRandomQueries(engine, "trelk_dependency_labels", corpus, random, {"UTF-8"}, 20), 500u);
}

// A phrase of more words than a packed phrase can count, and one that depends on it.
TEST(DependencySearchTest, FindsAndShowsAPhraseTooLongToPack) {
    TestCorpus corpus;
    TestSentence sentence;
    for (int i = 0; i < 1023; ++i) sentence.words.push_back(MakeWord("あ", "名詞"));
    sentence.words.push_back(MakeWord("い", "名詞"));
    sentence.words.push_back(MakeWord("う", "助詞"));
    // The first phrase has the 1023 words and い, and depends on phrase 2; the second has う alone
    // and no head.
    sentence.phrases = {{1024, 2, "O"}, {1, 0, ""}};
    corpus.sources.push_back({"s", {sentence}});
    Load(corpus, "trelk_dependency_long");
    EngineProcess engine;
    engine.Send(EngineProcess::OpenLine("trelk_dependency_long", "UTF-8"));
    ASSERT_EQ(engine.ReadLine(), "y ");
    Query query;
    // い is the last word of the long phrase, so finding it needs the phrase's full length. The $
    // after う holds because it is the only word of its phrase.
    query.phrases = {{{{"morph", "い"}}, {'*', '*'}}, {{{"morph", "う"}}, {'*', '$'}}};
    query.separators = {'*', '-', '$'};
    query.links = {{0, 1, 'O'}};
    query.centrePhrase = 0;
    query.centreBox = 0;
    engine.Send(Lines('D', query, engine::Encoding("UTF-8"), "trelk_dependency_long"));
    const std::vector<std::string> replies = engine.ReadUntilE();
    // The N line, one record and the closing E.
    ASSERT_EQ(replies.size(), 3u) << replies[0];
    EXPECT_EQ(replies[0], "N (1 1)");
    const ParsedRecord record = ParseRecord(replies[1], "UTF-8");
    // BOS and the 1023 words before い.
    ASSERT_EQ(record.portions[0].size(), 1024u);
    EXPECT_EQ(record.portions[0][1023].phrase, 1);
    EXPECT_EQ(record.portions[1][0].phrase, 1);
    EXPECT_EQ(record.portions[1][0].head, 2);
    EXPECT_EQ(record.portions[1][0].relation, "O");
    ASSERT_EQ(record.portions[2].size(), 2u);
    EXPECT_EQ(record.portions[2][0].phrase, 2);
}

TEST(DependencySearchTest, RefusesSeparatorsOutOfPlaceAndUnpairedBracketsAndEndsOnManyEmptyBoxes) {
    TestCorpus corpus;
    TestSentence sentence;
    for (int i = 0; i < 60; ++i) sentence.words.push_back(MakeWord("あ", "名詞"));
    sentence.phrases.push_back({60, 0, ""});
    corpus.sources.push_back({"s", {sentence}});
    Load(corpus, "trelk_dependency_limits");
    EngineProcess engine;
    engine.Send(EngineProcess::OpenLine("trelk_dependency_limits", "UTF-8"));
    ASSERT_EQ(engine.ReadLine(), "y ");
    // One phrase, two E lines, and the first box of the first phrase as centre; each case below
    // supplies its own H line.
    const std::string head = "D (\"trelk_dependency_limits\" 0 1 2 0 1 1 )\n";
    const std::string edges = "E (0 1 *)\nE (1 2 *)\n";
    // In turn: a bracket never closed, one never opened, a separator that is unknown at the front,
    // a neighbour mark with nothing before it, and a start anchor at the end.
    for (const std::string& phrase :
         {std::string("H (* [ ( ) *)\n"), std::string("H (* ( ) ] *)\n"), std::string("H (| ( ) *)\n"),
          std::string("H (- ( ) *)\n"), std::string("H (* ( ) ^)\n")}) {
        SCOPED_TRACE(phrase);
        engine.Send(head + phrase + edges);
        const std::vector<std::string> replies = engine.ReadUntilE();
        // A refusal is one n line followed by the closing E. Reading both leaves nothing behind to
        // be mistaken for the next query's reply.
        ASSERT_EQ(replies.size(), 2u);
        EXPECT_EQ(replies[0][0], 'n');
    }
    // Thirty empty boxes that can be placed in countless ways, and a last one that no word meets: answered or
    // refused, in either case soon.
    std::string manyBoxes = "H (";
    for (int i = 0; i < 30; ++i) manyBoxes += "* ( ) ";
    manyBoxes += "* ((0 0 morph \"い\" ) ) *)\n";
    engine.Send(head + manyBoxes + edges);
    // ReadUntilE also stops on an empty line, which ReadLine gives after ten seconds without a
    // reply, so this fails if the engine is still searching by then.
    EXPECT_EQ(engine.ReadUntilE().back(), "E ");
    // The end anchor is refused before the first phrase too, here in an E line rather than an H
    // line.
    engine.Send(head + "H (* ( ) *)\n" + "E (0 1 $)\nE (1 2 *)\n");
    EXPECT_EQ(engine.ReadUntilE()[0][0], 'n');
    // The engine still answers.
    engine.Send(head + "H (* ( ) *)\n" + edges);
    // The one empty box takes any word, so each of the 60 words is a hit.
    EXPECT_EQ(engine.ReadUntilE()[0], "N (60 60)");
}

}  // namespace
}  // namespace trelk::test
