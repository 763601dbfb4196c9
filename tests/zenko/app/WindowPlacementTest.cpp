/*
 * Checks that FitOnScreen moves a stored rectangle into the room and shrinks only the sides that
 * are too long.
 */
#include <gtest/gtest.h>

#include "zenko/app/WindowPlacement.h"

namespace zenko {
namespace {

TEST(FitOnScreen, KeepsWhatFitsAndBringsTheRestInside) {
    // The room ends at 1600 and 1200, so 800 by 600 fits no further than 800, 600.
    const QRect room(0, 30, 1600, 1170);
    const struct {
        QRect stored;
        QRect fitted;
    } cases[] = {
        {{100, 100, 800, 600}, {100, 100, 800, 600}},  {{0, 0, 3200, 2400}, room},
        {{1200, 900, 800, 600}, {800, 600, 800, 600}}, {{-500, -40, 800, 600}, {0, 30, 800, 600}},
        {{1000, 200, 2000, 500}, {0, 200, 1600, 500}},
    };
    for (const auto& c : cases) EXPECT_EQ(FitOnScreen(c.stored, room), c.fitted) << c.stored.x() << "," << c.stored.y();
}

}  // namespace
}  // namespace zenko
