#pragma once

#include <span>

#include "trelk/CorpusData.h"
#include "trelk/RecordWord.h"

namespace trelk {

// The record form of a sentence in memory.
RecordSentence MakeRecordSentence(const CorpusData& data, std::uint32_t id, store::Charset charset);

// The record form of a sentence read from the database, whose words are in `words`.
RecordSentence MakeRecordSentence(const store::Sentence& sentence,
                                  const std::unordered_map<store::WordId, store::Word>& words, store::Charset charset);

// The boundary words, whose values are the same in every corpus.
const store::Word& BoundaryWord(store::WordId id);

}  // namespace trelk
