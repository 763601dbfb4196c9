#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace trelk {

// For each word id but the boundary words, the indexes into CorpusData::Words() where it stands, in corpus order:
// four bytes a word.
struct WordPostings {
    std::vector<std::uint32_t> begins;  // one per id, and the end
    std::vector<std::uint32_t> places;

    std::span<const std::uint32_t> Of(std::uint32_t id) const {
        return {places.data() + begins[id], begins[id + 1] - begins[id]};
    }
};

}  // namespace trelk
