#pragma once

#include <QList>
#include <QRect>
#include <QSize>

namespace zenko {

// Places windows side by side in the area, in rows, for Tile. A window keeps at least its minimum size; the columns
// are as many as the widest minimum leaves room for, and a window that is still too large for its cell is moved
// back inside the area, overlapping its neighbour rather than standing off the edge.
QList<QRect> TileRects(const QList<QSize>& minimums, const QRect& area);

}  // namespace zenko
