/*
 * Splits the area into a grid that starts out about as many columns wide as it has rows, then
 * gives each window its cell, in the order of the minimums, enlarged to the window's minimum where
 * the cell is smaller.
 */
#include "zenko/app/TileGeometry.h"

#include <algorithm>
#include <cmath>

#include "platform/Positions.h"

namespace zenko {
namespace {

// Moves the span [start, start + length) back inside [low, high), keeping its start at low when it cannot fit.
int Inside(int start, int length, int low, int high) {
    // The outer max decides when the span is too long, because high - length then falls below low.
    // Inside(80, 40, 0, 100) gives 60.
    return std::max(low, std::min(start, high - length));
}

}  // namespace

QList<QRect> TileRects(const QList<QSize>& minimums, const QRect& area) {
    const int count = platform::IntSize(minimums);
    if (count == 0 || area.isEmpty()) return {};
    int widest = 0;
    for (const QSize& minimum : minimums) widest = std::max(widest, minimum.width());
    // Five windows start with 3 columns. In an area 1000 wide with a widest minimum of 400, 1000 /
    // 3 = 333 is too narrow, so 2 columns remain and the rows become 3.
    int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    while (columns > 1 && area.width() / columns < widest) --columns;
    const int rows = (count + columns - 1) / columns;
    QList<QRect> rects;
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        // The last row's windows share its whole width.
        const int inRow = row == rows - 1 ? count - row * columns : columns;
        const int column = i % columns;
        // Multiplying before dividing makes one cell's right edge the next one's left edge, so
        // rounding leaves no gaps: a width of 100 in three gives edges at 0, 33, 66 and 100.
        const int left = area.left() + area.width() * column / inRow;
        const int right = area.left() + area.width() * (column + 1) / inRow;
        const int top = area.top() + area.height() * row / rows;
        const int bottom = area.top() + area.height() * (row + 1) / rows;
        const int width = std::max(right - left, minimums[i].width());
        const int height = std::max(bottom - top, minimums[i].height());
        rects << QRect(Inside(left, width, area.left(), area.left() + area.width()),
                       Inside(top, height, area.top(), area.top() + area.height()), width, height);
    }
    return rects;
}

}  // namespace zenko
