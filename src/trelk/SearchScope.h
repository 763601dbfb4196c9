#pragma once

#include <algorithm>
#include <vector>

#include "trelk/CorpusData.h"

namespace trelk {

// What a query searches: a corpus in memory, the encoding of the last O, and the sources that the text filter
// lets through (indexed by source id).
struct SearchScope {
    const CorpusData& data;
    store::Charset charset;
    const std::vector<bool>& sources;

    bool Includes(const SentenceData& sentence) const {
        return sentence.source < sources.size() && sources[sentence.source];
    }
    // Whether every sentence is included.
    bool IncludesAll() const {
        return data.SourceEnd() <= sources.size() &&
               std::all_of(sources.begin(), sources.begin() + data.SourceEnd(), [](bool passes) { return passes; });
    }
};

}  // namespace trelk
