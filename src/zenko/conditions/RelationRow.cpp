/*
 * Keeps the list of separators one longer than the elements while elements come and go. Each
 * change ends in Normalize, because a new first or last separator moves the places where a bracket
 * must be hidden.
 */
#include "zenko/conditions/RelationRow.h"

#include "platform/Positions.h"
namespace zenko {

std::size_t RelationRow::Insert(std::size_t k, char relation) {
    const auto at = platform::IteratorAt(separators_, k + 1);
    Relation added;
    // With " " and "$" around one element, inserting "-" at separator 1 gives " ", "-", "$". The
    // only separator of an empty row keeps its character.
    if (IsLast(k) && k >= 1) {
        added.relation = separators_[k].relation;
        separators_[k].relation = relation;
    } else {
        added.relation = relation;
    }
    separators_.insert(at, added);
    Normalize();
    return k;
}

void RelationRow::Erase(std::size_t k) {
    if (k >= ElementCount()) return;
    // Erasing element 1 from " ", "-", "$" leaves " ", "$"; only the character moves, not the
    // brackets.
    if (IsLast(k + 1)) separators_[k].relation = separators_[k + 1].relation;
    separators_.erase(platform::IteratorAt(separators_, k + 1));
    Normalize();
}

void RelationRow::Clear() {
    separators_.assign(1, Relation{});
    Normalize();
}

void RelationRow::Append() {
    separators_.emplace_back();
    Normalize();
}

void RelationRow::Normalize() {
    for (Relation& separator : separators_) {
        if (separator.left == Relation::Hidden) separator.left = Relation::Off;
        if (separator.right == Relation::Hidden) separator.right = Relation::Off;
    }
    separators_.front().left = Relation::Hidden;
    separators_.back().right = Relation::Hidden;
}

}  // namespace zenko
