#pragma once

#include <QString>

#include <vector>

namespace zenko {

// The texts of a grid by row and column, and which columns are hidden. Row 0 is the header, row 1 the total row,
// the data rows follow; column 0 is the row header.
class GridCells {
public:
    int RowCount() const { return rows_; }
    int ColumnCount() const { return columns_; }
    void SetColumnCount(int columns);
    // Keeps the first `rows` rows, or adds empty ones.
    void SetRowCount(int rows);
    const QString& Text(int row, int column) const;
    void SetText(int row, int column, QString text);
    bool Hidden(int column) const;
    void SetHidden(int column, bool hidden);

private:
    // Row by row in one block, so that a grid of 200,000 rows costs one allocation rather than one a row.
    int columns_ = 0;
    int rows_ = 0;
    std::vector<QString> texts_;
    std::vector<bool> hidden_;
};

}  // namespace zenko
