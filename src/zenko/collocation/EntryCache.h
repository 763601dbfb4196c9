#pragma once

#include <unordered_map>

#include "engine/model/KwicProperty.h"
#include "zenko/collocation/CollocationResults.h"

namespace zenko {

// The results' entry of a word, found by the identity of the values that equal words share: the seven strings are
// hashed and compared once per distinct word rather than once per occurrence. The words and the entries must live
// as long as the cache; entries do not move.
class EntryCache {
public:
    EntryCache(CollocationResults& results, const engine::KwicProperty::Selection& selected, int cellCount)
        : results_(results), selected_(selected), cellCount_(cellCount) {}

    CollocationCells& Entry(const engine::KwicProperty& word) {
        // The address of a shared value is the identity of all seven.
        const void* identity = &word.GetValue(engine::Morph);
        auto [place, added] = cache_.try_emplace(identity, nullptr);
        if (added) place->second = &results_.Entry(MakeKey(word, selected_), cellCount_);
        return *place->second;
    }

private:
    CollocationResults& results_;
    engine::KwicProperty::Selection selected_;
    int cellCount_;
    std::unordered_map<const void*, CollocationCells*> cache_;
};

}  // namespace zenko
