#pragma once

#include <vector>

#include "store/Transaction.h"
#include "trelk/Arguments.h"
#include "trelk/SentWord.h"

namespace trelk {

// A span of the text, from its first byte to the byte after it.
struct Span {
    std::uint32_t begin = 0;
    std::uint32_t end = 0;
};

// "(" and "(begin end)" pairs up to ")".
std::vector<Span> ReadSpans(Arguments& arguments);

// Puts the words in place of the words of each span, within the transaction, which the caller commits. Throws
// Refusal, and changes nothing that the caller could commit, unless every span is whole words of one sentence,
// overlaps no other, and holds the text that the words spell.
void StoreWords(store::Transaction& transaction, store::Charset charset, const std::vector<Span>& spans,
                const std::vector<SentWord>& words);

}  // namespace trelk
