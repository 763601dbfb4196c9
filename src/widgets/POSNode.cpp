#include "widgets/POSNode.h"

namespace widgets {

POSNode POSNode::Parse(const QStringList& lines) {
    POSNode root;
    // The path from the root to the node read last; a child is added only to its last node, so the pointers stay
    // valid while it is added to.
    std::vector<POSNode*> stack{&root};
    int previous = -1;
    for (const QString& line : lines) {
        int level = 0;
        while (level < line.size() && line[level] == u',') ++level;
        const std::size_t pops = level > previous ? 0 : static_cast<std::size_t>(previous - level + 1);
        stack.resize(std::max<std::size_t>(1, stack.size() - std::min(pops, stack.size())));
        POSNode& parent = *stack.back();
        parent.children.push_back(POSNode{line.mid(level), {}});
        stack.push_back(&parent.children.back());
        previous = level;
    }
    return root;
}

}  // namespace widgets
