#pragma once

#include <cstdint>

namespace trelk {

// A phrase of a sentence as the searches read it.
struct PhraseLink {
    std::uint32_t wordCount = 0;
    std::uint32_t head = 0;   // from 1; 0 is none
    std::uint32_t label = 0;  // an index into CorpusData's labels

    bool operator==(const PhraseLink&) const = default;
};

}  // namespace trelk
