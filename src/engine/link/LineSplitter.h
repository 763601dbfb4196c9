#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Cuts blocks of output into lines at each line feed. A line that runs over several blocks is kept until its end
// arrives; a carriage return before the line feed stays part of the line.
class LineSplitter {
public:
    // The lines that this block completes, in order. They point into the block and into the splitter, so they are
    // valid until the next call or until the block goes.
    std::span<const std::string_view> Split(std::string_view block);
    // The bytes after the last line feed so far.
    std::string_view Rest() const { return rest_; }
    void Clear() { rest_.clear(); }

private:
    std::string rest_;
    std::string joined_;
    std::vector<std::string_view> lines_;
};

}  // namespace engine
