#include "zenko/collocation/CollocationCounterSimple.h"

#include <algorithm>

#include "zenko/collocation/EntryCache.h"

namespace zenko {

int CollocationCounterSimple::GetColumnCount() const {
    return Params().windowLeft + Params().windowRight + 1;
}

QString CollocationCounterSimple::GetColumnName(int column) const {
    if (column < 0 || column >= GetColumnCount()) return {};
    return QString::number(column - Params().windowLeft);
}

void CollocationCounterSimple::Count() {
    const int total = static_cast<int>(Items().size());
    int shown = -1;
    EntryCache entries(results_, Attributes(), GetColumnCount());
    for (int k = 1; k <= total; ++k) {
        CountItem(*Items()[static_cast<std::size_t>(k - 1)], entries);
        ReportItem(k, total, shown);
    }
}

void CollocationCounterSimple::CountItem(const engine::KwicItem& item, EntryCache& entries) {
    const int left = Params().windowLeft;
    auto bump = [&](const engine::KwicProperty& word, int cell) {
        std::get<std::int32_t>(entries.Entry(word)[static_cast<std::size_t>(cell)])++;
    };
    const auto& before = item.left.Words();
    const int leftCount = std::min<int>(left, static_cast<int>(before.size()));
    for (int d = 1; d <= leftCount; ++d) bump(before[before.size() - static_cast<std::size_t>(d)], left - d);
    if (!item.centre.Words().empty()) bump(item.centre.Words().front(), left);
    const auto& after = item.right.Words();
    const int rightCount = std::min<int>(Params().windowRight, static_cast<int>(after.size()));
    for (int d = 1; d <= rightCount; ++d) bump(after[static_cast<std::size_t>(d - 1)], left + d);
}

}  // namespace zenko
