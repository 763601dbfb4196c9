#include "engine/model/KwicItemLess.h"

#include <algorithm>
#include <cstdint>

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
    struct Entry {
        // The first four code units of `first`, high first and padded with zeros, so that unequal prefixes order
        // as the values do without reading them.
        std::uint64_t prefix;
        // The first sort value of the first word compared; unused for an empty portion.
        QStringView first;
        bool empty;
        const KwicItem* item;
    };
    std::vector<Entry> entries;
    entries.reserve(items.size());
    const bool backwards = column_ == KwicSortOrder::Left;
    for (const KwicItem* item : items) {
        const auto& words = SortedPortion(*item)->Words();
        if (words.empty()) {
            entries.push_back({0, QStringView(), true, item});
            continue;
        }
        const QStringView first = (backwards ? words.back() : words.front()).GetValue(keys_[0]);
        std::uint64_t prefix = 0;
        for (qsizetype i = 0; i < 4; ++i) prefix = prefix << 16 | (i < first.size() ? first[i].unicode() : 0u);
        entries.push_back({prefix, first, false, item});
    }
    std::sort(entries.begin(), entries.end(), [this](const Entry& a, const Entry& b) {
        if (a.empty || b.empty) return a.empty && !b.empty;
        if (a.prefix != b.prefix) return a.prefix < b.prefix;
        if (const int order = a.first.compare(b.first)) return order < 0;
        return (*this)(*a.item, *b.item);
    });
    for (std::size_t i = 0; i < items.size(); ++i) items[i] = entries[i].item;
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
