#pragma once

#include <QString>

#include <vector>

namespace zenko {

// The texts of a grid by row and column, and which columns are hidden. Row 0 is the header, row 1 the total row,
// the data rows follow; column 0 is the row header.
class GridCells {
public:
    int RowCount() const { return static_cast<int>(rows_.size()); }
    int ColumnCount() const { return columns_; }
    void SetColumnCount(int columns);
    // Keeps the first `rows` rows, or adds empty ones.
    void SetRowCount(int rows);
    const QString& Text(int row, int column) const;
    void SetText(int row, int column, QString text);
    bool Hidden(int column) const;
    void SetHidden(int column, bool hidden);

private:
    int columns_ = 0;
    std::vector<std::vector<QString>> rows_;
    std::vector<bool> hidden_;
};

}  // namespace zenko
