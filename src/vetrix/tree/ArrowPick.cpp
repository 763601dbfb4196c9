#include "vetrix/tree/ArrowPick.h"

namespace vetrix {

ArrowPick PickArrow(const std::vector<std::unique_ptr<IDepArrow>>& arrows, QPoint point) {
    // Lines nearer than this to each other cannot be told apart on the screen.
    constexpr double kSame = 0.5;
    ArrowPick pick;
    double nearest = 0;
    for (std::size_t i = 0; i < arrows.size(); ++i) {
        if (!arrows[i]) continue;
        const IDepArrow::Hit hit = arrows[i]->HitTest(point);
        if (hit == IDepArrow::Nothing) continue;
        if (hit == IDepArrow::Label) return {static_cast<int>(i), hit};
        const double distance = arrows[i]->Distance(point);
        if (pick.index < 0 || distance < nearest - kSame) {
            nearest = distance;
            pick = {static_cast<int>(i), hit};
        }
    }
    return pick;
}

}  // namespace vetrix
