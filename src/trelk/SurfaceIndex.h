#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace trelk {

// The lexicon's surfaces, run together in one buffer, sorted by every place where a character starts, each suffix
// read only to the end of its word. A binary search then gives the words that hold a string or end with it: four
// bytes a character of the lexicon.
class SurfaceIndex {
public:
    // A place in the lexicon: byte `offset` of word `id`'s surface.
    struct Place {
        std::uint32_t id = 0;
        std::uint32_t offset = 0;
    };

    // `bytes` holds the surfaces run together and `starts` where each word id's begins, and, last, the end. Both
    // must outlive this and stay as they are.
    SurfaceIndex(const std::string& bytes, const std::vector<std::uint32_t>& starts);

    // How many word ids it covers.
    std::size_t Covered() const { return starts_->size() - 1; }
    // Every place where a surface holds `text`.
    std::span<const std::uint32_t> Holding(std::string_view text) const;
    // Every place where a surface ends with `text`.
    std::span<const std::uint32_t> Ending(std::string_view text) const;
    Place At(std::uint32_t suffix) const;

private:
    std::string_view Suffix(std::uint32_t at) const;

    const std::string* bytes_;
    const std::vector<std::uint32_t>* starts_;
    std::vector<std::uint32_t> suffixes_;
};

}  // namespace trelk
