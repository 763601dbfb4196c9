#include "zenko/grid/GridFill.h"

#include "zenko/collocation/CollocationCounter.h"
#include "zenko/grid/CZenkoDocGrid.h"

namespace zenko::grid_fill {
namespace {

constexpr int kAttributes = engine::kAttributeCount;

void Header(GridCells& cells, int columns) {
    cells.SetColumnCount(columns);
    cells.SetRowCount(2);
    cells.SetText(1, 0, QStringLiteral("Total"));
}

}  // namespace

std::vector<bool> SetUpWordCount(CZenkoDocGrid& document, const QStringList& corpusNames, const engine::Corpus* first) {
    GridCells& cells = document.Cells();
    const int n = static_cast<int>(corpusNames.size());
    Header(cells, n + 10);
    for (int a = 0; a < kAttributes; ++a)
        cells.SetText(0, a + 1, engine::AttributeNames()[static_cast<std::size_t>(a)]);
    for (int i = 0; i < n; ++i) cells.SetText(0, CZenkoDocGrid::kFirstCount + i, corpusNames[i]);
    cells.SetText(0, CZenkoDocGrid::kFirstCount + n, QStringLiteral("All"));
    cells.SetText(0, CZenkoDocGrid::kFirstCount + n + 1, QStringLiteral("Ratio"));
    std::vector<bool> blank(kAttributes, false);
    for (int a = 0; first && a < kAttributes; ++a) {
        blank[static_cast<std::size_t>(a)] =
            !first->HasAttribute(engine::AttributeNames()[static_cast<std::size_t>(a)]);
        cells.SetHidden(a + 1, blank[static_cast<std::size_t>(a)]);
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
    const bool pattern = counter.Statistic() >= CollocationParams::NgramRight;
    std::vector<bool> hidden(kAttributes, false);
    for (int a = 0; a < kAttributes; ++a) {
        const auto slot = static_cast<std::size_t>(a);
        const bool selected = counter.Attributes()[slot];
        if (selected) cells.SetText(0, a + 1, engine::AttributeNames()[slot]);
        hidden[slot] = pattern ? a > 0 : !selected;
        cells.SetHidden(a + 1, hidden[slot]);
    }
    if (pattern) cells.SetText(0, 1, QStringLiteral("pattern"));
    for (int i = 0; i < k; ++i) {
        cells.SetText(0, CZenkoDocGrid::kFirstCount + i, counter.GetColumnName(i));
        cells.SetText(1, CZenkoDocGrid::kFirstCount + i, QStringLiteral("0"));
    }
    return hidden;
}

}  // namespace zenko::grid_fill
