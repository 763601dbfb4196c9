#pragma once

#include <cstddef>

#include "zenko/conditions/Relation.h"

namespace zenko {

// What a separator asks of the row it stands in (a phrase, or the phrases of a dependency query): where it
// stands, its state, and to insert an element beside it. Separators are known by their index in the row.
class CRelBoxContainer {
public:
    virtual ~CRelBoxContainer() = default;
    virtual bool IsFirstRelBox(std::size_t k) const = 0;
    virtual bool IsLastRelBox(std::size_t k) const = 0;
    virtual bool IsInnerRelBox(std::size_t k) const = 0;
    virtual Relation& RelationAt(std::size_t k) = 0;
    // A new element right after separator k, joined by the relation (blank for "+").
    virtual void InsertElement(std::size_t k, char relation) = 0;
    // A separator's character or bracket changed.
    virtual void RelationChanged() = 0;
};

}  // namespace zenko
