#include "zenko/collocation/CollocationCounterSimple.h"

#include <algorithm>

#include "engine/model/SharedValuesIndex.h"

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
    engine::SharedValuesIndex words;
    std::vector<std::int32_t> counts;
    for (int k = 1; k <= total; ++k) {
        CountItem(*Items()[static_cast<std::size_t>(k - 1)], words, counts);
        ReportItem(k, total, shown);
    }
    // Words that share values were counted together; words whose keys are equal meet in their entry here.
    const auto cellCount = static_cast<std::size_t>(GetColumnCount());
    results_.Reserve(words.Words().size());
    for (std::size_t number = 0; number < words.Words().size(); ++number) {
        CollocationCells& cells = results_.Entry(MakeKey(*words.Words()[number], Attributes()), GetColumnCount());
        for (std::size_t cell = 0; cell < cellCount; ++cell) {
            std::get<std::int32_t>(cells[cell]) += counts[number * cellCount + cell];
        }
    }
}

void CollocationCounterSimple::CountItem(const engine::KwicItem& item, engine::SharedValuesIndex& words,
                                         std::vector<std::int32_t>& counts) const {
    const int left = Params().windowLeft;
    const auto cellCount = static_cast<std::size_t>(GetColumnCount());
    auto bump = [&](const engine::KwicProperty& word, int cell) {
        const std::size_t number = words.Of(word);
        if (number * cellCount == counts.size()) counts.resize(counts.size() + cellCount);
        ++counts[number * cellCount + static_cast<std::size_t>(cell)];
    };
    const auto& before = item.left.Words();
    const int leftCount = std::min<int>(left, static_cast<int>(before.size()));
    const auto& after = item.right.Words();
    const int rightCount = std::min<int>(Params().windowRight, static_cast<int>(after.size()));
    // The table's places of the window's words are fetched together rather than missed one after another.
    for (int d = 1; d <= leftCount; ++d) words.Prefetch(before[before.size() - static_cast<std::size_t>(d)]);
    for (int d = 1; d <= rightCount; ++d) words.Prefetch(after[static_cast<std::size_t>(d - 1)]);
    for (int d = 1; d <= leftCount; ++d) bump(before[before.size() - static_cast<std::size_t>(d)], left - d);
    if (!item.centre.Words().empty()) bump(item.centre.Words().front(), left);
    for (int d = 1; d <= rightCount; ++d) bump(after[static_cast<std::size_t>(d - 1)], left + d);
}

}  // namespace zenko
