#pragma once

#include <vector>

#include "store/Transaction.h"
#include "trelk/SentWord.h"

namespace trelk {

// Stores the phrases, heads and labels of the tree's words in the sentence that holds the position, within the
// transaction, which the caller commits. Each word must cover one or more whole stored words, and together the
// whole sentence; the phrases must be numbered 1, 2, 3 … in word order and their heads must form no cycle.
// Otherwise throws Refusal.
void StoreTree(store::Transaction& transaction, store::Charset charset, std::uint32_t position,
               const std::vector<SentWord>& words);

}  // namespace trelk
