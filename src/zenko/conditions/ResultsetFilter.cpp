/*
 * Converts a result-set filter to its compact text, a mode letter and up to three numbers, and
 * back. Reading stops at the first number it cannot take and leaves that field and the later ones
 * at 0.
 */
#include "zenko/conditions/ResultsetFilter.h"

#include <charconv>

namespace zenko {
namespace {

// A signed decimal at the start of `text`, which it then leaves behind, as a stream's extraction reads it.
bool TakeNumber(std::string_view& text, int& number) {
    std::size_t start = 0;
    // from_chars accepts "-" but not "+", so a plus sign is skipped by hand; "+-5" keeps its plus
    // and fails.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') start = 1;
    const auto [next, error] = std::from_chars(text.data() + start, text.data() + text.size(), number);
    if (error != std::errc()) return false;
    text = std::string_view(next, text.data() + text.size());
    return true;
}

}  // namespace

std::string ResultsetFilter::ToText() const {
    if (maximumCount < 0) return "0";
    switch (mode) {
        case FromBeginning: {
            std::string text = "B" + std::to_string(maximumCount) + ":" + std::to_string(from);
            // The end is written only for a real range: count 10 with 5 and 20 gives "B10:5:20",
            // with 5 and 3 it gives "B10:5".
            if (from < to) text += ":" + std::to_string(to);
            return text;
        }
        case FromEnd: return "E" + std::to_string(maximumCount);
        case Random: return "R" + std::to_string(maximumCount);
        default: return {};
    }
}

ResultsetFilter ResultsetFilter::FromText(std::string_view text) {
    ResultsetFilter filter;
    if (text.empty()) return filter;
    // A first character other than E or R counts as from the beginning, so the "0" written for a
    // negative count reads as mode B with count 0.
    filter.mode = text[0] == 'E' ? FromEnd : text[0] == 'R' ? Random : FromBeginning;
    text.remove_prefix(1);
    for (int* field : {&filter.maximumCount, &filter.from, &filter.to}) {
        if (field != &filter.maximumCount) {
            if (text.empty()) break;
            text.remove_prefix(1);  // the separator
        }
        if (!TakeNumber(text, *field)) break;
    }
    return filter;
}

}  // namespace zenko
