#include "vetrix/tree/TreeLayout.h"

#include <algorithm>

#include "platform/Positions.h"

namespace vetrix {

TreeLayout::Box TreeLayout::Arrange(const std::vector<int>& widths, int wordHeight, double zoom) {
    Box box;
    const int gap = 2 * Zoomed(3, zoom);
    const int top = Zoomed(4, zoom);
    const int wordHigh = Zoomed(wordHeight, zoom);
    int x = gap;
    int height = Zoomed(20, zoom);
    for (const int width : widths) {
        const int wide = Zoomed(width, zoom);
        box.words.emplace_back(x, top, wide, wordHigh);
        x += wide + gap;
        if (wordHigh + 2 * top >= height) height = wordHigh + 2 * top;
    }
    box.frame = QRect(0, 0, std::max(x, Zoomed(20, zoom)), height);
    return box;
}

// The join button keeps its size at every zoom, so at a small zoom the step of a staircase is narrower than the
// box before and its button, and the number above a box's left corner would lie under them. The box then moves
// right until its number clears that box and its button. Returns the least left edge for the box.
int TreeLayout::ClearOfAbove(const Box& above, int top, QSize number) {
    const QRect before = above.Rect();
    if (top - 2 - number.height() > before.bottom()) return 0;
    return before.right() + 1 + kNumberMargin;
}

TreeLayout TreeLayout::Compute(const std::vector<std::vector<int>>& wordWidths, int wordHeight, double zoom,
                               TreeMode mode, QSize number) {
    TreeLayout layout;
    layout.mode_ = mode;
    // A number stands 2 pixels off its box: left of it in a row, above it on a staircase.
    const int numberRoom = (mode == TreeMode::Diagonal ? number.height() : number.width()) + 2 + kNumberMargin;
    const int rowGap = std::max(10, number.width() + 2 + kNumberMargin);
    int x = Zoomed(10, zoom);
    int y = Zoomed(10, zoom);
    if (mode == TreeMode::Diagonal) {
        y = std::max(y, numberRoom);
    } else {
        x = std::max(x, numberRoom);
    }
    int dx = Zoomed(50, zoom);
    const int dy = mode == TreeMode::Diagonal ? Zoomed(40, zoom) : 0;
    for (const std::vector<int>& widths : wordWidths) {
        Box box = Arrange(widths, wordHeight, zoom);
        if (mode == TreeMode::Diagonal && !layout.boxes_.empty())
            x = std::max(x, ClearOfAbove(layout.boxes_.back(), y, number));
        box.frame.moveTo(x, y);
        box.button = QRect(box.frame.right() + 1 + 3, box.frame.bottom() + 1 - 14, 14, 14);
        layout.extent_ = layout.extent_.united(box.Rect());
        if (mode != TreeMode::Diagonal) dx = box.Rect().width() + rowGap;
        x += dx;
        y += dy;
        layout.boxes_.push_back(std::move(box));
    }
    return layout;
}

int TreeLayout::AlignToBottom(int bottom) {
    if (mode_ == TreeMode::Diagonal || boxes_.empty()) return 0;
    const int delta = bottom - boxes_.front().frame.top() - 100;
    extent_ = QRect();
    for (Box& box : boxes_) {
        box.frame.translate(0, delta);
        box.button.translate(0, delta);
        extent_ = extent_.united(box.Rect());
    }
    return delta;
}

int TreeLayout::BoxAt(QPoint point) const {
    return platform::IntFind(boxes_, [&](const Box& box) { return box.frame.contains(point); });
}

int TreeLayout::GapAt(int box, int x) const {
    const std::vector<QRect>& words = At(box).words;
    return platform::IntPosition(words, std::ranges::adjacent_find(words, [&](const QRect& left, const QRect& right) {
                                     return x > left.right() + 1 - 3 && x < right.left() + 3;
                                 }));
}

int TreeLayout::WordAt(int box, QPoint point) const {
    const Box& at = At(box);
    const QPoint inside = point - at.frame.topLeft();
    return platform::IntFind(at.words, [&](const QRect& word) { return word.contains(inside); });
}

}  // namespace vetrix
