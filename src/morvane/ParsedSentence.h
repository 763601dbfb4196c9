#pragma once

#include <cstdint>
#include <vector>

#include "store/Records.h"

namespace morvane {

// A sentence as a parser's output gives it, before its words have ids.
struct ParsedSentence {
    std::vector<store::Word> words;
    // None, or covering all the words in order; heads count from 1, and 0 is none.
    std::vector<store::Phrase> phrases;
    std::uint64_t line = 0;  // of its first word, from 1
};

}  // namespace morvane
