#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "store/Records.h"
#include "trelk/MappedArray.h"

namespace trelk {

// For each word id but the boundary words, the indexes into CorpusData::Words() where it stands, in corpus order.
// Each index is kept as its distance from the one before, in seven-bit groups: most words of a corpus belong to
// frequent words, whose distances take one byte, so the whole costs about two bytes a word instead of four.
class WordPostings {
public:
    WordPostings() = default;
    // `words` holds ids below `lexiconSize`.
    WordPostings(std::span<const store::WordId> words, std::size_t lexiconSize);
    // Postings as Begins() and Bytes() gave them, read in place.
    WordPostings(std::span<const std::uint64_t> begins, std::span<const std::uint8_t> bytes)
        : begins_(MappedArray<std::uint64_t>::Viewing(begins)), bytes_(MappedArray<std::uint8_t>::Viewing(bytes)) {}

    std::span<const std::uint64_t> Begins() const { return begins_.View(); }
    std::span<const std::uint8_t> Bytes() const { return bytes_.View(); }

    // Calls `visit` with each place of the id, in order.
    template <typename Visit>
    void ForEach(store::WordId id, Visit visit) const {
        const std::uint8_t* at = bytes_.data() + begins_[id];
        const std::uint8_t* const end = bytes_.data() + begins_[id + 1] - kSlack;
        std::uint32_t place = 0;
        while (at < end) {
            std::uint32_t distance = 0;
            for (unsigned shift = 0;; shift += 7) {
                const std::uint8_t byte = *at++;
                distance |= static_cast<std::uint32_t>(byte & 0x7F) << shift;
                if (!(byte & 0x80)) break;
            }
            place += distance;
            visit(place);
        }
    }
    // Appends the places of the id to `places`.
    void AppendTo(store::WordId id, std::vector<std::uint32_t>& places) const {
        ForEach(id, [&](std::uint32_t place) { places.push_back(place); });
    }

private:
    // The bytes after each id's own, which its last distance may have been written over.
    static constexpr std::size_t kSlack = 8;

    MappedArray<std::uint64_t> begins_;  // where each id's bytes begin, and the end
    MappedArray<std::uint8_t> bytes_;
};

}  // namespace trelk
