#pragma once

#include <charconv>
#include <cstdint>
#include <string_view>

namespace store {

// One row of a result, valid during the call that hands it over. NULL reads as empty and as 0.
class Row {
public:
    Row(const char* const* values, const unsigned long* lengths) : values_(values), lengths_(lengths) {}

    std::string_view Text(int column) const {
        return values_[column] ? std::string_view(values_[column], lengths_[column]) : std::string_view();
    }

    template <class Integer = std::uint32_t>
    Integer Number(int column) const {
        const std::string_view text = Text(column);
        Integer number = 0;
        std::from_chars(text.data(), text.data() + text.size(), number);
        return number;
    }

private:
    const char* const* values_;
    const unsigned long* lengths_;
};

}  // namespace store
