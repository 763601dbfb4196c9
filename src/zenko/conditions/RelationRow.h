#pragma once

#include <cstddef>
#include <vector>

#include "zenko/conditions/Relation.h"

namespace zenko {

// The separators of a row of elements (the words of a phrase, or the phrases of a dependency query): always one
// more than the elements, separator k standing before element k and the last one after the last element. It
// answers where a separator stands and does the separators' part of inserting and deleting an element; the
// elements themselves belong to the caller, who moves them the same way.
class RelationRow {
public:
    // One element between two blank separators, or none with `elements` 0.
    explicit RelationRow(std::size_t elements = 1) : separators_(elements + 1) { Normalize(); }

    std::size_t ElementCount() const { return separators_.size() - 1; }
    std::size_t SeparatorCount() const { return separators_.size(); }
    Relation& operator[](std::size_t k) { return separators_[k]; }
    const Relation& operator[](std::size_t k) const { return separators_[k]; }
    const std::vector<Relation>& Separators() const { return separators_; }

    bool IsFirst(std::size_t k) const { return k == 0; }
    bool IsLast(std::size_t k) const { return k + 1 == separators_.size(); }
    bool IsInner(std::size_t k) const { return !IsFirst(k) && !IsLast(k); }

    // A new element right after separator k, then a new separator. Joined by `relation` (blank for "+"): on the
    // last separator, the clicked one takes it and the new last one keeps what the clicked one had, so that "$"
    // stays at the end. Returns the new element's index, k.
    std::size_t Insert(std::size_t k, char relation);
    // Element k and the separator after it; when that was the last, separator k takes its character.
    void Erase(std::size_t k);
    // Back to no element and one blank separator.
    void Clear();
    // Starts a new element after the last separator, read from condition text: a new blank last separator.
    void Append();

    // The first separator's left bracket and the last one's right bracket are hidden; every other hidden one
    // shows again.
    void Normalize();

    bool operator==(const RelationRow&) const = default;

private:
    std::vector<Relation> separators_;
};

}  // namespace zenko
