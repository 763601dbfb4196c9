#pragma once

#include <cstdint>
#include <vector>

#include "store/Records.h"
#include "trelk/Arguments.h"

namespace trelk {

// A word record as an editor sends it back: the seven values in UTF-8 and the word's place in the tree.
struct SentWord {
    store::Word word;
    std::int64_t phrase = 0;
    std::int64_t head = 0;  // 0 for none
    char relation = ' ';    // a blank for none
};

// Reads "(" and word records up to ")". A record may stop after its flags.
std::vector<SentWord> ReadWordList(Arguments& arguments);

}  // namespace trelk
