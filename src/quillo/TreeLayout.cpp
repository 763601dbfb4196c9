/*
 * Places a tree from the leaves up. Lay builds each child's subtree around its own root at x 0,
 * Offsets spreads the children evenly, Separate pushes apart those that collide, and Attach copies
 * them into the parent's subtree. Collisions are found from the outline, the leftmost and
 * rightmost edge at each depth, rather than box by box. Make then turns depths into rows and
 * pixels. The result points at the nodes given, so the tree must outlive it.
 */
#include "quillo/TreeLayout.h"

#include <algorithm>
#include <limits>

#include "platform/Positions.h"

namespace quillo {
namespace {

// A subtree laid out around its own root's centre: its boxes' left and right edges at each depth below it.
struct Subtree {
    struct Placed {
        const WordNode* node;
        int parent;  // within this subtree
        int x;
        int depth;
        int width;
    };
    std::vector<Placed> boxes;
    std::vector<int> left, right;

    void Widen(std::size_t depth, int l, int r) {
        // A new depth starts with reversed extremes, so that the first box sets both edges.
        if (left.size() <= depth) {
            left.resize(depth + 1, std::numeric_limits<int>::max());
            right.resize(depth + 1, std::numeric_limits<int>::min());
        }
        left[depth] = std::min(left[depth], l);
        right[depth] = std::max(right[depth], r);
    }
};

class Builder {
public:
    // Keeps references only, so both arguments must outlive the builder.
    Builder(const TreeLayout::Params& params, const TreeLayout::WidthOf& width) : params_(params), width_(width) {}

    Subtree Lay(const WordNode& node) const {
        Subtree tree;
        const int width = std::max(TreeLayout::kBaseWidth, width_(node));
        tree.boxes.push_back({&node, -1, 0, 0, width});
        // Extra width goes to the right alone: with a base width of 100 and a box of 130, the
        // edges are -50 and 80, and x stays the middle of the base width.
        tree.Widen(0, -TreeLayout::kBaseWidth / 2, -TreeLayout::kBaseWidth / 2 + width);
        if (node.children.empty()) return tree;
        std::vector<Subtree> children;
        children.reserve(node.children.size());
        for (const WordNode& child : node.children) children.push_back(Lay(child));
        std::vector<int> offsets = Offsets(children.size());
        Separate(children, offsets);
        for (std::size_t i = 0; i < children.size(); ++i) Attach(tree, children[i], offsets[i]);
        return tree;
    }

private:
    // `n` children one spacing apart, centred on their parent; n is at least 1.
    std::vector<int> Offsets(std::size_t n) const {
        const int spacing = TreeLayout::kBaseWidth + params_.HorizontalGap();
        std::vector<int> offsets;
        offsets.reserve(n);
        int offset = 0;
        for (std::size_t i = 0; i < n; ++i, offset += spacing) offsets.push_back(offset);
        // As far left of the parent as the last child is right, half the span cut toward zero.
        const int half = offsets.back() / 2;
        // With a spacing of 120, three children at 0, 120 and 240 move to -120, 0 and 120; a
        // single child stays at 0.
        for (int& placed : offsets) placed -= half;
        return offsets;
    }

    // Moves each child that would overlap those before it to the right, then centres the row again.
    void Separate(const std::vector<Subtree>& children, std::vector<int>& offsets) const {
        Subtree before;
        bool moved = false;
        for (std::size_t i = 0; i < children.size(); ++i) {
            const Subtree& child = children[i];
            // Only depths that both sides reach can collide. For the first child this is 0, so it
            // is never moved.
            const std::size_t shared = std::min(before.right.size(), child.left.size());
            bool overlaps = false;
            int shift = std::numeric_limits<int>::min();
            for (std::size_t d = 0; d < shared; ++d) {
                const int left = offsets[i] + child.left[d];
                overlaps = overlaps || before.right[d] > left;
                // The largest shift that any shared depth needs: with a right edge at 80, a gap of
                // 20 and a left edge at 70, it is 30. Edges that merely touch do not count as an
                // overlap.
                shift = std::max(shift, before.right[d] + params_.HorizontalGap() - left);
            }
            if (overlaps) {
                // Later siblings move along, which keeps their spacing to this child.
                for (std::size_t j = i; j < offsets.size(); ++j) offsets[j] += shift;
                moved = true;
            }
            // Added after the shift, so the next child is checked against the final place.
            for (std::size_t d = 0; d < child.left.size(); ++d) {
                before.Widen(d, offsets[i] + child.left[d], offsets[i] + child.right[d]);
            }
        }
        if (!moved) return;
        // Offsets of -60 and 90 have their middle at 15 and become -75 and 75.
        const int middle = (offsets.front() + offsets.back()) / 2;
        for (int& offset : offsets) offset -= middle;
    }

    static void Attach(Subtree& tree, const Subtree& child, int offset) {
        // Taken before anything is appended. With 4 boxes already there, a child's parent index 2
        // becomes 6, while the child's own root, marked -1, gets index 0, the root of this
        // subtree.
        const int base = platform::IntSize(tree.boxes);
        for (const Subtree::Placed& box : child.boxes) {
            tree.boxes.push_back(
                {box.node, box.parent < 0 ? 0 : box.parent + base, box.x + offset, box.depth + 1, box.width});
        }
        for (std::size_t d = 0; d < child.left.size(); ++d) {
            tree.Widen(d + 1, child.left[d] + offset, child.right[d] + offset);
        }
    }

    const TreeLayout::Params& params_;
    const TreeLayout::WidthOf& width_;
};

}  // namespace

TreeLayout TreeLayout::Make(const WordNode& root, const Params& params, const WidthOf& width) {
    const Subtree tree = Builder(params, width).Lay(root);
    const int height = params.BoxHeight();
    const int rowStep = height + params.VerticalGap();
    TreeLayout layout;
    layout.boxes.reserve(tree.boxes.size());
    QRect bounds;
    for (const Subtree::Placed& placed : tree.boxes) {
        // The root's centre is the origin, so boxes to its left have negative x. With a row step
        // of 130, depth 2 lies at y 260.
        const QPoint centre(placed.x, placed.depth * rowStep);
        const QRect rect(centre.x() - kBaseWidth / 2, centre.y() - height / 2, placed.width, height);
        // Uniting with the null rectangle at the start gives just the first box.
        bounds = bounds.united(rect);
        layout.boxes.push_back({placed.node, placed.parent, centre, rect});
    }
    layout.bounds = bounds.adjusted(-kMargin, -kMargin, kMargin, kMargin);
    return layout;
}

}  // namespace quillo
