#pragma once

#include "zenko/conditions/CTriangleButton.h"

namespace zenko {

// The triangle over a tag column that makes that column the centre of the search.
class CCenterizeButton : public CTriangleButton {
public:
    CCenterizeButton(widgets::CPropertyBox* box, QWidget* parent)
        : CTriangleButton(box, QStringLiteral("Centerize"), QColor(178, 34, 34), QColor(178, 34, 34), parent) {}
};

}  // namespace zenko
