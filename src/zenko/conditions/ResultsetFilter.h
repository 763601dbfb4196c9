#pragma once

#include <string>
#include <string_view>

namespace zenko {

// A plain value, the text form of every query's result-set filter.
struct ResultsetFilter {
    int maximumCount = 0, from = 0, to = 0, mode = 0;
    bool autoIncrement = false;
    std::string ToText() const;  // "B0:0", "E25", "R10", "0"
    static ResultsetFilter FromText(std::string_view text);
};

}  // namespace zenko
