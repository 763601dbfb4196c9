#include "vetrix/tree/ArrowPick.h"

namespace vetrix {

ArrowPick PickArrow(const std::vector<std::unique_ptr<IDepArrow>>& arrows, QPoint point) {
    // Lines nearer than this to each other cannot be told apart on the screen.
    constexpr double kSame = 0.5;
    ArrowPick pick;
    double nearest = 0;
    int index = -1;
    for (const std::unique_ptr<IDepArrow>& arrow : arrows) {
        ++index;
        if (!arrow) continue;
        const IDepArrow::Hit hit = arrow->HitTest(point);
        if (hit == IDepArrow::Nothing) continue;
        if (hit == IDepArrow::Label) return {index, hit};
        const double distance = arrow->Distance(point);
        if (pick.index < 0 || distance < nearest - kSame) {
            nearest = distance;
            pick = {index, hit};
        }
    }
    return pick;
}

}  // namespace vetrix
