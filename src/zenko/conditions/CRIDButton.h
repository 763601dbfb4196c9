#pragma once

#include "zenko/conditions/CTriangleButton.h"

namespace zenko {

// The triangle over a tag column that switches the column's box between matching the record id and ignoring it.
class CRIDButton : public CTriangleButton {
public:
    CRIDButton(widgets::CPropertyBox* box, QWidget* parent)
        : CTriangleButton(box, QStringLiteral("RID"), Qt::black, QColor(32, 178, 170), parent) {}
};

}  // namespace zenko
