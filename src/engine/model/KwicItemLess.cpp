#include "engine/model/KwicItemLess.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

#include "engine/model/SharedValuesIndex.h"

namespace engine {

KwicItemLess::KwicItemLess(const KwicSortOrder& order) : column_(order.column), keys_{} {
    for (const int key : {order.firstKey, order.secondKey}) {
        if (key >= 0 && key < kAttributeCount) keys_[keyCount_++] = key;
    }
}

bool KwicItemLess::operator()(const KwicItem& a, const KwicItem& b) const {
    if (&a == &b) return false;
    switch (column_) {
        case KwicSortOrder::Index: return a.index < b.index;
        case KwicSortOrder::Check: return !a.check && b.check;
        case KwicSortOrder::Target: return a.GetTargetName() < b.GetTargetName();
        case KwicSortOrder::Position: return a.position < b.position;
        case KwicSortOrder::RecordNumber: return a.recordNumber < b.recordNumber;
        case KwicSortOrder::Left: return ComparePortions(a.left, b.left, true) < 0;
        case KwicSortOrder::Centre: return ComparePortions(a.centre, b.centre, false) < 0;
        case KwicSortOrder::Right: return ComparePortions(a.right, b.right, false) < 0;
        default: return false;
    }
}

const KwicPortion* KwicItemLess::SortedPortion(const KwicItem& item) const {
    switch (column_) {
        case KwicSortOrder::Left: return &item.left;
        case KwicSortOrder::Centre: return &item.centre;
        case KwicSortOrder::Right: return &item.right;
        default: return nullptr;
    }
}

void KwicItemLess::Sort(std::vector<const KwicItem*>& items) const {
    if (items.empty() || keyCount_ == 0 || !SortedPortion(*items.front())) {
        std::sort(items.begin(), items.end(), *this);
        return;
    }
    // The first two words of each item are replaced by the ranks of their sort values among the distinct words,
    // so that most comparisons compare one integer instead of strings behind three pointers; only items whose
    // first two words tie are compared word by word. Equal words share their values, so the words to rank are
    // few; unequal words whose sort values are equal get the same rank.
    const bool backwards = column_ == KwicSortOrder::Left;
    SharedValuesIndex distinct;
    struct Entry {
        // The ranks of the first two words, the first high; each counts from 1, so that a portion that has run
        // out (0) is less than any word. While the words are ranked, their numbers in `distinct` from 1 instead.
        std::uint64_t key;
        const KwicItem* item;
    };
    std::vector<Entry> entries;
    entries.reserve(items.size());
    for (const KwicItem* item : items) {
        const auto& words = SortedPortion(*item)->Words();
        std::uint64_t key = 0;
        for (std::size_t i = 0; i < 2; ++i) {
            const std::uint64_t number =
                i < words.size() ? distinct.Of(words[backwards ? words.size() - 1 - i : i]) + 1 : 0;
            key = key << 32 | number;
        }
        entries.push_back({key, item});
    }
    const std::vector<std::uint32_t> rankOf = RankWords(distinct.Words());
    const auto rank = [&rankOf](std::uint64_t number) -> std::uint64_t { return number ? rankOf[number - 1] + 1 : 0; };
    for (Entry& entry : entries) entry.key = rank(entry.key >> 32) << 32 | rank(entry.key & 0xFFFFFFFFu);
    std::sort(entries.begin(), entries.end(), [this](const Entry& a, const Entry& b) {
        if (a.key != b.key) return a.key < b.key;
        return (*this)(*a.item, *b.item);
    });
    for (std::size_t i = 0; i < items.size(); ++i) items[i] = entries[i].item;
}

std::vector<std::uint32_t> KwicItemLess::RankWords(const std::vector<const KwicProperty*>& words) const {
    struct Entry {
        // The first four code units of the first sort value, high first and padded with zeros, so that unequal
        // prefixes order as the values do without reading them.
        std::uint64_t prefix;
        std::uint32_t word;
    };
    std::vector<Entry> order;
    order.reserve(words.size());
    for (std::uint32_t i = 0; i < words.size(); ++i) {
        const QStringView first = words[i]->GetValue(keys_[0]);
        std::uint64_t prefix = 0;
        for (qsizetype c = 0; c < 4; ++c) prefix = prefix << 16 | (c < first.size() ? first[c].unicode() : 0u);
        order.push_back({prefix, i});
    }
    const auto compare = [&](const Entry& a, const Entry& b) {
        if (a.prefix != b.prefix) return a.prefix < b.prefix ? -1 : 1;
        return CompareWords(*words[a.word], *words[b.word]);
    };
    std::sort(order.begin(), order.end(), [&](const Entry& a, const Entry& b) { return compare(a, b) < 0; });
    std::vector<std::uint32_t> rank(words.size());
    std::uint32_t current = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (i > 0 && compare(order[i - 1], order[i]) != 0) ++current;
        rank[order[i].word] = current;
    }
    return rank;
}

int KwicItemLess::ComparePortions(const KwicPortion& a, const KwicPortion& b, bool backwards) const {
    const auto& x = a.Words();
    const auto& y = b.Words();
    const std::size_t common = std::min(x.size(), y.size());
    for (std::size_t i = 0; i < common; ++i) {
        const std::size_t ix = backwards ? x.size() - 1 - i : i;
        const std::size_t iy = backwards ? y.size() - 1 - i : i;
        if (const int order = CompareWords(x[ix], y[iy])) return order;
    }
    return x.size() < y.size() ? -1 : (x.size() > y.size() ? 1 : 0);
}

int KwicItemLess::CompareWords(const KwicProperty& a, const KwicProperty& b) const {
    if (a.SharesValuesWith(b)) return 0;
    for (int k = 0; k < keyCount_; ++k) {
        if (const int order = QStringView(a.GetValue(keys_[k])).compare(b.GetValue(keys_[k]))) return order;
    }
    return 0;
}

}  // namespace engine
