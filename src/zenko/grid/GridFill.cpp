/*
 * Lays out an empty grid: Header sizes it and names the total row, then each set-up writes its
 * column titles and marks the columns to hide. The flags go to the cells and, except for a merge,
 * back to the caller, indexed by attribute rather than by column.
 */
#include "zenko/grid/GridFill.h"

#include "zenko/collocation/CollocationCounter.h"
#include "zenko/grid/CZenkoDocGrid.h"
#include "zenko/grid/GridColumns.h"

namespace zenko::grid_fill {
namespace {

// Two rows remain, the header and the totals, so data rows of an earlier layout are dropped. The
// columns come first because SetText ignores a column that does not exist yet.
void Header(GridCells& cells, int columns) {
    cells.SetColumnCount(columns);
    cells.SetRowCount(2);
    cells.SetText(1, 0, QStringLiteral("Total"));
}

}  // namespace

std::vector<bool> SetUpWordCount(CZenkoDocGrid& document, const QStringList& corpusNames, const engine::Corpus* first) {
    GridCells& cells = document.Cells();
    const qsizetype n = corpusNames.size();
    // The row header, seven attributes, "All" and "Ratio" make the 10: two corpora give 12
    // columns.
    Header(cells, platform::ToInt(n) + 10);
    const auto& names = engine::AttributeNames();
    for (std::size_t a = 0; a < names.size(); ++a) cells.SetText(0, AttributeColumn(a), names[a]);
    for (int i = 0; i < n; ++i) cells.SetText(0, CZenkoDocGrid::kFirstCount + i, corpusNames[i]);
    cells.SetText(0, CZenkoDocGrid::kFirstCount + n, QStringLiteral("All"));
    cells.SetText(0, CZenkoDocGrid::kFirstCount + n + 1, QStringLiteral("Ratio"));
    std::vector<bool> blank(names.size(), false);
    // Without a first corpus no attribute is marked blank, and the cells' hidden flags stay as
    // they were.
    for (std::size_t a = 0; first && a < names.size(); ++a) {
        blank[a] = !first->HasAttribute(names[a]);
        cells.SetHidden(AttributeColumn(a), blank[a]);
    }
    return blank;
}

void SetUpMerge(CZenkoDocGrid& document, const QStringList& sourceTitles) {
    SetUpWordCount(document, sourceTitles, nullptr);
}

std::vector<bool> SetUpFromCounter(CZenkoDocGrid& document, const CollocationCounter& counter) {
    GridCells& cells = document.Cells();
    const int k = counter.GetColumnCount();
    Header(cells, k + CZenkoDocGrid::kFirstCount);
    // This relies on the order of the enumeration: the statistics that show a pattern are
    // NgramRight and those after it.
    const bool pattern = counter.Statistic() >= CollocationParams::NgramRight;
    const auto& selection = counter.Attributes();
    std::vector<bool> hidden(selection.size(), false);
    for (std::size_t a = 0; a < selection.size(); ++a) {
        if (selection[a]) cells.SetText(0, AttributeColumn(a), engine::AttributeNames()[a]);
        // A pattern occupies the first attribute's column, so that one stays visible even if its
        // attribute is not selected.
        hidden[a] = pattern ? a > 0 : !selection[a];
        cells.SetHidden(AttributeColumn(a), hidden[a]);
    }
    // Comes after the loop, to replace the attribute name that may have been written there.
    if (pattern) cells.SetText(0, 1, QStringLiteral("pattern"));
    for (int i = 0; i < k; ++i) {
        cells.SetText(0, CZenkoDocGrid::kFirstCount + i, counter.GetColumnName(i));
        cells.SetText(1, CZenkoDocGrid::kFirstCount + i, QStringLiteral("0"));
    }
    return hidden;
}

}  // namespace zenko::grid_fill
