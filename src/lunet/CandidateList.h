#pragma once

#include <vector>

#include "engine/model/KwicProperty.h"
#include "platform/Positions.h"

namespace lunet {

// The analyses that the engine proposes for one word, in its order, with the editable one last, and the row that
// is the word's analysis.
struct CandidateList {
    bool fetched = false;  // false until the engine has answered, or the word needs no question
    int current = -1;      // -1: none
    std::vector<engine::KwicProperty> candidates;

    // The first candidate with the same seven values, else -1.
    int Find(const engine::KwicProperty& analysis) const;
    void Clear();
    int Size() const { return platform::IntSize(candidates); }
    bool Has(int row) const { return row >= 0 && row < Size(); }
    // The candidate in a row of the grid; Has(row) holds.
    const engine::KwicProperty& At(int row) const { return candidates.at(platform::ToIndex(row)); }
};

}  // namespace lunet
