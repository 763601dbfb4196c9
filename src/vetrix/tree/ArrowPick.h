#pragma once

#include <QPoint>

#include <memory>
#include <vector>

#include "vetrix/tree/IDepArrow.h"

namespace vetrix {

// The arrow under a point, and what of it lies there.
struct ArrowPick {
    int index = -1;
    IDepArrow::Hit hit = IDepArrow::Nothing;
};

// A label area belongs to its arrow alone. Anywhere else the arrows that the point hits may be several, since
// arrows into one head end on one point and run together before it: of those, the one whose line runs nearest to
// the point takes it, and of lines within half a pixel of each other, which look the same, the first in the list.
// Null entries are arrows not drawn.
ArrowPick PickArrow(const std::vector<std::unique_ptr<IDepArrow>>& arrows, QPoint point);

}  // namespace vetrix
