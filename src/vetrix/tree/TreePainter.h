#pragma once

#include <QColor>
#include <QFont>

#include <memory>
#include <vector>

#include "vetrix/tree/IDepArrow.h"
#include "vetrix/tree/StructureModel.h"
#include "vetrix/tree/TreeLayout.h"

class QPainter;

namespace vetrix {

// Draws a laid-out tree: background, phrase numbers, boxes with their words, and the arrows, the current one on
// top. The same drawing goes to the screen and to the clipboard's pictures.
struct TreePainter {
    const StructureModel& model;
    const TreeLayout& layout;
    std::vector<std::unique_ptr<IDepArrow>>& arrows;
    const std::vector<QString>& labels;  // each arrow's label as text
    QFont wordFont;
    QFont numberFont;
    double zoom = 1.0;
    TreeMode mode = TreeMode::Horizontal;
    int current = -1;
    int dropBox = -1;
    bool dragging = false;

    static constexpr QColor kBackground{245, 245, 220};

    void Paint(QPainter& painter, const QRect& area) const;
    // Where a box's number is painted: above the left corner of a staircase's box, left of a row's box; as high as
    // the number font's ascent, since digits have no descenders.
    QRect NumberRect(std::size_t box) const;
    // What TreeLayout::Compute needs to keep room for the widest of `count` numbers.
    static QSize NumberSize(const QFont& font, std::size_t count);

private:
    void PaintBox(QPainter& painter, std::size_t box) const;
    void PaintWord(QPainter& painter, const engine::KwicProperty& word, const QRect& rect) const;
};

}  // namespace vetrix
