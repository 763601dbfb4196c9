#pragma once

#include <QFont>
#include <QSize>

#include "quillo/TreeLayout.h"

class QPainter;

namespace quillo {

// Lays out and paints a word tree as boxes joined by lines: each box holds the word's seven values, one a line,
// or with the details off its surface alone. The factors and the details flag are the command bar's; a new
// drawer starts at 1.0, 1.0 and details on.
class TreeDraw {
public:
    TreeDraw();

    void SetHorizontalFactor(double factor) { params_.horizontal = factor; }
    void SetVerticalFactor(double factor) { params_.vertical = factor; }
    void SetDetails(bool details) { params_.details = details; }
    const TreeLayout::Params& Params() const { return params_; }

    // Lays the tree out anew; the extent is that of the last layout.
    const TreeLayout& Layout(const WordNode& root);
    QSize GetExtent() const { return layout_.bounds.size(); }
    // Paints the last layout with its top-left corner at (0, 0), only the boxes within `exposed` (in those
    // coordinates), or all of them for an empty one.
    void Draw(QPainter& painter, const QRect& exposed = {}) const;

private:
    int BoxWidth(const WordNode& node) const;
    QStringList Lines(const WordNode& node) const;

    QFont font_;
    TreeLayout::Params params_;
    TreeLayout layout_;
};

}  // namespace quillo
