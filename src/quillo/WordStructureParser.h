#pragma once

#include <optional>
#include <string_view>

#include "engine/text/Encoding.h"
#include "quillo/WordNode.h"

namespace quillo {

// Reads word structure lines: 'T', anything but a parenthesis, then a node "((seven values) child ...)", where
// each child is a node again. Whatever the bytes, it returns: a group that does not read keeps the values read
// before the fault, an item that never closes is left out (only the group is read as far as it goes), and nesting
// or breadth beyond what a window can draw is cut off.
class WordStructureParser {
public:
    static constexpr int kMaxDepth = 200;
    static constexpr int kMaxNodes = 10000;

    explicit WordStructureParser(engine::Encoding encoding) : encoding_(std::move(encoding)) {}

    // The tree of a line that begins with 'T' and holds a "("; nothing for any other line.
    std::optional<WordNode> ParseLine(std::string_view line) const;

private:
    class Pass;
    engine::Encoding encoding_;
};

}  // namespace quillo
