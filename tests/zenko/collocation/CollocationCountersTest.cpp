/*
 * Runs the counters that createCollocationCounter builds over small worksheets and compares their
 * tables with figures worked out by hand or by a plain count. Each test fills an Items, hands over
 * its Pointers() with the parameters, calls Count() and only then reads the rows, through ReadAll.
 * The raw, n-gram and factory tests pass no corpus. The score tests need one, together with a
 * TableSource that stands in for the engine, and their fixture collects messages and progress
 * texts so that a refused or broken-off count can be told from a complete one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>

#include "engine/model/Corpus.h"
#include "platform/Positions.h"
#include "zenko/collocation/CollocationCounter.h"
#include "zenko/collocation/CollocationCounterMI.h"
#include "zenko/collocation/FrequencySource.h"
#include "zenko/collocation/Items.h"

namespace zenko {
namespace {

using test::Items;

// One line of a counter's table, with its cells in column order.
struct Row {
    engine::KwicProperty key;
    CollocationCells cells;
};

// Rewinds first, so a table can be read from its start whatever was read before. GetNext fills the
// same Row each time and push_back copies it, so rows already collected keep their values.
std::vector<Row> ReadAll(CollocationCounter& counter) {
    std::vector<Row> rows;
    counter.Rewind();
    Row row;
    while (counter.GetNext(row.key, row.cells)) rows.push_back(row);
    return rows;
}

// Returns the first row with that morph, or null, which the tests use to show that a word was left
// out. The pointer leads into the caller's vector and is good only while that vector is neither
// changed nor destroyed.
const Row* FindMorph(const std::vector<Row>& rows, const QString& morph) {
    for (const Row& row : rows) {
        if (row.key.GetValue(engine::Morph) == morph) return &row;
    }
    return nullptr;
}

// Works only for tables made up of whole numbers: std::get throws when a cell holds a double or a
// QString, so the score rows are read cell by cell instead.
std::vector<int> Counts(const Row& row) {
    std::vector<int> counts;
    for (const CollocationCell& cell : row.cells) counts.push_back(std::get<std::int32_t>(cell));
    return counts;
}

// Everything but the statistic keeps its default, among others a window of five words on each
// side, which gives raw frequency its 5 + 1 + 5 = 11 columns.
CollocationParams Statistic(int statistic) {
    CollocationParams params;
    params.statistic = statistic;
    return params;
}

TEST(CollocationCounterTest, TheFactoryKnowsFiveStatisticsAndTheirColumns) {
    Items items;
    EXPECT_EQ(createCollocationCounter(items.Pointers(), nullptr, Statistic(5)), nullptr);
    EXPECT_EQ(createCollocationCounter(items.Pointers(), nullptr, Statistic(-1)), nullptr);
    const std::vector<std::vector<const char*>> names = {
        {"-5", "-4", "-3", "-2", "-1", "0", "1", "2", "3", "4", "5"},
        {"Fn,c", "Fc", "MI Score", "MI3 Score", "Dice Score", "Log-log Score", "Z Score"},
        {"Frequency"},
        {"Frequency"},
        {"Frequency", "Length", "Gaps", "IDs"}};
    // Kept in step with the names above, statistic by statistic and column by column. Columns of
    // type 0 are read elsewhere in these tests as std::int32_t, those of type 2 as double and the
    // ID list of type 3 as QString; length and gaps have type 1 but are read as std::int32_t too.
    const std::vector<std::vector<int>> types = {
        std::vector<int>(11, 0), {0, 0, 2, 2, 2, 2, 2}, {0}, {0}, {0, 1, 1, 3}};
    for (std::size_t statistic = 0; statistic < names.size(); ++statistic) {
        const auto counter = createCollocationCounter(items.Pointers(), nullptr, Statistic(platform::ToInt(statistic)));
        ASSERT_TRUE(counter);
        const auto& expected = names[statistic];
        ASSERT_EQ(counter->GetColumnCount(), platform::ToInt(expected.size()));
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(counter->GetColumnName(platform::ToInt(i)), QString::fromLatin1(expected[i]));
            EXPECT_EQ(counter->GetColumnType(platform::ToInt(i)), types[statistic][i]);
        }
        // The index one past the last column must give an empty name rather than fail.
        EXPECT_EQ(counter->GetColumnName(counter->GetColumnCount()), QString());
        counter->Count();
        // Counting no items at all, and without a corpus, must end normally for each statistic and
        // leave an empty table.
        EXPECT_TRUE(ReadAll(*counter).empty());
    }
}

TEST(CollocationCounterTest, RawFrequencyCountsByDistanceAndOnlyTheFirstCentreWord) {
    Items items;
    items.Add("x a", "k k2", "b a c");
    items.Add("a", "k", "");
    // Two words on each side give five cells, for the distances -2, -1, 0, 1 and 2. In the first
    // item "c" stands at distance 3 and so falls outside.
    CollocationParams params;
    params.windowLeft = 2;
    params.windowRight = 2;
    const auto counter = createCollocationCounter(items.Pointers(), nullptr, params);
    counter->Count();
    const auto rows = ReadAll(*counter);
    // Keys come in word order; the pos is folded into "*" since only morph is selected.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].key.GetValue(engine::Morph), "a");
    EXPECT_EQ(rows[0].key.GetValue(engine::Pos), "*");
    // "a" stands directly before the centre in both items, which makes 2 in the second cell, and
    // two words after it in the first item, which makes 1 in the last.
    EXPECT_EQ(Counts(*FindMorph(rows, "a")), (std::vector<int>{0, 2, 0, 0, 1}));
    EXPECT_EQ(Counts(*FindMorph(rows, "x")), (std::vector<int>{1, 0, 0, 0, 0}));
    EXPECT_EQ(Counts(*FindMorph(rows, "k")), (std::vector<int>{0, 0, 2, 0, 0}));
    EXPECT_EQ(Counts(*FindMorph(rows, "b")), (std::vector<int>{0, 0, 0, 1, 0}));
    EXPECT_EQ(FindMorph(rows, "c"), nullptr);
    EXPECT_EQ(FindMorph(rows, "k2"), nullptr);

    // Without any context a single column named "0" is left. The two items share the centre word
    // "k", so one row with the count 2 remains.
    params.windowLeft = params.windowRight = 0;
    const auto centreOnly = createCollocationCounter(items.Pointers(), nullptr, params);
    EXPECT_EQ(centreOnly->GetColumnName(0), "0");
    centreOnly->Count();
    const auto centre = ReadAll(*centreOnly);
    ASSERT_EQ(centre.size(), 1u);
    EXPECT_EQ(Counts(centre[0]), std::vector<int>{2});
}

// Words copied from a vocabulary share their values and are counted together; words made afresh, and words whose
// only difference is the unselected pos, must still meet in one row. Enough distinct words to grow every table.
TEST(CollocationCounterTest, RawFrequencyAgreesWithAPlainCountOnSharedAndSeparateWords) {
    // The seed is fixed, so each run counts the same words.
    std::mt19937 random(5);
    std::vector<engine::KwicProperty> vocabulary;
    for (int i = 0; i < 3000; ++i) {
        // 3000 entries over 2000 morphs, so 1000 morphs come twice, some with a different pos:
        // entry 0 is "0/V" and entry 2000 is "0/N". Both belong in the row of "0".
        vocabulary.push_back(Items::Word(QString::number(i % 2000) + (i % 3 ? "/N" : "/V")));
    }
    const auto words = [&](std::size_t count) {
        std::vector<engine::KwicProperty> made;
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t pick = random() % vocabulary.size();
            // About three words in four are copies of a vocabulary entry. The others are built
            // anew from the morph alone and so get the pos "N", whatever the entry had.
            made.push_back(random() % 4 ? vocabulary[pick] : Items::Word(vocabulary[pick].GetValue(engine::Morph)));
        }
        return made;
    };
    Items items;
    for (int i = 0; i < 1500; ++i) {
        // Adds an empty item and fills its portions through the returned reference, because texts
        // passed to Add would always make new words and never share values.
        engine::KwicItem& item = items.Add({}, {}, {});
        item.left.Words() = words(random() % 8);
        // A centre has one or two words, never none, since the plain count below takes front() of
        // it.
        item.centre.Words() = words(1 + random() % 2);
        item.right.Words() = words(random() % 8);
    }
    CollocationParams params;
    params.windowLeft = 4;
    params.windowRight = 3;
    std::map<QString, std::vector<int>> expected;
    const auto count = [&](const engine::KwicProperty& word, std::size_t cell) {
        auto& cells = expected[word.GetValue(engine::Morph)];
        // Four cells for the left, one for the centre and three for the right. The first call for
        // a word fills them with zeros and later calls change nothing.
        cells.resize(8);
        ++cells[cell];
    };
    for (const engine::KwicItem* item : items.Pointers()) {
        const auto& left = item->left.Words();
        // The left context is read backwards from the centre: its last word has distance 1 and
        // goes into cell 3, the one before it into cell 2. On the right, distance 1 goes into cell
        // 5.
        for (std::size_t d = 1; d <= 4 && d <= left.size(); ++d) count(left[left.size() - d], 4 - d);
        count(item->centre.Words().front(), 4);
        const auto& right = item->right.Words();
        for (std::size_t d = 1; d <= 3 && d <= right.size(); ++d) count(right[d - 1], 4 + d);
    }
    const auto counter = createCollocationCounter(items.Pointers(), nullptr, params);
    counter->Count();
    const auto rows = ReadAll(*counter);
    ASSERT_EQ(rows.size(), expected.size());
    // The map is sorted by morph and the rows must come in that same order, so both are walked in
    // step. The size check above keeps the iterator from running past the end.
    auto want = expected.begin();
    for (const Row& row : rows) {
        EXPECT_EQ(row.key.GetValue(engine::Morph), want->first);
        EXPECT_EQ(Counts(row), want->second) << want->first.toStdString();
        ++want;
    }
}

TEST(CollocationCounterTest, ProgressIsToldOncePerPercentage) {
    Items items;
    for (int i = 0; i < 250; ++i) items.Add("a", "k", "b");
    const auto counter = createCollocationCounter(items.Pointers(), nullptr, Statistic(0));
    QStringList texts;
    counter->SetProgressSink([&](const QString& text) { texts << text; });
    counter->Count();
    // 250 records pass through only 101 different percentages, 0 to 100, so a percentage that has
    // already been told must not be told again.
    ASSERT_EQ(texts.size(), 101);
    EXPECT_EQ(texts.front(), " 0% Processed. (1/250 records)");
    EXPECT_EQ(texts.back(), "100% Processed. (250/250 records)");
}

TEST(CollocationCounterTest, NgramsComeFromNeighboursInContextOrder) {
    Items items;
    items.Add("", "k", "a b c");
    items.Add("", "k", "x y");
    // The contexts that begin with "a b" are not added side by side: "x y" comes between them.
    // They become neighbours only once the contexts are put in order, which the count of 3 below
    // depends on.
    items.Add("", "k", "a b d");
    items.Add("", "k", "a b e");
    items.Add("q p", "k", "");
    items.Add("r p", "k", "");
    auto right = createCollocationCounter(items.Pointers(), nullptr, Statistic(CollocationParams::NgramRight));
    right->Count();
    auto rows = ReadAll(*right);
    // "a b c", "a b d", "a b e" are neighbours: two pairs share "a b".
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].key.GetValue(engine::Morph), "k a b ");
    EXPECT_EQ(Counts(rows[0]), std::vector<int>{3});

    auto left = createCollocationCounter(items.Pointers(), nullptr, Statistic(CollocationParams::NgramLeft));
    left->Count();
    rows = ReadAll(*left);
    ASSERT_EQ(rows.size(), 1u);
    // On the left the context is compared outwards from the centre, so "q p" and "r p" agree on
    // "p" and differ after it. The text is still given in reading order, with the centre last.
    EXPECT_EQ(rows[0].key.GetValue(engine::Morph), "p k ");
    EXPECT_EQ(Counts(rows[0]), std::vector<int>{2});

    // "k a b " has three characters that are not blanks.
    CollocationParams params = Statistic(CollocationParams::NgramRight);
    params.minLength = 4;
    right = createCollocationCounter(items.Pointers(), nullptr, params);
    right->Count();
    EXPECT_TRUE(ReadAll(*right).empty());
    // A length of 3 is now enough, so it is the frequency limit alone that empties the table: the
    // n-gram occurs 3 times and 4 are wanted.
    params.minLength = 3;
    params.minFrequency = 4;
    right = createCollocationCounter(items.Pointers(), nullptr, params);
    right->Count();
    EXPECT_TRUE(ReadAll(*right).empty());
}

// Answers from a table, as the engine would.
class TableSource : public FrequencySource {
public:
    // Looked up by the value in a query's first condition. A word without an entry is answered
    // with 0, because operator[] adds it.
    std::map<QString, long long> frequencies;
    long long corpusSize = 1000;
    // The number of queries answered before the source reports a timeout; by default the limit is
    // never reached.
    std::size_t answerOnly = std::numeric_limits<std::size_t>::max();
    // The queries of the latest call. It stays empty until Ask runs, which is how a test proves
    // that the engine was not asked.
    std::vector<Query> asked;

    Answer Ask(const engine::Corpus&, const std::vector<Query>& queries,
               const std::function<void(int)>& answered) override {
        asked = queries;
        Answer answer;
        answer.corpusSize = corpusSize;
        for (const Query& query : queries) {
            // Checked before each answer, so with answerOnly = 1 the first query is answered and
            // the second ends the loop. The answer then holds fewer frequencies than there were
            // queries, with timedOut set.
            if (answer.frequencies.size() == answerOnly) {
                answer.timedOut = true;
                break;
            }
            answer.frequencies.push_back(frequencies[query.front().second]);
            // Reports how many queries have been answered so far, beginning with 1.
            answered(platform::ToInt(answer.frequencies.size()));
        }
        return answer;
    }
};

class ScoresTest : public testing::Test {
protected:
    ScoresTest() {
        corpus_.corpusName = QStringLiteral("c");
        // The target carries the same name as the corpus above, so the items count as taken from
        // it.
        target_ = engine::KwicTarget::Get(QStringLiteral("c"));
        // "w" occurs 4 times within the window of 1 word on each side.
        items_.Add("w", "n", "w", target_);
        items_.Add("w", "n", "w", target_);
        items_.Add("z", "n", "", target_);
        // Brings the items to ten, all with the centre "n". That is the node's own count, and it
        // equals the engine's frequency for "n" below.
        for (int i = 0; i < 7; ++i) items_.Add("", "n", "", target_);
        source_.frequencies = {{"w", 20}, {"n", 10}, {"z", 0}};
    }

    // Builds the score counter, connects it to the fixture and counts; a null corpus is passed on
    // as it is. The source and the sinks must be set before Count(), which uses them. They point
    // into the fixture, so the counter must not be used after it is gone.
    std::unique_ptr<CollocationCounter> Run(const engine::Corpus* corpus) {
        CollocationParams params = Statistic(CollocationParams::MIScore);
        params.windowLeft = params.windowRight = 1;
        auto counter = createCollocationCounter(items_.Pointers(), corpus, params);
        // The cast holds only because the statistic above is MIScore.
        static_cast<CollocationCounterMI&>(*counter).SetFrequencySource(&source_);
        counter->SetMessageSink([this](const QString& text) { messages_ << text; });
        counter->SetProgressSink([this](const QString& text) { progress_ << text; });
        counter->Count();
        return counter;
    }

    Items items_;
    engine::Corpus corpus_;
    engine::KwicTarget* target_;
    TableSource source_;
    QStringList messages_, progress_;
};

TEST_F(ScoresTest, ScoresAgreeWithFiguresWorkedOutByHand) {
    const auto counter = Run(&corpus_);
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join(u'|').toStdString();
    EXPECT_EQ(counter->CorpusSize(), 1000);
    const auto rows = ReadAll(*counter);
    ASSERT_EQ(rows.size(), 3u);
    // The node row is wrapped, counts every item with a centre word and carries the engine's node frequency.
    const Row* node = FindMorph(rows, "<<n>>");
    ASSERT_TRUE(node);
    EXPECT_EQ(std::get<std::int32_t>(node->cells[0]), 10);
    EXPECT_EQ(std::get<std::int32_t>(node->cells[1]), 10);
    // The engine is asked for the plain value, the node's without its wrapping.
    ASSERT_EQ(source_.asked.size(), 3u);
    // The node is asked for first, by field name and value.
    EXPECT_EQ(source_.asked[0], (FrequencySource::Query{{"morph", "n"}}));

    // N = 1000, fn = 10, S = 2, fnc = 4, fc = 20: MI = log2(10), MI3 = log2(160), Dice = 8 / 30, and
    // Z = (4 - E) / sqrt(E (1 - 20/990)) with E = 400/990.
    const Row* w = FindMorph(rows, "w");
    ASSERT_TRUE(w);
    EXPECT_EQ(std::get<std::int32_t>(w->cells[0]), 4);
    EXPECT_EQ(std::get<std::int32_t>(w->cells[1]), 20);
    EXPECT_NEAR(std::get<double>(w->cells[2]), 3.321928094887362, 1e-12);
    EXPECT_NEAR(std::get<double>(w->cells[3]), 7.321928094887363, 1e-12);
    EXPECT_NEAR(std::get<double>(w->cells[4]), 0.26666666666666666, 1e-12);
    // The log-log score is MI times log2(fnc): 3.3219 * log2(4) = 6.6439.
    EXPECT_NEAR(std::get<double>(w->cells[5]), 6.643856189774724, 1e-12);
    EXPECT_NEAR(std::get<double>(w->cells[6]), 5.715235561704627, 1e-12);

    // A collocate the engine does not know gets infinite MI and MI3, and its Dice score is 2 fnc / fn.
    const Row* z = FindMorph(rows, "z");
    ASSERT_TRUE(z);
    EXPECT_TRUE(std::isinf(std::get<double>(z->cells[2])));
    EXPECT_TRUE(std::isinf(std::get<double>(z->cells[3])));
    // "z" stands once beside the node and the engine knows it 0 times: 2 * 1 / (10 + 0) = 0.2.
    EXPECT_DOUBLE_EQ(std::get<double>(z->cells[4]), 0.2);
    EXPECT_EQ(progress_.back(), "Counting frequency: 3 of 3 done.");
}

TEST_F(ScoresTest, AForeignItemOrNoCorpusStopsBeforeTheEngineIsAsked) {
    // The foreign item comes last, after ten that match, so checking only the first item would not
    // find it.
    items_.Add("w", "n", "w", engine::KwicTarget::Get(QStringLiteral("other")));
    auto counter = Run(&corpus_);
    EXPECT_TRUE(ReadAll(*counter).empty());
    EXPECT_TRUE(source_.asked.empty());
    ASSERT_EQ(messages_.size(), 1);
    EXPECT_EQ(messages_[0],
              "Selection contains unmatched corpus.  Check current corpus setting.\n  current corpus = c\n  "
              "KWIC data = other");
    // Both runs append to the same list, and the check below expects exactly one message from the
    // second.
    messages_.clear();
    counter = Run(nullptr);
    EXPECT_TRUE(ReadAll(*counter).empty());
    ASSERT_EQ(messages_.size(), 1);
    EXPECT_TRUE(messages_[0].endsWith("\n  current corpus = NULL\n  KWIC = c"));
}

TEST_F(ScoresTest, AnAnswerThatNeverComesLeavesCountsWithoutScores) {
    // Only the node's frequency is answered; the queries for the two collocates are not.
    source_.answerOnly = 1;
    const auto counter = Run(&corpus_);
    EXPECT_EQ(messages_, QStringList{"Command Execution Failed: Z"});
    const auto rows = ReadAll(*counter);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(std::get<std::int32_t>(rows[0].cells[1]), 10);  // answered
    // The table would give 20 for "w", but the answer broke off before it, so the cell stays 0.
    EXPECT_EQ(std::get<std::int32_t>(rows[1].cells[1]), 0);
    // Reading the score cell as std::int32_t is itself a check: std::get would throw if a double
    // had been stored there.
    EXPECT_EQ(std::get<std::int32_t>(rows[1].cells[2]), 0);  // no score computed
}

}  // namespace
}  // namespace zenko
