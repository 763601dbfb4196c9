#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "trelk/MappedArray.h"

namespace trelk {

// Strings run together in one buffer, with where each ends, held or read in place from a corpus image: many short
// strings cost neither an allocation each nor a string's own size. Views of it hold until it grows.
class PackedStrings {
public:
    PackedStrings() = default;
    // The strings in `bytes`, ending at `ends` after a first 0, as Bytes() and Ends() gave them, read in place.
    PackedStrings(std::span<const char> bytes, std::span<const std::uint32_t> ends)
        : bytes_(MappedArray<char>::Viewing(bytes)), ends_(MappedArray<std::uint32_t>::Viewing(ends)) {}

    std::size_t size() const { return ends_.size() - 1; }
    std::string_view operator[](std::size_t index) const {
        return {bytes_.data() + ends_[index], ends_[index + 1] - ends_[index]};
    }
    // The same, checked: never past the strings or the bytes, whatever the ends say.
    std::string_view at(std::size_t index) const {
        if (index >= size()) throw std::out_of_range("There is no string " + std::to_string(index));
        const std::size_t end = std::min<std::size_t>(ends_[index + 1], bytes_.size());
        const std::size_t begin = std::min<std::size_t>(ends_[index], end);
        return {bytes_.data() + begin, end - begin};
    }
    void push_back(std::string_view text) {
        std::vector<char>& bytes = bytes_.Own();
        bytes.insert(bytes.end(), text.begin(), text.end());
        ends_.push_back(static_cast<std::uint32_t>(bytes.size()));
    }
    void reserve(std::size_t strings) { ends_.reserve(strings + 1); }
    std::span<const char> Bytes() const { return bytes_.View(); }
    std::span<const std::uint32_t> Ends() const { return ends_.View(); }

private:
    MappedArray<char> bytes_;
    // The start of the first string, and then the end of each.
    MappedArray<std::uint32_t> ends_{std::vector<std::uint32_t>{0}};
};

}  // namespace trelk
