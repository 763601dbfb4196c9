#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "store/Records.h"
#include "trelk/MappedArray.h"

namespace trelk {

// The names of a corpus's sources, in the order of their ids, run together in one buffer. A corpus of a hundred
// thousand files read from an image then costs no string each, neither to read nor to free.
class SourceNames {
public:
    SourceNames() = default;
    explicit SourceNames(const std::vector<store::Source>& sources) {
        std::vector<char>& bytes = bytes_.Own();
        std::vector<std::uint32_t>& ends = ends_.Own();
        for (const store::Source& source : sources) {
            bytes.insert(bytes.end(), source.name.begin(), source.name.end());
            ends.push_back(static_cast<std::uint32_t>(bytes.size()));
        }
    }
    // The names in `bytes`, ending at `ends` after a first 0, as Bytes() and Ends() gave them, read in place.
    SourceNames(std::span<const char> bytes, std::span<const std::uint32_t> ends)
        : bytes_(MappedArray<char>::Viewing(bytes)), ends_(MappedArray<std::uint32_t>::Viewing(ends)) {}

    std::size_t size() const { return ends_.size() - 1; }
    // Never past the bytes, whatever the ends say.
    std::string_view operator[](std::size_t index) const {
        const std::size_t end = std::min<std::size_t>(ends_[index + 1], bytes_.size());
        const std::size_t begin = std::min<std::size_t>(ends_[index], end);
        return {bytes_.data() + begin, end - begin};
    }
    std::string_view at(std::size_t index) const {
        if (index >= size()) throw std::out_of_range("The corpus has no source " + std::to_string(index));
        return (*this)[index];
    }
    std::span<const char> Bytes() const { return bytes_.View(); }
    std::span<const std::uint32_t> Ends() const { return ends_.View(); }

private:
    MappedArray<char> bytes_;
    // The start of the first name, and then the end of each.
    MappedArray<std::uint32_t> ends_{std::vector<std::uint32_t>{0}};
};

}  // namespace trelk
