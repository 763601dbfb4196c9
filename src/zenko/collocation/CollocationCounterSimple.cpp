/*
 * Counts in two stages. Each item's window is first tallied into a flat array, one row per
 * distinct set of shared word values and one cell per distance; the rows are then added to the
 * results under their collocate keys. This way a key is built once per distinct word, not once per
 * occurrence. The column count fixes the row width in both stages, so the window must stay the
 * same throughout a run.
 */
#include "zenko/collocation/CollocationCounterSimple.h"

#include <algorithm>

#include "engine/model/SharedValuesIndex.h"
#include "platform/Positions.h"

namespace zenko {

int CollocationCounterSimple::GetColumnCount() const {
    return Params().windowLeft + Params().windowRight + 1;
}

QString CollocationCounterSimple::GetColumnName(int column) const {
    if (column < 0 || column >= GetColumnCount()) return {};
    // With five words on each side, column 0 is "-5", column 5 is "0" for the centre and column 10
    // is "5".
    return QString::number(column - Params().windowLeft);
}

void CollocationCounterSimple::Count() {
    const std::size_t total = Items().size();
    int shown = -1;
    engine::SharedValuesIndex words;
    std::vector<std::int32_t> counts;
    for (std::size_t k = 0; k < total; ++k) {
        CountItem(*Items()[k], words, counts);
        ReportItem(k + 1, total, shown);
    }
    // Words that share values were counted together; words whose keys are equal meet in their entry here.
    const std::size_t cellCount = platform::ToIndex(GetColumnCount());
    results_.Reserve(words.Words().size());
    for (std::size_t number = 0; number < words.Words().size(); ++number) {
        // Two numbers can lead to the same key, for instance when the words differ only in
        // attributes that are not selected. The cells are therefore added to, not assigned.
        CollocationCells& cells = results_.Entry(MakeKey(*words.Words()[number], Attributes()), cellCount);
        for (std::size_t cell = 0; cell < cellCount; ++cell) {
            std::get<std::int32_t>(cells[cell]) += counts[number * cellCount + cell];
        }
    }
}

void CollocationCounterSimple::CountItem(const engine::KwicItem& item, engine::SharedValuesIndex& words,
                                         std::vector<std::int32_t>& counts) const {
    // The centre's cell: the left window's width, which is never negative.
    const std::size_t centre = platform::ToIndex(Params().windowLeft);
    const std::size_t cellCount = platform::ToIndex(GetColumnCount());
    auto bump = [&](const engine::KwicProperty& word, std::size_t cell) {
        const std::size_t number = words.Of(word);
        // A word met for the first time gets the next free number, which is exactly the row that
        // counts lacks. With 11 cells to a row and 22 counts, number 2 is new and the array grows
        // to 33 zero-filled counts.
        if (number * cellCount == counts.size()) counts.resize(counts.size() + cellCount);
        ++counts[number * cellCount + cell];
    };
    const auto& before = item.left.Words();
    const std::size_t leftCount = Reach(Params().windowLeft, before.size());
    const auto& after = item.right.Words();
    const std::size_t rightCount = Reach(Params().windowRight, after.size());
    // The table's places of the window's words are fetched together rather than missed one after another.
    for (std::size_t d = 1; d <= leftCount; ++d) words.Prefetch(before[before.size() - d]);
    for (std::size_t d = 1; d <= rightCount; ++d) words.Prefetch(after[d - 1]);
    // Distance 1 is the last word of the left context. With windowLeft 5 it goes to cell 4, the
    // column named "-1".
    for (std::size_t d = 1; d <= leftCount; ++d) bump(before[before.size() - d], centre - d);
    if (!item.centre.Words().empty()) bump(item.centre.Words().front(), centre);
    for (std::size_t d = 1; d <= rightCount; ++d) bump(after[d - 1], centre + d);
}

}  // namespace zenko
