/*
 * Checks the conversions between int and container sizes or indexes, and the helpers that find,
 * test and reach positions in a container. A search without a match gives -1 and a failed test
 * gives false, while a value out of range throws std::out_of_range.
 */
#include <QString>

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "platform/Positions.h"

namespace platform {
namespace {

// A value that does not fit on the other side is refused rather than wrapped, in every build.
TEST(PositionsTest, CrossesBetweenIntsAndIndexesOnlyWhatFits) {
    EXPECT_EQ(ToInt(std::size_t{0}), 0);
    EXPECT_EQ(ToInt(std::size_t{INT_MAX}), INT_MAX);
    // The sum is formed in the wider type, so the first value beyond int is reached without
    // overflow.
    EXPECT_THROW(ToInt(std::size_t{INT_MAX} + 1), std::out_of_range);
    EXPECT_THROW(ToInt(SIZE_MAX), std::out_of_range);
    EXPECT_EQ(ToInt(qsizetype{-1}), -1);
    EXPECT_THROW(ToInt(qsizetype{INT_MIN} - 1), std::out_of_range);

    EXPECT_EQ(ToIndex(0), 0u);
    EXPECT_EQ(ToIndex(INT_MAX), std::size_t{INT_MAX});
    EXPECT_EQ(ToIndex(qsizetype{1} << 40), std::size_t{1} << 40);
    EXPECT_THROW(ToIndex(-1), std::out_of_range);
    EXPECT_THROW(ToIndex(qsizetype{-1}), std::out_of_range);
    EXPECT_THROW(ToIndex(std::int64_t{INT64_MIN}), std::out_of_range);
}

TEST(PositionsTest, SizesAndPositionsOfStandardAndQtContainers) {
    const std::vector<int> three{1, 2, 3};
    EXPECT_EQ(IntSize(three), 3);
    // A QString counts UTF-16 units, here two, not the six bytes of the UTF-8 form.
    EXPECT_EQ(IntSize(QString(QStringLiteral("四五"))), 2);
    EXPECT_EQ(IntSize(std::vector<int>{}), 0);
    EXPECT_EQ(IntPosition(three, three.begin() + 2), 2);
    EXPECT_EQ(IntPosition(three, three.end()), -1);
    EXPECT_EQ(IntFind(three, [](int n) { return n > 1; }), 1);
    EXPECT_EQ(IntFind(three, [](int n) { return n > 3; }), -1);
}

TEST(PositionsTest, HoldsIndexIsFalseBelowZeroAndFromTheSizeOn) {
    const std::vector<int> three{1, 2, 3};
    for (const auto& [n, held] : {std::pair{-1, false}, {0, true}, {2, true}, {3, false}, {INT_MAX, false}}) {
        EXPECT_EQ(HoldsIndex(three, n), held) << n;
    }
    EXPECT_FALSE(HoldsIndex(std::vector<int>{}, 0));
}

TEST(PositionsTest, IteratorAtReachesEveryElementAndTheEndButNotBeyond) {
    std::vector<int> row{10, 20, 30};
    EXPECT_EQ(*IteratorAt(row, 0), 10);
    EXPECT_EQ(*IteratorAt(row, 2), 30);
    // The position just past the last element is allowed, as insert() needs it; one further
    // throws.
    EXPECT_EQ(IteratorAt(row, 3), row.end());
    EXPECT_THROW(IteratorAt(row, 4), std::out_of_range);
    // The row becomes 10, 15, 20, 30, and then position 3 takes out the 30. The iterator is
    // fetched anew because insert() may invalidate older ones.
    row.insert(IteratorAt(row, 1), 15);
    row.erase(IteratorAt(row, 3));
    EXPECT_EQ(row, (std::vector<int>{10, 15, 20}));
    std::vector<int> empty;
    EXPECT_EQ(IteratorAt(empty, 0), empty.end());
}

}  // namespace
}  // namespace platform
