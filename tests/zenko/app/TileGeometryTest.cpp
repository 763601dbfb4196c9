#include <gtest/gtest.h>

#include "zenko/app/TileGeometry.h"

namespace zenko {
namespace {

const QRect kScreen(0, 0, 1280, 900);

bool Inside(const QList<QRect>& rects, const QRect& area) {
    for (const QRect& rect : rects) {
        if (!area.contains(rect)) return false;
    }
    return true;
}

TEST(TileGeometryTest, SmallWindowsShareTheAreaInAGrid) {
    const QList<QRect> rects = TileRects({QSize(100, 100), QSize(100, 100), QSize(100, 100), QSize(100, 100)}, kScreen);
    EXPECT_EQ(rects, (QList<QRect>{QRect(0, 0, 640, 450), QRect(640, 0, 640, 450), QRect(0, 450, 640, 450),
                                   QRect(640, 450, 640, 450)}));
    // Three windows: the last row's one takes the whole width.
    EXPECT_EQ(TileRects({QSize(10, 10), QSize(10, 10), QSize(10, 10)}, kScreen).last(), QRect(0, 450, 1280, 450));
}

// Worksheets are wider than half a 1280-pixel screen: they go one under another, never past the edge.
TEST(TileGeometryTest, WindowsWiderThanACellAreStackedInsideTheArea) {
    const QSize worksheet(700, 300);
    const QList<QRect> two = TileRects({worksheet, worksheet}, kScreen);
    EXPECT_EQ(two, (QList<QRect>{QRect(0, 0, 1280, 450), QRect(0, 450, 1280, 450)}));
    const QList<QRect> four = TileRects({worksheet, worksheet, worksheet, worksheet}, kScreen);
    EXPECT_TRUE(Inside(four, kScreen));
    // Cells lower than the minimum overlap, the last window still ending at the bottom.
    EXPECT_EQ(four.last(), QRect(0, 600, 1280, 300));
    EXPECT_TRUE(Inside(TileRects({QSize(100, 100), worksheet, QSize(1000, 100)}, QRect(20, 30, 1100, 700)),
                       QRect(20, 30, 1100, 700)));
}

TEST(TileGeometryTest, NoWindowsOrNoRoomGiveNothing) {
    EXPECT_TRUE(TileRects({}, kScreen).isEmpty());
    EXPECT_TRUE(TileRects({QSize(10, 10)}, QRect()).isEmpty());
}

}  // namespace
}  // namespace zenko
