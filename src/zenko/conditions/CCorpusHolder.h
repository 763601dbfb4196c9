#pragma once

#include <QString>

#include <vector>

#include "engine/model/Corpus.h"
#include "zenko/conditions/ResultsetFilter.h"

namespace zenko {

// Which corpora a search runs over, and with which filters.
// A Corpus* is valid only until the corpus page's list next changes: callers that keep one past the current
// main-thread call copy the Corpus (it is copyable) or keep its name.
class CCorpusHolder {
public:
    virtual ~CCorpusHolder() = default;
    virtual engine::Corpus* GetFirstCorpus() = 0;
    virtual engine::Corpus* GetNextCorpus() = 0;
    virtual std::vector<engine::Corpus*> GetCorpusList() = 0;  // the listed (selected-for-search) corpora, in order
    virtual engine::Corpus* GetCurrentCorpus() = 0;            // null when none
    virtual QString GetTextFilter() = 0;
    virtual ResultsetFilter GetResultsetFilter() = 0;
    virtual engine::Corpus* FindCorpus(const QString& name) = 0;  // null when no name matches
};

}  // namespace zenko
