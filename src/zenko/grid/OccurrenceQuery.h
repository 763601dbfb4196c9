#pragma once

#include <string>
#include <vector>

#include "engine/model/Corpus.h"
#include "engine/text/Encoding.h"

namespace zenko {

// What List Occurrences asks a new worksheet to search: a query line per corpus, or sentence ids of one corpus.
struct OccurrenceQuery {
    std::vector<engine::Corpus> corpora;
    // In the engine encoding, one per corpus, each a whole line.
    std::vector<std::string> queries;
    engine::Encoding encoding = engine::Encoding::Utf8();
    std::vector<long long> sentenceIds;
};

}  // namespace zenko
