/*
 * Tests the mining of word sequences, with and without gaps, first on small worksheets whose
 * patterns can be seen by eye and then against a second, deliberately plain miner. Mine runs the
 * real counter and turns its rows into a table keyed by pattern text. LiteralMiner gets the same
 * sentences as numbers, with 0 for a stop word, and grows patterns word by word. On random input
 * both must give the same patterns, frequencies and record numbers.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "platform/Positions.h"
#include "zenko/collocation/CollocationCounter.h"
#include "zenko/collocation/CollocationCounterFSM.h"
#include "zenko/collocation/Items.h"

namespace zenko {
namespace {

using test::Items;

// Pattern text -> frequency, length, gaps, record numbers.
using Table = std::map<QString, std::tuple<int, int, int, QString>>;

// Sets the statistic itself, so callers give only the limits. Rows are keyed by their text, so two
// rows with the same text would become one entry and show up as a wrong table size. Messages are
// collected only if a list is passed.
Table Mine(const Items& items, CollocationParams params, QStringList* messages = nullptr) {
    params.statistic = CollocationParams::SequenceMining;
    const auto counter = createCollocationCounter(items.Pointers(), nullptr, params);
    if (messages) counter->SetMessageSink([messages](const QString& text) { *messages << text; });
    counter->Count();
    Table table;
    counter->Rewind();
    engine::KwicProperty key;
    CollocationCells cells;
    while (counter->GetNext(key, cells)) {
        table[key.GetValue(engine::Morph)] = {std::get<std::int32_t>(cells[0]), std::get<std::int32_t>(cells[1]),
                                              std::get<std::int32_t>(cells[2]), std::get<QString>(cells[3])};
    }
    return table;
}

CollocationParams Gaps(int minFrequency, int maxGaps, int maxGapWidth, bool exact) {
    CollocationParams params;
    params.minFrequency = minFrequency;
    params.maxGaps = maxGaps;
    // Without gaps the width is forced to 0, whatever the caller gave, so the two limits never
    // contradict each other.
    params.maxGapWidth = maxGaps == 0 ? 0 : maxGapWidth;
    params.exactMatch = exact;
    return params;
}

TEST(SequenceMiningTest, WithoutGapsOnlySingleBlocksAreFound) {
    Items items;
    // Left, centre and right are read as one sequence: "a b c x", "y a b c" and "a b c". The block
    // is therefore found in all three, although the portions divide it differently each time.
    items.Add("a b", "c", "x");
    items.Add("y", "a", "b c");
    items.Add("a b c", "", "");
    const Table table = Mine(items, Gaps(2, 0, 0, true));
    // "a b" and "b c" are just as frequent, but each can be extended to "a b c" with the same
    // support, so only the longest block is listed.
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table.begin()->first, "[ a b c ]");
    EXPECT_EQ(table.begin()->second, std::make_tuple(3, 3, 0, QStringLiteral("0,10,20")));
}

TEST(SequenceMiningTest, AStopWordSplitsAPhraseIntoBlocks) {
    Items items;
    for (int i = 0; i < 3; ++i) items.Add("a", "the", "b");
    CollocationParams params = Gaps(3, 1, 2, true);
    // The stop word cannot be part of a pattern but keeps its place in the sequence. "a" and "b"
    // are therefore not adjacent, and the pattern needs one gap that skips one word.
    params.stopWords = {QStringLiteral("the")};
    const Table table = Mine(items, params);
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table.begin()->first, "[ a ] [ b ]");
    EXPECT_EQ(std::get<2>(table.begin()->second), 1);
}

TEST(SequenceMiningTest, ExactMatchListsOnlyPatternsWithThatManyGaps) {
    Items items;
    for (int i = 0; i < 3; ++i) items.Add("a b", "x", "c");
    const Table exact = Mine(items, Gaps(3, 1, 3, true));
    ASSERT_FALSE(exact.empty());
    for (const auto& [text, row] : exact) EXPECT_EQ(std::get<2>(row), 1) << text.toStdString();
    EXPECT_TRUE(exact.contains("[ a b ] [ c ]"));
    // Without the exact match, maxGaps is only an upper limit, so the whole phrase with no gap at
    // all is listed too.
    const Table loose = Mine(items, Gaps(3, 1, 3, false));
    EXPECT_TRUE(loose.contains("[ a b x c ]"));
}

TEST(SequenceMiningTest, SupportCountsItemsNotPlaces) {
    Items items;
    for (int i = 0; i < 3; ++i) items.Add("a b", "q", "a b");
    // This item contains nothing frequent, and its record number 30 must not turn up in the ID
    // list below.
    items.Add("z", "", "");
    const Table table = Mine(items, Gaps(3, 0, 0, true));
    ASSERT_TRUE(table.contains("[ a b q a b ]"));
    EXPECT_EQ(std::get<0>(table.at("[ a b q a b ]")), 3);
    EXPECT_EQ(std::get<3>(table.at("[ a b q a b ]")), "0,10,20");
}

TEST(SequenceMiningTest, ABlockAlwaysPrecededByTheSameWordIsListedOnlyWithIt) {
    Items items;
    for (int i = 0; i < 3; ++i) items.Add("p a b", "", "");
    // "a b" now occurs in four items and "p a b" in three. The shorter block has the higher
    // support and is still left out, because "p" precedes it often enough to reach the minimum of
    // 3.
    items.Add("a b", "", "");
    const Table table = Mine(items, Gaps(3, 1, 3, false));
    EXPECT_TRUE(table.contains("[ p a b ]"));
    EXPECT_FALSE(table.contains("[ a b ]"));
    EXPECT_FALSE(table.contains("[ a ] [ b ]"));
}

TEST(SequenceMiningTest, AbortStopsAndKeepsWhatWasFound) {
    Items items;
    std::mt19937 random(7);
    // Long sentences over only four words, with up to five wide gaps, make a very large search, so
    // a count that ignored the abort would be noticed.
    for (int i = 0; i < 3000; ++i) {
        QString words;
        for (int w = 0; w < 30; ++w) words += QString::number(random() % 4) + u' ';
        items.Add(words, "", "");
    }
    CollocationParams params = Gaps(2, 5, 100, false);
    // The counter is created here directly, not through Mine, so the statistic has to be set by
    // hand.
    params.statistic = CollocationParams::SequenceMining;
    const auto counter = createCollocationCounter(items.Pointers(), nullptr, params);
    auto& mining = static_cast<CollocationCounterFSM&>(*counter);
    // Called before Count(), which must respect it and not start afresh. As nothing has been found
    // by then, the result is empty.
    mining.Abort();
    counter->Count();
    EXPECT_TRUE(counter->Results().Empty());
}

// The algorithm read literally: no memory of earlier answers, no index, every scan from the start.
class LiteralMiner {
public:
    using Sentence = std::vector<unsigned>;
    // One place where the pattern stands: the sentence's index, the positions of the words taken,
    // in rising order, and the number of gaps between them.
    struct Occ {
        std::size_t s;
        std::vector<std::size_t> pos;
        int gaps;
    };
    struct Db {
        std::vector<Occ> occ;
        // Counts sentences and not places: a pattern found twice in one sentence has a support of
        // 1 there.
        int support() const {
            std::set<std::size_t> sentences;
            for (const Occ& o : occ) sentences.insert(o.s);
            return platform::ToInt(sentences.size());
        }
    };
    using Found = std::map<QString, std::pair<int, std::vector<std::size_t>>>;

    // A symbol is an index into names, and 0 in a sentence marks a stop word, so names[0] is a
    // filler that no pattern shows.
    LiteralMiner(std::vector<Sentence> sentences, std::vector<QString> names, int minFreq, int maxGaps,
                 unsigned maxWidth, bool exact, int minLength)
        : sentences_(std::move(sentences)),
          names_(std::move(names)),
          minFreq_(minFreq),
          maxGaps_(maxGaps),
          maxWidth_(maxWidth),
          exact_(exact),
          minLength_(minLength) {}

    Found Run() {
        Db d;
        // The empty pattern occurs once in each sentence. Grown with first set, it may begin at
        // any word, and the words before that are not a gap.
        for (std::size_t s = 0; s < sentences_.size(); ++s) d.occ.push_back({s, {}, 0});
        Mine(d, true);
        return out_;
    }

private:
    // Marks a symbol that was reached across a gap, so the same word next to the block and beyond
    // a gap are two different keys: symbol 3 becomes 0x80000003. Symbols themselves must stay
    // below this bit.
    static constexpr unsigned kGap = 0x80000000u;

    // The last block of the current pattern: the symbols from the last one marked with kGap to the
    // end, without their marks. The pattern 1 2 gap 3 4 gives 3 4; a pattern without gaps is
    // returned whole, and an empty one gives an empty block.
    std::vector<unsigned> Block() const {
        std::vector<unsigned> b;
        std::size_t start = 0;
        for (std::size_t i = 0; i < pattern_.size(); ++i) {
            if (pattern_[i].first & kGap) start = i;
        }
        for (std::size_t i = start; i < pattern_.size(); ++i) {
            b.push_back(pattern_[i].first & ~kGap);
        }
        return b;
    }
    // True if one and the same word stands directly before the block in at least minFreq_ places.
    // It searches all sentences, not only those where the current pattern occurs, and counts
    // places, so two in one sentence count twice.
    bool LeftExtendable(const std::vector<unsigned>& b) const {
        if (b.empty()) return false;
        std::map<unsigned, int> counts;
        for (const Sentence& s : sentences_) {
            // Starts at 1 because a block at the very start of a sentence has no word before it. A
            // stop word before the block does not count either.
            for (std::size_t j = 1; j + b.size() <= s.size(); ++j) {
                bool match = true;
                for (std::size_t t = 0; t < b.size(); ++t) match = match && s[j + t] == b[t];
                if (match && s[j - 1] != 0 && ++counts[s[j - 1]] >= minFreq_) return true;
            }
        }
        return false;
    }
    // For a block that can be extended to the left. Keeps an occurrence only if exactly one word
    // was skipped before the block, as taking that word would close the gap. With two or more
    // skipped, the longer block would still leave a gap. Extra is the number of words taken after
    // the block.
    static void Prune(Db& d, std::size_t blockLength, std::size_t extra) {
        std::vector<Occ> kept;
        for (const Occ& o : d.occ) {
            // Nothing was taken before the block, so it is the pattern's first and the longer
            // block replaces it.
            if (o.pos.size() <= blockLength + extra) continue;
            // Index of the block's first word. For positions 0, 3, 4, a block of 2 and no extra
            // word, k is 1 and 3 - 0 - 1 = 2 words were skipped, so the occurrence is dropped.
            const std::size_t k = o.pos.size() - blockLength - extra;
            if (o.pos[k] - o.pos[k - 1] - 1 > 1) continue;
            kept.push_back(o);
        }
        d.occ = kept;
    }
    // Each occurrence grown by one more word after its last, by the key of that word.
    std::map<unsigned, Db> Extensions(const Db& d, bool first) const {
        std::map<unsigned, Db> x;
        for (const Occ& o : d.occ) {
            const Sentence& s = sentences_[o.s];
            // The first word after the last one taken.
            const std::size_t after = o.pos.empty() ? 0 : o.pos.back() + 1;
            for (unsigned i = 0; after + i < s.size(); ++i) {
                // Here i is the number of words skipped. The first word of a pattern may stand
                // anywhere, so no width limit applies to it.
                if (!first && i > maxWidth_) break;
                const std::size_t w = after + i;
                // A stop word is never taken but still uses up gap width. In 1 0 2, after 1 has
                // been taken, 2 is reached with i = 1 and so carries the gap mark.
                if (s[w] == 0) continue;
                unsigned key = s[w];
                if (!first && i > 0) key |= kGap;
                Occ n = o;
                if (!n.pos.empty() && w > after) ++n.gaps;
                n.pos.push_back(w);
                // An occurrence with too many gaps is dropped at once, so with maxGaps_ = 0 only
                // adjacent words remain.
                if (n.gaps <= maxGaps_) x[key].occ.push_back(n);
            }
        }
        return x;
    }
    // A gap is not taken where the same word could stand next to the block.
    void PruneGaps(std::map<unsigned, Db>& x) {
        // Both are settled before anything is pruned: the support of the adjacent words is the one
        // they have here, not what the next step leaves of it.
        bool frequentAdjacent = false, anyGap = false;
        for (auto& [key, db] : x) {
            if (key & kGap) anyGap = true;
            if (!(key & kGap) && db.support() >= minFreq_) frequentAdjacent = true;
        }
        // Block() is still the block before the new word, as the new key is not yet in pattern_;
        // hence the 1 for the extra word. One extension across a gap is enough to have all of them
        // pruned, the adjacent ones included.
        if (anyGap && LeftExtendable(Block())) {
            for (auto& [key, db] : x) Prune(db, Block().size(), 1);
        }
        if (!frequentAdjacent) return;
        for (auto& [key, db] : x) {
            if (!(key & kGap)) continue;
            std::vector<Occ> kept;
            for (const Occ& o : db.occ) {
                // If some adjacent word is frequent, an extension across a gap counts only where
                // exactly one word was skipped.
                if (o.pos.size() >= 2 && o.pos.back() - o.pos[o.pos.size() - 2] - 1 > 1) continue;
                kept.push_back(o);
            }
            db.occ = kept;
        }
    }
    // Searches depth first. A pattern is put out only if none of its extensions is frequent, so
    // one that can still grow is never listed itself.
    void Mine(Db& d, bool first) {
        std::map<unsigned, Db> x = Extensions(d, first);
        PruneGaps(x);
        for (auto it = x.begin(); it != x.end();) it = it->second.support() < minFreq_ ? x.erase(it) : std::next(it);
        if (!x.empty()) {
            for (auto& [key, db] : x) {
                // Block() and Emit read pattern_, so each push needs its pop after the recursion.
                // The support stored here is the one reported later as the frequency.
                pattern_.push_back({key, db.support()});
                Mine(db, false);
                pattern_.pop_back();
            }
            return;
        }
        // The pruning can take the support below the minimum, so it is tested once more. The
        // length limit counts words; gaps add nothing to it.
        if (LeftExtendable(Block())) Prune(d, Block().size(), 0);
        if (d.support() >= minFreq_ && !pattern_.empty() && platform::ToInt(pattern_.size()) >= minLength_) Emit(d);
    }
    void Emit(const Db& d) {
        QString text = QStringLiteral("[ ");
        int gaps = 0;
        for (const auto& [key, support] : pattern_) {
            // The opening "[ " already ends in a blank, so the first word gets none. For a, b,
            // gap, c the text grows from "[ a b" to "[ a b ] [ c" and is closed as "[ a b ] [ c
            // ]".
            if (!text.endsWith(u' ')) text += u' ';
            if (key & kGap) {
                text += QStringLiteral("] [ ");
                ++gaps;
            }
            text += names_[key & ~kGap];
        }
        text += QStringLiteral(" ]");
        if (exact_ && gaps != maxGaps_) return;
        std::vector<std::size_t> ids;
        for (const Occ& o : d.occ) {
            // Occurrences stay in sentence order through every step, so comparing with the last
            // entry is enough to list each sentence once.
            if (ids.empty() || ids.back() != o.s) ids.push_back(o.s);
        }
        // The frequency was taken before the final pruning in Mine, while the sentences are those
        // left after it, so the two can differ.
        out_.emplace(text, std::make_pair(pattern_.back().second, ids));
    }

    std::vector<Sentence> sentences_;
    std::vector<QString> names_;
    int minFreq_, maxGaps_;
    unsigned maxWidth_;
    bool exact_;
    int minLength_;
    // The words taken so far, each with its gap mark and the support it had when it was taken.
    std::vector<std::pair<unsigned, int>> pattern_;
    Found out_;
};

TEST(SequenceMiningTest, AgreesWithALiteralReadingOnSeededRandomInput) {
    struct Case {
        int minFrequency, maxGaps, maxGapWidth;
        bool exact;
        int minLength;
    };
    const Case cases[] = {
        {3, 0, 0, true, 1}, {4, 1, 3, true, 2}, {3, 2, 2, false, 1}, {5, 1, 1, false, 3}, {2, 3, 100, false, 1}};
    for (unsigned seed = 1; seed <= 4; ++seed) {
        for (const Case& c : cases) {
            // Seeded anew for each case, so all the cases of one seed mine the same 25 sentences
            // under different limits.
            std::mt19937 random(seed);
            // Symbols 1 … 5 with "s" as the stop word; names are given in order of first appearance.
            Items items;
            std::vector<LiteralMiner::Sentence> sentences;
            std::map<QString, unsigned> ids;
            std::vector<QString> names{QStringLiteral(".")};
            for (int i = 0; i < 25; ++i) {
                QString words;
                LiteralMiner::Sentence sentence;
                // Three to eight words, so some sentences are too short for the wider gaps.
                const int length = 3 + static_cast<int>(random() % 6);
                for (int w = 0; w < length; ++w) {
                    const int r = static_cast<int>(random() % 6);
                    // A draw of 0 gives the stop word, and 1 to 5 give "b" to "f".
                    const QString word = r == 0 ? QStringLiteral("s") : QString(QChar(u'a' + r));
                    words += word + u' ';
                    if (r == 0) {
                        // The stop word keeps its place, so gap widths agree with the real
                        // counter's, but it gets no number or name.
                        sentence.push_back(0);
                        continue;
                    }
                    // The next free number is the size of names. The filler at index 0 makes the
                    // first word 1, and pushing the name afterwards puts it at exactly that index.
                    auto [place, added] = ids.try_emplace(word, static_cast<unsigned>(names.size()));
                    if (added) names.push_back(word);
                    sentence.push_back(place->second);
                }
                items.Add(words, "", "");
                sentences.push_back(sentence);
            }
            CollocationParams params = Gaps(c.minFrequency, c.maxGaps, c.maxGapWidth, c.exact);
            params.minLength = c.minLength;
            params.stopWords = {QStringLiteral("s")};
            const Table mined = Mine(items, params);
            const auto expected = LiteralMiner(sentences, names, c.minFrequency, c.maxGaps,
                                               static_cast<unsigned>(params.maxGapWidth), c.exact, c.minLength)
                                      .Run();
            // With equal sizes, finding each expected pattern in the mined table also proves that
            // the table holds no others.
            ASSERT_EQ(mined.size(), expected.size()) << "seed " << seed << " minimum " << c.minFrequency;
            for (const auto& [text, row] : expected) {
                ASSERT_TRUE(mined.contains(text)) << text.toStdString();
                QStringList records;
                // Items numbers its records in tens, so sentence 2 is record 20.
                for (const std::size_t s : row.second) records << QString::number(s * 10);
                EXPECT_EQ(std::get<0>(mined.at(text)), row.first) << text.toStdString();
                EXPECT_EQ(std::get<3>(mined.at(text)), records.join(u',')) << text.toStdString();
            }
        }
    }
}

}  // namespace
}  // namespace zenko
