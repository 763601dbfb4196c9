#pragma once

#include <QRect>

namespace zenko {

// The stored place of the main window, moved and shrunk as little as needed to lie within the screen's room. A
// place kept on a larger screen, or at a smaller scale, would otherwise hang past the screen's edges.
QRect FitOnScreen(QRect stored, const QRect& room);

}  // namespace zenko
