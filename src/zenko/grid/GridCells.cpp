#include "zenko/grid/GridCells.h"

namespace zenko {

void GridCells::SetColumnCount(int columns) {
    columns_ = columns < 0 ? 0 : columns;
    for (auto& row : rows_) row.resize(static_cast<std::size_t>(columns_));
    hidden_.resize(static_cast<std::size_t>(columns_), false);
}

void GridCells::SetRowCount(int rows) {
    rows_.resize(static_cast<std::size_t>(rows < 0 ? 0 : rows),
                 std::vector<QString>(static_cast<std::size_t>(columns_)));
}

const QString& GridCells::Text(int row, int column) const {
    static const QString empty;
    if (row < 0 || row >= RowCount() || column < 0 || column >= columns_) return empty;
    return rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

void GridCells::SetText(int row, int column, QString text) {
    if (row < 0 || column < 0 || column >= columns_) return;
    if (row >= RowCount()) SetRowCount(row + 1);
    rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = std::move(text);
}

bool GridCells::Hidden(int column) const {
    return column >= 0 && column < columns_ && hidden_[static_cast<std::size_t>(column)];
}

void GridCells::SetHidden(int column, bool hidden) {
    if (column >= 0 && column < columns_) hidden_[static_cast<std::size_t>(column)] = hidden;
}

}  // namespace zenko
