#pragma once

#include <string>

#include "store/Snapshot.h"
#include "trelk/RecordWriter.h"

namespace trelk {

// The replies that read a sentence or a few from the database, without the corpus in memory. Each returns the
// payload of its line and throws Refusal for a position or id outside the text.

// Q: the sentence by the position of a word in it, centred on that word, or by its id, centred on BOS.
std::string SentenceByPosition(store::Snapshot& snapshot, RecordWriter& records, const std::string& corpus,
                               store::Charset charset, std::uint32_t position);
std::string SentenceById(store::Snapshot& snapshot, RecordWriter& records, const std::string& corpus,
                         store::Charset charset, std::uint32_t id);

struct ContextUnits {
    std::uint32_t before = 0;
    std::uint32_t after = 0;
    bool words = false;  // else sentences
};

// C: the five texts around the word at the position.
std::string ContextOf(store::Snapshot& snapshot, const RecordWriter& records, store::Charset charset,
                      std::uint32_t position, const ContextUnits& units);

// g: the sentence text of the words from `begin` to `end`, which must be whole words of one sentence.
std::string WordsOfSpan(store::Snapshot& snapshot, RecordWriter& records, const std::string& corpus,
                        store::Charset charset, std::uint32_t begin, std::uint32_t end);

// f: the known words with this surface, most frequent first.
std::string CandidatesOf(store::Snapshot& snapshot, RecordWriter& records, store::Charset charset,
                         const std::string& surface);

}  // namespace trelk
