/*
 * Keeps the rows in a hash table and builds a sorted list of pointers to them on demand. The
 * sorted_ flag ties the two together: adding a key, erasing or clearing resets it, and the next
 * ordered read rebuilds the list. Changing a cell's value leaves the flag alone, because the order
 * depends on keys only.
 */
#include "zenko/collocation/CollocationResults.h"

#include <algorithm>

namespace zenko {

CollocationCells& CollocationResults::Entry(const CollocateKey& key, std::size_t cellCount) {
    auto [place, added] = entries_.try_emplace(key);
    if (added) {
        // Only a new entry is sized; for a known key cellCount has no effect.
        place->second.assign(cellCount, std::int32_t{0});
        sorted_ = false;
    }
    return place->second;
}

CollocationCells* CollocationResults::Find(const CollocateKey& key) {
    const auto place = entries_.find(key);
    return place == entries_.end() ? nullptr : &place->second;
}

void CollocationResults::EraseIf(const std::function<bool(const CollocateKey&, const CollocationCells&)>& predicate) {
    std::erase_if(entries_, [&](const Row& row) { return predicate(row.first, row.second); });
    sorted_ = false;
}

void CollocationResults::Clear() {
    entries_.clear();
    sorted_ = false;
}

const std::vector<CollocationResults::Row*>& CollocationResults::Ordered() {
    if (sorted_) return ordered_;
    ordered_.clear();
    ordered_.reserve(entries_.size());
    for (Row& row : entries_) ordered_.push_back(&row);
    // Keys are compared attribute by attribute, and the first difference decides.
    std::sort(ordered_.begin(), ordered_.end(), [](const Row* a, const Row* b) {
        for (std::size_t i = 0; i < a->first.size(); ++i) {
            const int order = QStringView(a->first[i]).compare(b->first[i]);
            if (order != 0) return order < 0;
        }
        return false;
    });
    sorted_ = true;
    return ordered_;
}

}  // namespace zenko
