#pragma once

#include <vector>

#include "engine/model/KwicProperty.h"
#include "engine/model/SharedValuesIndex.h"
#include "zenko/collocation/CollocationResults.h"

namespace zenko {

// The results' entry of a word, found by the identity of the values that equal words share: the seven strings are
// hashed and compared once per distinct word rather than once per occurrence. The words and the entries must live
// as long as the cache; entries do not move.
class EntryCache {
public:
    EntryCache(CollocationResults& results, const engine::KwicProperty::Selection& selected, std::size_t cellCount)
        : results_(results), selected_(selected), cellCount_(cellCount) {}

    CollocationCells& Entry(const engine::KwicProperty& word) {
        const std::size_t number = words_.Of(word);
        if (number == entries_.size()) entries_.push_back(&results_.Entry(MakeKey(word, selected_), cellCount_));
        return *entries_[number];
    }

private:
    CollocationResults& results_;
    engine::KwicProperty::Selection selected_;
    std::size_t cellCount_;
    engine::SharedValuesIndex words_;
    // The entry of each number of shared values.
    std::vector<CollocationCells*> entries_;
};

}  // namespace zenko
