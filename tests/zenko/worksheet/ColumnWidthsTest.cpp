/*
 * Checks how spare client width goes to the context columns and how AdjustWidthsLeft collapses
 * them.
 */
#include <gtest/gtest.h>

#include "zenko/worksheet/ColumnWidths.h"

namespace zenko {
namespace {

TEST(ColumnWidths, AutoAdjustSharesTheRoomAndGivesAHiddenCentreTenPixels) {
    struct Case {
        ColumnWidths widths;
        int client;
        ColumnWidths expected;
    };
    // In the first row the other columns take 50 + 20 + 70 + 60 = 200 of 800, so each context gets
    // 300.
    const Case cases[] = {
        {{50, 20, 0, 70, 0, 200, 60, 200, 0}, 800, {50, 20, 0, 70, 0, 300, 60, 300, 0}},
        {{50, 20, 0, 70, 0, 200, 0, 200, 0}, 800, {50, 20, 0, 70, 0, 320, 10, 320, 0}},
        // No room left: the contexts keep their widths.
        {{50, 20, 0, 70, 0, 200, 60, 200, 0}, 100, {50, 20, 0, 70, 0, 200, 60, 200, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(AutoAdjustWidths(c.widths, c.client), c.expected);
    EXPECT_EQ(AdjustWidthsLeft({50, 20, 0, 70, 0, 200, 60, 200, 0}), (ColumnWidths{50, 20, 0, 70, 0, 0, 0, 460, 0}));
}

}  // namespace
}  // namespace zenko
