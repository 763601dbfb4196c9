#pragma once

#include <QObject>

#include <array>
#include <memory>
#include <vector>

#include "zenko/grid/GridCells.h"
#include "zenko/grid/GridRow.h"

class QIODevice;

namespace zenko {

// A grid window's document: the word-count rows as they came, and the cells they are shown in, regrouped by the
// key mask with totals and ratios. It writes the grid CSV and workbooks. Only the main thread touches it.
class CZenkoDocGrid : public QObject {
    Q_OBJECT

public:
    // Columns of a word count: 1 … 7 the attributes, then the counts, the row total and the ratio.
    static constexpr int kFirstCount = 8;
    using KeyMask = std::array<bool, engine::kAttributeCount>;

    explicit CZenkoDocGrid(QObject* parent = nullptr);

    // Shared by every grid window: a set flag groups rows by that attribute, a clear one folds it into "*".
    static KeyMask& Mask();
    // The mask that this grid's cells were last grouped by. Another grid may have changed the shared mask since,
    // so the grid's header boxes and its List Occurrences read this one.
    const KeyMask& Grouped() const { return grouped_; }

    GridCells& Cells() { return cells_; }
    const GridCells& Cells() const { return cells_; }
    const std::vector<GridRow>& Rows() const { return rows_; }
    void AddRow(GridRow row);
    // Rebuilds the data rows from the rows and the key mask; the rows themselves stay as they came.
    void Regroup();
    // The source's rows, their counts summed into count column `index` of `columns`.
    void MergeFrom(std::size_t index, std::size_t columns, const CZenkoDocGrid& source);

    // Rows 1 … and columns 1 …, each line beginning with ","; in code page 932. `altered` (when given) counts the
    // cells with a character that code page 932 lacks, written as its substitute.
    bool WriteCsv(QIODevice& device, int* altered = nullptr) const;
    // All or nothing; false with the reason when the file could not be written. Once saved, the file is the
    // grid's own.
    bool SaveCsv(const QString& path, QString* error = nullptr, int* altered = nullptr);
    // The file the grid was last saved to; empty before.
    const QString& PathName() const { return path_; }

    bool IsModified() const { return modified_; }
    void SetModified(bool modified);

signals:
    void cellsChanged();
    void modifiedChanged(bool modified);

private:
    static int CompareKeys(const KeyMask& mask, const GridRow& a, const GridRow& b);
    std::vector<const GridRow*> SortedRows(const KeyMask& mask) const;
    void WriteShares(const std::vector<long long>& rowTotals, long long grand, int column);
    void MarkChanged();

    GridCells cells_;
    std::vector<GridRow> rows_;
    KeyMask grouped_{true, true, true, true, true, true, true};
    bool modified_ = false;
    QString path_;
};

}  // namespace zenko
