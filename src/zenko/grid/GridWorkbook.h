#pragma once

#include <QString>

namespace zenko {

class GridCells;

// The grid as a workbook, header row included and column 0 left out: numbers as numbers, every other text as
// a string, so that no cell becomes a formula. False when the file could not be written.
bool WriteGridWorkbook(const GridCells& cells, const QString& path);

// "A" … "Z", "AA" …: the letters of column c (from 1) in a sheet.
QString WorkbookColumnName(int column);

}  // namespace zenko
