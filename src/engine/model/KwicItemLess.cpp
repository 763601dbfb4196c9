#include "engine/model/KwicItemLess.h"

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
