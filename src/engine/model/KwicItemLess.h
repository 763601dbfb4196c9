#pragma once

#include <cstdint>
#include <vector>

#include "engine/model/KwicItem.h"

namespace engine {

// The column a worksheet is sorted by, and the two attributes that compare words.
struct KwicSortOrder {
    enum Column : int { Index, Check, Target, Position, RecordNumber, Left, Centre, Right };

    int column = Index;
    // Attribute indexes; one outside 0-6 (a hand-edited setting) compares nothing.
    int firstKey = Morph;
    int secondKey = Pos;
};

// Ascending order by the sort column; the left context compares from the centre outwards, the centre and the
// right context from their first words. A portion that runs out first is less.
class KwicItemLess {
public:
    explicit KwicItemLess(const KwicSortOrder& order);
    bool operator()(const KwicItem& a, const KwicItem& b) const;
    bool operator()(const KwicItem* a, const KwicItem* b) const { return (*this)(*a, *b); }

    // The same order as sorting with this comparator. For the contexts, the first two words of each item are
    // ranked once among the distinct words, and the items are sorted by those ranks first.
    void Sort(std::vector<const KwicItem*>& items) const;

private:
    const KwicPortion* SortedPortion(const KwicItem& item) const;
    // The rank of each word by CompareWords, from 0, equal ranks for words that compare equal.
    std::vector<std::uint32_t> RankWords(const std::vector<const KwicProperty*>& words) const;
    int ComparePortions(const KwicPortion& a, const KwicPortion& b, bool backwards) const;
    int CompareWords(const KwicProperty& a, const KwicProperty& b) const;

    int column_;
    int keys_[2];
    int keyCount_ = 0;
};

}  // namespace engine
