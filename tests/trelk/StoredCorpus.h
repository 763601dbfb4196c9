#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "store/Records.h"

namespace trelk::test {

// What the database holds, read around the engine.

// A row of the `sequence` view, as the dependency lookup reads it.
struct SequenceRow {
    std::int64_t bid = 0;
    std::int64_t depid = 0;
    std::string deprel;

    bool operator==(const SequenceRow&) const = default;
};

inline void PrintTo(const SequenceRow& row, std::ostream* out) {
    *out << "{" << row.bid << ", " << row.depid << ", \"" << row.deprel << "\"}";
}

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
