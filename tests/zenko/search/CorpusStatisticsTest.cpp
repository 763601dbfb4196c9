/*
 * Feeds CorpusStatistics the sizes, hit counts and retrieved counts of a search and reads the
 * table back as text. Calls fill the current corpus row until NextCorpusRow moves on, and the last
 * row sums the corpora.
 */
#include <gtest/gtest.h>

#include "platform/Positions.h"
#include "zenko/search/CorpusStatistics.h"

namespace zenko {
namespace {

QString Cell(const CorpusStatistics& statistics, int row, int column) {
    return statistics.Rows().at(platform::ToIndex(row)).at(platform::ToIndex(column));
}

TEST(CorpusStatistics, TwoCorporaFillTheirOwnRowsAndTheTotalIsTheirSum) {
    CorpusStatistics statistics;
    statistics.Reset({"a", "b"});
    ASSERT_EQ(statistics.Rows().size(), 3u);
    EXPECT_EQ(Cell(statistics, 2, 0), "TOTAL");
    EXPECT_EQ(Cell(statistics, 0, 4), "------%");

    statistics.SetCorpusSize(1000, 900);
    statistics.SetHitCount(3);
    const char* expected[][2] = {{"1", "33%"}, {"2", "66%"}, {"3", "100%"}};
    for (const auto& [count, percent] : expected) {
        statistics.AddRetrieved(1);
        EXPECT_EQ(Cell(statistics, 0, 5), count);
        // Percentages are cut, not rounded: 2 of 3 is 66%. They are padded to four characters, so
        // 33% gets a leading space.
        EXPECT_EQ(Cell(statistics, 0, 6), QString(percent).rightJustified(4));
    }
    // The rate is taken over the first size: 3 of 1000, not of 900.
    EXPECT_EQ(Cell(statistics, 0, 4), "0.300%");
    // Returns the row just finished; the calls below fill row 1.
    EXPECT_EQ(statistics.NextCorpusRow(), 0);

    statistics.SetCorpusSize(500, 10);
    statistics.SetHitCount(1000);
    for (int i = 0; i < 7; ++i) statistics.AddRetrieved(1);
    EXPECT_EQ(Cell(statistics, 1, 5), "7");  // the count is exact even while the percentage stays at 0
    EXPECT_EQ(Cell(statistics, 1, 6), "  0%");
    EXPECT_EQ(Cell(statistics, 2, 1), "1500");
    EXPECT_EQ(Cell(statistics, 2, 3), "1003");
    EXPECT_EQ(Cell(statistics, 2, 5), "10");
}

TEST(CorpusStatistics, NoWordsAndNoHitsDivideByNothing) {
    CorpusStatistics statistics;
    statistics.Reset({"empty"});
    statistics.SetCorpusSize(0, 0);
    statistics.SetHitCount(0);
    EXPECT_EQ(Cell(statistics, 0, 4), "------%");
    EXPECT_EQ(Cell(statistics, 0, 5), "---");
    EXPECT_EQ(Cell(statistics, 1, 6), "--%");
    // Still row 0: with a known size, no hits give a real 0.000% instead of the dashes.
    statistics.SetCorpusSize(1000, 900);
    statistics.SetHitCount(0);
    EXPECT_EQ(Cell(statistics, 0, 4), "0.000%");
    // Replies past the last corpus have no row to land in.
    statistics.NextCorpusRow();
    statistics.SetHitCount(5);
    statistics.AddRetrieved(5);
    // With one corpus, row 1 is the total, so hits counted past the end would show here as 5.
    EXPECT_EQ(Cell(statistics, 1, 3), "0");
}

}  // namespace
}  // namespace zenko
