#pragma once

#include <QPoint>
#include <QRect>

#include <functional>
#include <vector>

#include "quillo/WordNode.h"

namespace quillo {

// Where the boxes of a word tree go, in pixels, with the root's centre at (0, 0). Children hang below their parent
// at a fixed spacing, centred under it; where that would lay one subtree over another, the later subtrees move
// right until they stand clear by the horizontal gap, and the row is centred again. A tree without overlaps keeps
// its places exactly.
struct TreeLayout {
    static constexpr int kBaseWidth = 100;
    static constexpr int kLineHeight = 14;
    static constexpr int kTextInset = 5;
    static constexpr int kMargin = 10;

    struct Params {
        double horizontal = 1.0;
        double vertical = 1.0;
        bool details = true;

        int BoxHeight() const { return details ? 7 * kLineHeight + 10 : kLineHeight + 10; }
        int HorizontalGap() const { return static_cast<int>(horizontal * 20); }
        int VerticalGap() const { return static_cast<int>(vertical * 50); }
    };

    struct Box {
        const WordNode* node = nullptr;
        int parent = -1;  // the index of the parent's box; -1 for the root
        QPoint centre;
        QRect rect;  // as drawn: the base width, or wider for a long text, extending to the right
    };

    // The width that a node's box is drawn with; at least kBaseWidth.
    using WidthOf = std::function<int(const WordNode&)>;

    static TreeLayout Make(const WordNode& root, const Params& params, const WidthOf& width);

    std::vector<Box> boxes;  // parents before their children
    QRect bounds;            // every box, and the margin around them
};

}  // namespace quillo
