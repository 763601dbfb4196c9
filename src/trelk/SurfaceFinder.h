#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace trelk {

// Finds strings in the lexicon's surfaces, run together in one buffer, by reading the buffer: a few bytes a word,
// a small part of the running text, and nothing to build before the first look-up.
class SurfaceFinder {
public:
    // A place in the lexicon: byte `offset` of word `id`'s surface.
    struct Place {
        std::uint32_t id = 0;
        std::uint32_t offset = 0;
    };

    // `bytes` holds the surfaces run together and `starts` where each word id's begins, and, last, the end. Both
    // must outlive this and stay as they are.
    SurfaceFinder(std::string_view bytes, std::span<const std::uint32_t> starts) : bytes_(bytes), starts_(starts) {}

    // Every place where a surface holds `text`, overlapping ones included; nullopt when they are more than `most`.
    std::optional<std::vector<Place>> Holding(std::string_view text, std::size_t most) const;
    // Every place where a surface ends with `text`; nullopt when they are more than `most`.
    std::optional<std::vector<Place>> Ending(std::string_view text, std::size_t most) const;

private:
    std::optional<std::vector<Place>> Find(std::string_view text, std::size_t most, bool atEnd) const;

    std::string_view bytes_;
    std::span<const std::uint32_t> starts_;
};

}  // namespace trelk
