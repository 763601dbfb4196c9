/*
 * Fits a rectangle into the room by shrinking it first and then moving it.
 */
#include "zenko/app/WindowPlacement.h"

#include <algorithm>

namespace zenko {

QRect FitOnScreen(QRect stored, const QRect& room) {
    // The size must be bounded before the moves: std::clamp needs its lower bound not to exceed
    // the upper, which holds only once the rectangle is no larger than the room.
    stored.setSize(stored.size().boundedTo(room.size()));
    stored.moveLeft(std::clamp(stored.left(), room.left(), room.left() + room.width() - stored.width()));
    stored.moveTop(std::clamp(stored.top(), room.top(), room.top() + room.height() - stored.height()));
    return stored;
}

}  // namespace zenko
