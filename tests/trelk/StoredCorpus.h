#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "engine/link/DependencyDb.h"
#include "store/Records.h"

namespace engine {

inline void PrintTo(const DependencyRecord& row, std::ostream* out) {
    *out << "{" << row.bid << ", " << row.depid << ", \"" << row.deprel << "\"}";
}

}  // namespace engine

namespace trelk::test {

// What the database holds, read around the engine.

// A row of the `sequence` view, read by the tree view's own lookup.
using SequenceRow = engine::DependencyRecord;

// The rows of the sentence, boundary words included.
std::vector<SequenceRow> SequenceOf(const std::string& corpus, std::uint32_t sentence);

struct StoredWords {
    std::vector<store::WordId> ids;
    std::vector<store::Word> words;
    std::vector<store::Phrase> phrases;
};

StoredWords WordsOf(const std::string& corpus, std::uint32_t sentence);
store::CorpusInfo InfoOf(const std::string& corpus);

}  // namespace trelk::test
