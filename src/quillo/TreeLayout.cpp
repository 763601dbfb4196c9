#include "quillo/TreeLayout.h"

#include <algorithm>
#include <limits>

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

    void Widen(int depth, int l, int r) {
        if (static_cast<int>(left.size()) <= depth) {
            left.resize(static_cast<std::size_t>(depth) + 1, std::numeric_limits<int>::max());
            right.resize(static_cast<std::size_t>(depth) + 1, std::numeric_limits<int>::min());
        }
        left[static_cast<std::size_t>(depth)] = std::min(left[static_cast<std::size_t>(depth)], l);
        right[static_cast<std::size_t>(depth)] = std::max(right[static_cast<std::size_t>(depth)], r);
    }
};

class Builder {
public:
    Builder(const TreeLayout::Params& params, const TreeLayout::WidthOf& width) : params_(params), width_(width) {}

    Subtree Lay(const WordNode& node) const {
        Subtree tree;
        const int width = std::max(TreeLayout::kBaseWidth, width_(node));
        tree.boxes.push_back({&node, -1, 0, 0, width});
        tree.Widen(0, -TreeLayout::kBaseWidth / 2, -TreeLayout::kBaseWidth / 2 + width);
        const auto n = static_cast<int>(node.children.size());
        if (n == 0) return tree;
        std::vector<Subtree> children;
        children.reserve(node.children.size());
        for (const WordNode& child : node.children) children.push_back(Lay(child));
        std::vector<int> offsets = Offsets(n);
        Separate(children, offsets);
        for (int i = 0; i < n; ++i)
            Attach(tree, children[static_cast<std::size_t>(i)], offsets[static_cast<std::size_t>(i)]);
        return tree;
    }

private:
    std::vector<int> Offsets(int n) const {
        const int spacing = TreeLayout::kBaseWidth + params_.HorizontalGap();
        std::vector<int> offsets;
        offsets.reserve(static_cast<std::size_t>(std::max(n, 0)));
        for (int i = 0; i < n; ++i) offsets.push_back(-(spacing * (n - 1)) / 2 + i * spacing);
        return offsets;
    }

    // Moves each child that would overlap those before it to the right, then centres the row again.
    void Separate(const std::vector<Subtree>& children, std::vector<int>& offsets) const {
        Subtree before;
        bool moved = false;
        for (std::size_t i = 0; i < children.size(); ++i) {
            const Subtree& child = children[i];
            const std::size_t shared = std::min(before.right.size(), child.left.size());
            bool overlaps = false;
            int shift = std::numeric_limits<int>::min();
            for (std::size_t d = 0; d < shared; ++d) {
                const int left = offsets[i] + child.left[d];
                overlaps = overlaps || before.right[d] > left;
                shift = std::max(shift, before.right[d] + params_.HorizontalGap() - left);
            }
            if (overlaps) {
                for (std::size_t j = i; j < offsets.size(); ++j) offsets[j] += shift;
                moved = true;
            }
            for (std::size_t d = 0; d < child.left.size(); ++d) {
                before.Widen(static_cast<int>(d), offsets[i] + child.left[d], offsets[i] + child.right[d]);
            }
        }
        if (!moved) return;
        const int middle = (offsets.front() + offsets.back()) / 2;
        for (int& offset : offsets) offset -= middle;
    }

    static void Attach(Subtree& tree, const Subtree& child, int offset) {
        const auto base = static_cast<int>(tree.boxes.size());
        for (const Subtree::Placed& box : child.boxes) {
            tree.boxes.push_back(
                {box.node, box.parent < 0 ? 0 : box.parent + base, box.x + offset, box.depth + 1, box.width});
        }
        for (std::size_t d = 0; d < child.left.size(); ++d) {
            tree.Widen(static_cast<int>(d) + 1, child.left[d] + offset, child.right[d] + offset);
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
        const QPoint centre(placed.x, placed.depth * rowStep);
        const QRect rect(centre.x() - kBaseWidth / 2, centre.y() - height / 2, placed.width, height);
        bounds = bounds.united(rect);
        layout.boxes.push_back({placed.node, placed.parent, centre, rect});
    }
    layout.bounds = bounds.adjusted(-kMargin, -kMargin, kMargin, kMargin);
    return layout;
}

}  // namespace quillo
