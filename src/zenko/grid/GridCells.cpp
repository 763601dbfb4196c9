/*
 * Keeps the texts in one row-major block, where a cell's index depends on the column count.
 * Changing the columns therefore moves the texts, while changing the rows only lengthens or cuts
 * the block. Reads outside the grid give an empty text; writes add rows as needed but not columns,
 * so the column count has to be set before the texts.
 */
#include "zenko/grid/GridCells.h"

#include <algorithm>

#include "platform/Positions.h"

namespace zenko {

namespace {

std::size_t Place(int row, int column, int columns) {
    return platform::ToIndex(row) * platform::ToIndex(columns) + platform::ToIndex(column);
}

}  // namespace

void GridCells::SetColumnCount(int columns) {
    columns = columns < 0 ? 0 : columns;
    if (columns != columns_) {
        std::vector<QString> texts(platform::ToIndex(rows_) * platform::ToIndex(columns));
        for (int r = 0; r < rows_; ++r) {
            // From 2 columns to 3, the cell at row 1, column 0 moves from index 2 to index 3.
            for (int c = 0; c < std::min(columns, columns_); ++c)
                texts[Place(r, c, columns)] = std::move(texts_[Place(r, c, columns_)]);
        }
        texts_ = std::move(texts);
        columns_ = columns;
    }
    // Columns that stay keep their flag; new ones start visible.
    hidden_.resize(platform::ToIndex(columns_), false);
}

void GridCells::SetRowCount(int rows) {
    rows_ = rows < 0 ? 0 : rows;
    texts_.resize(platform::ToIndex(rows_) * platform::ToIndex(columns_));
}

// The reference points into the block, so it holds only until the grid is resized.
const QString& GridCells::Text(int row, int column) const {
    static const QString empty;
    if (row < 0 || row >= rows_ || column < 0 || column >= columns_) return empty;
    return texts_[Place(row, column, columns_)];
}

void GridCells::SetText(int row, int column, QString text) {
    if (row < 0 || column < 0 || column >= columns_) return;
    // Writing to row 5 of a 2-row grid makes 6 rows, with rows 2 to 4 empty.
    if (row >= rows_) SetRowCount(row + 1);
    texts_[Place(row, column, columns_)] = std::move(text);
}

bool GridCells::Hidden(int column) const {
    return platform::HoldsIndex(hidden_, column) && hidden_[platform::ToIndex(column)];
}

void GridCells::SetHidden(int column, bool hidden) {
    if (platform::HoldsIndex(hidden_, column)) hidden_[platform::ToIndex(column)] = hidden;
}

}  // namespace zenko
