/*
 * Scans the lexicon's joined surfaces from front to back for a string, and turns each matching
 * buffer offset into a word id and an offset within that word. Both public look-ups run the same
 * loop and differ only in whether the match must reach the word's end. Nothing is kept between
 * calls.
 */
#include "trelk/SurfaceFinder.h"

#include <algorithm>
#include <cstring>

namespace trelk {

std::optional<std::vector<SurfaceFinder::Place>> SurfaceFinder::Holding(std::string_view text, std::size_t most) const {
    return Find(text, most, false);
}

std::optional<std::vector<SurfaceFinder::Place>> SurfaceFinder::Ending(std::string_view text, std::size_t most) const {
    return Find(text, most, true);
}

// Each candidate is found by the text's last byte, the most varied in UTF-8, and then compared; a match that runs
// from one surface into the next is none.
std::optional<std::vector<SurfaceFinder::Place>> SurfaceFinder::Find(std::string_view text, std::size_t most,
                                                                     bool atEnd) const {
    std::vector<Place> places;
    // An empty text finds nothing; without this check keyAt would wrap round.
    if (text.empty() || text.size() > bytes_.size()) return places;
    const char* const begin = bytes_.data();
    const char* const end = begin + bytes_.size();
    const std::size_t keyAt = text.size() - 1;
    for (const char* at = begin + keyAt; at < end;) {
        const auto* found = static_cast<const char*>(std::memchr(at, text[keyAt], static_cast<std::size_t>(end - at)));
        if (!found) break;
        at = found + 1;
        const auto offset = static_cast<std::uint32_t>(found - keyAt - begin);
        if (std::memcmp(begin + offset, text.data(), keyAt) != 0) continue;
        // The first start past the offset ends the word: with starts {0, 3, 6}, offset 4 gives id
        // 1 and wordEnd 6.
        const auto next = std::ranges::upper_bound(starts_, offset);
        const auto id = static_cast<std::uint32_t>(next - starts_.begin() - 1);
        const std::uint32_t wordEnd = *next;
        if (offset + text.size() > wordEnd || (atEnd && offset + text.size() != wordEnd)) continue;
        // Tested before adding, so exactly `most` places still come back.
        if (places.size() == most) return std::nullopt;
        places.push_back({id, offset - starts_[id]});
    }
    return places;
}

}  // namespace trelk
