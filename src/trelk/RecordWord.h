#pragma once

#include <cstdint>
#include <vector>

#include "trelk/PackedLexicon.h"

namespace trelk {

// A word as a record shows it. The values are borrowed from the lexicon that the sentence came from.
struct RecordWord {
    WordView word;
    store::WordId id = 0;
    std::uint32_t length = 0;  // bytes of the surface in the engine encoding; 0 for a boundary word
    std::uint32_t flags = 0;
    std::uint32_t phrase = 0;
    std::uint32_t third = 0;
    std::uint32_t head = 0;
    char relation = ' ';  // a blank for none
};

// A sentence ready to be written as records: its words, boundary words included, and where it starts.
struct RecordSentence {
    std::uint32_t id = 0;
    std::uint32_t start = 0;
    std::uint32_t source = 0;
    std::vector<RecordWord> words;
};

inline constexpr std::uint32_t kCompoundFlag = 0x01;
inline constexpr std::uint32_t kConditionFlag = 0x10;

}  // namespace trelk
