#pragma once

#include <QRect>

#include <vector>

#include "vetrix/tree/TreeMode.h"

namespace vetrix {

// Where the boxes of a tree go, in client pixels, for a zoom and a display mode. The caller measures each word at
// zoom 1 (its text's width plus 4, and its font's height plus 4); everything else follows from those numbers.
class TreeLayout {
public:
    struct Box {
        QRect frame;               // the phrase box
        QRect button;              // its join button, beside it, bottom-aligned
        std::vector<QRect> words;  // relative to the frame
        QRect Rect() const { return frame.united(button); }
    };

    // One list of word widths per phrase, the final phrase (no words) included. `number` is the size that the widest
    // phrase number takes when painted (its width, and its font's ascent); the boxes leave room for it, left of each
    // box in a row and above each box on a staircase, so that no number is cut off by the window's edge or hidden
    // under a join button.
    static TreeLayout Compute(const std::vector<std::vector<int>>& wordWidths, int wordHeight, double zoom,
                              TreeMode mode, QSize number = {});

    // Room kept between a phrase number and the window's edge or the join button before it.
    static constexpr int kNumberMargin = 3;

    const std::vector<Box>& Boxes() const { return boxes_; }
    // The box at a 0-based position that the windows hold as an int.
    const Box& At(int box) const { return boxes_.at(static_cast<std::size_t>(box)); }
    QRect Extent() const { return extent_; }
    // In horizontal mode the row moves so that its top stands 100 pixels above `bottom`; returns the offset.
    int AlignToBottom(int bottom);
    // The box (0-based) whose frame holds the point, if any.
    int BoxAt(QPoint point) const;
    // The word (0-based) left of a gap holding `x` (relative to the frame), or -1: between a word's right edge minus
    // 3 and the next word's left edge plus 3, exclusive.
    int GapAt(int box, int x) const;
    int WordAt(int box, QPoint point) const;

private:
    static Box Arrange(const std::vector<int>& widths, int wordHeight, double zoom);
    static int ClearOfAbove(const Box& above, int top, QSize number);

    std::vector<Box> boxes_;
    QRect extent_;
    TreeMode mode_ = TreeMode::Horizontal;
};

// Truncates as the drawing does: every length is in pixels at zoom 1, multiplied and cut to an integer.
inline int Zoomed(double length, double zoom) {
    return static_cast<int>(length * zoom);
}

}  // namespace vetrix
