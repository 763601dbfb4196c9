#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <variant>
#include <vector>

#include "zenko/collocation/CollocateKey.h"

namespace zenko {

// A value of a result row: a count or other integer, a real number, or a text, by the column's type.
using CollocationCell = std::variant<std::int32_t, double, QString>;
using CollocationCells = std::vector<CollocationCell>;

// The rows of a counter by collocate key. Counting looks keys up in a hash table; reading walks them in key order,
// which is sorted once, when reading starts. Entries do not move while they live.
class CollocationResults {
public:
    // The entry of the key, made with that many zero counts when it is new.
    CollocationCells& Entry(const CollocateKey& key, std::size_t cellCount);
    CollocationCells* Find(const CollocateKey& key);
    // Room for that many entries, so that adding them does not grow the table step by step.
    void Reserve(std::size_t entries) { entries_.reserve(entries); }
    bool Contains(const CollocateKey& key) const { return entries_.contains(key); }
    void EraseIf(const std::function<bool(const CollocateKey&, const CollocationCells&)>& predicate);
    void Clear();
    std::size_t Size() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }

    // The entries in key order; valid until the next change.
    using Row = std::pair<const CollocateKey, CollocationCells>;
    const std::vector<Row*>& Ordered();

private:
    std::unordered_map<CollocateKey, CollocationCells, CollocateKeyHash> entries_;
    std::vector<Row*> ordered_;
    bool sorted_ = false;
};

}  // namespace zenko
