#pragma once

#include <QString>

#include <vector>

#include "zenko/conditions/ResultsetFilter.h"

namespace engine {
class Corpus;
}

namespace zenko {

// Which corpora a search runs over, and with which filters. The corpus page and the filter page answer it; every
// other window forwards it to the search bar.
//
// A Corpus* is valid only until the corpus page's list next changes: callers that keep one past the current
// main-thread call copy the Corpus (it is copyable) or keep its name.
class CCorpusHolder {
public:
    virtual ~CCorpusHolder() = default;
    virtual engine::Corpus* GetFirstCorpus() = 0;
    virtual engine::Corpus* GetNextCorpus() = 0;
    // The listed (selected-for-search) corpora, in order.
    virtual std::vector<engine::Corpus*> GetCorpusList() = 0;
    // Null when none.
    virtual engine::Corpus* GetCurrentCorpus() = 0;
    virtual QString GetTextFilter() = 0;
    virtual ResultsetFilter GetResultsetFilter() = 0;
    // Null when no name matches.
    virtual engine::Corpus* FindCorpus(const QString& name) = 0;
};

}  // namespace zenko
