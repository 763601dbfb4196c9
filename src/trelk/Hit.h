#pragma once

#include <cstdint>

namespace trelk {

// One hit: its centre is the words from `begin` to `end` (excluded) of a sentence, counted with BOS as word 0.
struct Hit {
    std::uint32_t sentence = 0;
    std::uint32_t begin = 0;
    std::uint32_t end = 0;
};

}  // namespace trelk
