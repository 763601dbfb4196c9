#include "zenko/grid/GridFill.h"

#include "kwicoption/AppSettings.h"
#include "zenko/collocation/CollocationCounter.h"
#include "zenko/grid/CZenkoDocGrid.h"

namespace zenko::grid_fill {
namespace {

constexpr int kAttributes = engine::kAttributeCount;
// Rows listed between two looks for an abort: often enough to answer at once, rarely enough to cost nothing.
constexpr int kRowsBetweenLooks = 256;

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

int FillFromCounter(CZenkoDocGrid& document, CollocationCounter& counter, const std::function<bool()>& aborted) {
    GridCells& cells = document.Cells();
    const int k = counter.GetColumnCount();
    std::vector<long long> totals(static_cast<std::size_t>(k), 0);
    engine::KwicProperty key;
    CollocationCells values;
    int row = 1;
    counter.Rewind();
    while (counter.GetNext(key, values)) {
        ++row;
        cells.SetText(row, 0, QString::number(row - 1));
        if (counter.Statistic() == CollocationParams::SequenceMining) {
            cells.SetText(row, 1, key.GetValue(engine::Morph));
        } else {
            for (int a = 0; a < kAttributes; ++a) {
                if (counter.Attributes()[static_cast<std::size_t>(a)]) cells.SetText(row, a + 1, key.GetValue(a));
            }
        }
        for (int i = 0; i < k && i < static_cast<int>(values.size()); ++i) {
            const CollocationCell& cell = values[static_cast<std::size_t>(i)];
            QString text;
            if (const auto* integer = std::get_if<std::int32_t>(&cell)) {
                text = QString::number(*integer);
                if (counter.GetColumnType(i) == CollocationCounter::CountColumn)
                    totals[static_cast<std::size_t>(i)] += *integer;
            } else if (const auto* real = std::get_if<double>(&cell)) {
                text = QString::asprintf("%.13g", *real);
            } else {
                text = std::get<QString>(cell);
            }
            cells.SetText(row, CZenkoDocGrid::kFirstCount + i, text);
        }
        if (aborted && (row - 1) % kRowsBetweenLooks == 0 && aborted()) break;
    }
    for (int i = 0; i < k; ++i) {
        const bool counted = counter.GetColumnType(i) == CollocationCounter::CountColumn;
        cells.SetText(1, CZenkoDocGrid::kFirstCount + i,
                      counted ? QString::number(totals[static_cast<std::size_t>(i)]) : QString());
    }
    if (row > 1 && kwicoption::GetAppSettings().Get(kwicoption::setting::SaveGridOnClose)) document.SetModified(true);
    emit document.cellsChanged();
    return row - 1;
}

}  // namespace zenko::grid_fill
