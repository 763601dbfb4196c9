#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace trelk {

// The running text of a run of sentences in one buffer, as the engine's encoding gives it back, in UTF-8: each
// sentence's surfaces (with a blank between words in English spacing), then a line feed, which no surface holds.
// A search fills it a run at a time (CorpusData::FillText) rather than keep the whole corpus's text, which would
// be as large as everything else together.
struct SurfaceText {
    std::string bytes;
    // The id of the first sentence in `bytes`.
    std::uint32_t first = 0;
    // Where each sentence's text begins in `bytes`, from `first` on, and, last, the end of the buffer.
    std::vector<std::uint32_t> starts;
    bool blanks = false;

    // The sentences after the last one held.
    std::uint32_t End() const { return first + static_cast<std::uint32_t>(starts.size()) - 1; }
    // Where sentence `id`, which the buffer holds, begins in it.
    std::uint32_t Start(std::uint32_t id) const { return starts[id - first]; }
};

}  // namespace trelk
