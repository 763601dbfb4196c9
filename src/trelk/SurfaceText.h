#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace trelk {

// The running text of every sentence in one buffer, as the engine's encoding gives it back, in UTF-8: each
// sentence's surfaces (with a blank between words in English spacing), then a line feed, which no surface holds.
struct SurfaceText {
    std::string bytes;
    // Where each sentence's text begins in `bytes`, and, last, the end of the buffer.
    std::vector<std::uint32_t> starts;
    // The bytes of each word's received surface in `bytes`.
    std::vector<std::uint32_t> lengths;
    bool blanks = false;

    // The text of sentence `id`, without its line feed.
    std::string_view Of(std::uint32_t id) const {
        return std::string_view(bytes).substr(starts[id], starts[id + 1] - starts[id] - 1);
    }
};

}  // namespace trelk
