#pragma once

#include <string>
#include <string_view>

#include "store/Records.h"

namespace store {

// A sentence's words and phrases as its row holds them. The view `sequence` reads the last two in SQL.
struct PackedSentence {
    std::string words;     // the ids, seven bits to a byte, lowest first; the top bit says that more follow
    std::string openings;  // for each word, '1' where it opens a phrase and else '0'
    std::string links;     // for each phrase, its head in decimal, a blank, its label and a line feed
};

// Both reuse the memory of their result, and throw Error on a sentence that breaks the rules of Records.h.
void Pack(const Sentence& sentence, PackedSentence& packed);
void Unpack(std::string_view words, std::string_view openings, std::string_view links, Sentence& sentence);

}  // namespace store
