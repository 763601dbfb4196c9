#pragma once

#include <cstdint>
#include <string_view>

#include "trelk/MappedArray.h"

namespace trelk {

// The running text of a corpus in one buffer, as the engine's encoding gives it back, in UTF-8: each sentence's
// surfaces (with a blank between words in English spacing), then a line feed, which no surface holds. It is kept
// whole (CorpusData::Text), since making it again for each search costs four times the search itself.
struct SurfaceText {
    MappedArray<char> bytes;
    // Where each sentence's text begins in `bytes`, and, last, the end of the buffer.
    MappedArray<std::uint32_t> starts;
    bool blanks = false;

    std::string_view Bytes() const { return {bytes.data(), bytes.size()}; }

    // Where sentence `id` begins.
    std::uint32_t Start(std::uint32_t id) const { return starts[id]; }
};

}  // namespace trelk
