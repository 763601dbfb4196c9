#include "trelk/WordPostings.h"

#include <bit>
#include <cstring>

namespace trelk {
namespace {

// The seven-bit groups of a distance: one for 0 to 127, two up to 16383, …
std::uint64_t GroupCount(std::uint32_t distance) {
    return (static_cast<std::uint64_t>(std::bit_width(distance | 1u)) + 6) / 7;
}

// The groups of a distance in the order they are kept, the high bit set on all but the last, in the low bytes.
// Made without a branch, since whether a distance needs a second group is hard to foresee.
std::uint64_t Groups(std::uint32_t distance) {
    const std::uint64_t d = distance;
    const std::uint64_t groups =
        (d & 0x7F) | ((d << 1) & 0x7F00) | ((d << 2) & 0x7F0000) | ((d << 3) & 0x7F000000) | ((d >> 28) << 32);
    const std::uint64_t more = (std::uint64_t{1} << (8 * (GroupCount(distance) - 1))) - 1;
    return groups | (0x8080808080 & more);
}

// An id's state during a walk: the place it was last seen at, and its bytes so far or where its next byte goes.
// One record an id, so that each word costs one look into memory.
struct Cursor {
    std::uint32_t last = 0;
    std::uint64_t bytes = 0;
};

}  // namespace

// Two walks over the words: one to size each id's bytes, one to write them. Each id's bytes are followed by
// kSlack bytes of no use, so that each distance is stored as eight bytes at once, the next overwriting the rest.
WordPostings::WordPostings(std::span<const store::WordId> words, std::size_t lexiconSize) {
    std::vector<Cursor> cursors(lexiconSize);
    for (std::uint32_t at = 0; at < words.size(); ++at) {
        Cursor& cursor = cursors[words[at]];
        cursor.bytes += GroupCount(at - cursor.last);
        cursor.last = at;
    }
    std::vector<std::uint64_t>& begins = begins_.Own();
    begins.resize(lexiconSize + 1);
    std::uint64_t total = 0;
    for (std::size_t id = 0; id < lexiconSize; ++id) {
        begins[id] = total;
        // The boundary words have no places: where they stand follows from the sentences.
        if (id > store::kEos) total += cursors[id].bytes;
        total += kSlack;
        cursors[id] = {0, begins[id]};
    }
    begins[lexiconSize] = total;
    std::vector<std::uint8_t>& bytes = bytes_.Own();
    bytes.resize(total);
    std::uint8_t* const out = bytes.data();
    for (std::uint32_t at = 0; at < words.size(); ++at) {
        const store::WordId id = words[at];
        if (id <= store::kEos) continue;
        Cursor& cursor = cursors[id];
        const std::uint32_t distance = at - cursor.last;
        cursor.last = at;
        const std::uint64_t groups = Groups(distance);
        std::memcpy(out + cursor.bytes, &groups, sizeof groups);
        cursor.bytes += GroupCount(distance);
    }
}

}  // namespace trelk
