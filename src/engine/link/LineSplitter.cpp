/*
 * Cuts blocks into lines without copying, except for a line begun in an earlier block, which is
 * joined first.
 */
#include "engine/link/LineSplitter.h"

#include <string_view>

namespace engine {

std::span<const std::string_view> LineSplitter::Split(std::string_view block) {
    lines_.clear();
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = block.find('\n', start);
        if (end == std::string_view::npos) break;
        if (start == 0 && !rest_.empty()) {
            // joined_ owns the bytes behind the returned view, so rest_ is free to take this
            // block's tail below.
            joined_.swap(rest_);
            rest_.clear();
            joined_.append(block.data(), end);
            lines_.emplace_back(joined_);
        } else {
            lines_.push_back(block.substr(start, end - start));
        }
        start = end + 1;
    }
    rest_.append(block.data() + start, block.size() - start);
    return lines_;
}

}  // namespace engine
