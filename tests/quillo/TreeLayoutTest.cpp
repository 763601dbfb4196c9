/*
 * Checks where TreeLayout puts the boxes of a word tree. Each test builds a bare tree, passes it
 * to TreeLayout::Make with the two gap factors, the details switch and a function that gives a
 * node's width, and compares the boxes and bounds in numbers. The root is box 0, centred on the
 * origin at base width, and every other box names its parent by index.
 */
#include <gtest/gtest.h>

#include "quillo/TreeLayout.h"

namespace quillo {
namespace {

// The words stay empty, since here only the shape of the tree and the width function decide the
// layout.
WordNode Node(std::vector<WordNode> children = {}) {
    return {engine::KwicProperty(), std::move(children)};
}

// A constant width keeps the expected numbers independent of any font.
int BaseWidth(const WordNode&) {
    return TreeLayout::kBaseWidth;
}

// The centres come in the order of the boxes, so the comparisons also fix the order of siblings.
std::vector<int> ChildCentres(const TreeLayout& layout, int parent) {
    std::vector<int> xs;
    for (const TreeLayout::Box& box : layout.boxes) {
        if (box.parent == parent) xs.push_back(box.centre.x());
    }
    return xs;
}

TEST(TreeLayoutTest, ChildrenHangAtTheGivenSpacingWithTheMargin) {
    const WordNode root = Node({Node(), Node(), Node()});
    const TreeLayout layout = TreeLayout::Make(root, {1.0, 1.0, false}, BaseWidth);
    ASSERT_EQ(layout.boxes.size(), 4u);
    // Centres are 120 apart, a width of 100 and a gap of 20, and the rows are 74 apart, 24 and 50.
    // With a margin of 10 the bounds start at -120 - 50 - 10 = -180 and are 360 wide.
    EXPECT_EQ(ChildCentres(layout, 0), (std::vector<int>{-120, 0, 120}));
    EXPECT_EQ(layout.boxes[1].centre.y(), 74);
    EXPECT_EQ(layout.bounds, QRect(QPoint(-180, -22), QSize(360, 118)));
    EXPECT_EQ(layout.boxes[0].rect, QRect(-50, -12, 100, 24));

    // With details every box is seven lines high, and the children move down with it.
    const TreeLayout detailed = TreeLayout::Make(root, {}, BaseWidth);
    EXPECT_EQ(detailed.boxes[1].centre.y(), 108 + 50);
    EXPECT_EQ(detailed.boxes[1].rect.height(), 108);
}

TEST(TreeLayoutTest, TheFactorsScaleTheGaps) {
    const WordNode root = Node({Node(), Node()});
    struct Case {
        double horizontal, vertical;
        int right, y;
    };
    // The factors apply to gaps of 20 and 50. A horizontal 5.0 gives a gap of 100, so two centres
    // lie 200 apart, at -100 and 100. A vertical 0.01 leaves no whole pixel, so the row moves down
    // by the box height of 24 alone.
    for (const Case c :
         {Case{0.01, 1.0, 50, 74}, Case{5.0, 1.0, 100, 74}, Case{1.0, 0.01, 60, 24}, Case{1.0, 5.0, 60, 274}}) {
        const TreeLayout layout = TreeLayout::Make(root, {c.horizontal, c.vertical, false}, BaseWidth);
        EXPECT_EQ(ChildCentres(layout, 0), (std::vector<int>{-c.right, c.right})) << c.horizontal;
        EXPECT_EQ(layout.boxes[1].centre.y(), c.y) << c.vertical;
    }
    // At 0.01 the gap is 0: neighbours touch and nothing moves them.
    const TreeLayout touching = TreeLayout::Make(root, {0.01, 1.0, false}, BaseWidth);
    // QRect::right() is the last column inside the box, hence the 1.
    EXPECT_EQ(touching.boxes[1].rect.right() + 1, touching.boxes[2].rect.left());
}

TEST(TreeLayoutTest, OverlappingSubtreesMoveApartAndTheRowIsCentredAgain) {
    // Each child has two children: at the fixed spacing the inner grandchildren would lie on each other.
    const WordNode root = Node({Node({Node(), Node()}), Node({Node(), Node()})});
    const TreeLayout layout = TreeLayout::Make(root, {1.0, 1.0, false}, BaseWidth);
    const std::vector<int> children = ChildCentres(layout, 0);
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0], -children[1]);
    // At -60 and 60 both inner grandchildren would be centred on 0. Their parents have to move out
    // to -120 and 120, which puts those two at -60 and 60 with the gap of 20 between them.
    EXPECT_GT(children[1], 60);
    std::vector<QRect> bottom;
    for (const TreeLayout::Box& box : layout.boxes) {
        if (box.centre.y() == 148) bottom.push_back(box.rect);
    }
    ASSERT_EQ(bottom.size(), 4u);
    for (std::size_t i = 0; i + 1 < bottom.size(); ++i) {
        EXPECT_FALSE(bottom[i].intersects(bottom[i + 1])) << i;
        EXPECT_EQ(bottom[i + 1].left() - bottom[i].right() - 1, 20) << i;  // apart by the gap
    }
    // The grandchildren keep their places under their own parents.
    EXPECT_EQ(ChildCentres(layout, 1), (std::vector<int>{children[0] - 60, children[0] + 60}));
}

TEST(TreeLayoutTest, AWideBoxPushesItsNeighbourAndWidensTheExtent) {
    const WordNode root = Node({Node(), Node()});
    // The node is recognised by its address, so Make has to call the width function with the nodes
    // of this very tree, not with copies.
    const WordNode* wide = &root.children[0];
    const auto width = [wide](const WordNode& node) { return &node == wide ? 250 : TreeLayout::kBaseWidth; };
    const TreeLayout layout = TreeLayout::Make(root, {1.0, 1.0, false}, width);
    EXPECT_EQ(layout.boxes[1].rect.width(), 250);
    EXPECT_FALSE(layout.boxes[1].rect.intersects(layout.boxes[2].rect));
    EXPECT_GE(layout.bounds.right(), layout.boxes[2].rect.right() + 10);
    // A wide root overlaps nothing, so the children keep their places; the extent still covers it.
    const auto wideRoot = [&root](const WordNode& node) { return &node == &root ? 400 : TreeLayout::kBaseWidth; };
    const TreeLayout rootWide = TreeLayout::Make(root, {1.0, 1.0, false}, wideRoot);
    EXPECT_EQ(ChildCentres(rootWide, 0), (std::vector<int>{-60, 60}));
    // A wider root keeps its left edge at -50 and grows to the right: its last column is 349, and
    // the margin makes 359.
    EXPECT_EQ(rootWide.bounds.right(), -50 + 400 - 1 + 10);
}

}  // namespace
}  // namespace quillo
