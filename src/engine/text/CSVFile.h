#pragma once

#include <QIODevice>
#include <QString>

#include <algorithm>
#include <array>

#include "engine/text/Encoding.h"

namespace engine {

// Writes rows of quoted cells, in the given encoding, to a device that its user opens and closes. The user sets
// the column count, fills the cells and writes the row; rows are written as they come, never the whole file.
class CSVFile {
public:
    static constexpr int kMaxColumns = 256;

    CSVFile(QIODevice& device, Encoding encoding) : device_(device), encoding_(std::move(encoding)) {}

    // At most kMaxColumns.
    void SetColumnCount(int count) { columns_ = std::clamp(count, 0, kMaxColumns); }
    int ColumnCount() const { return columns_; }
    QString& Cell(int index) { return cells_.at(static_cast<std::size_t>(index)); }

    // Empties every cell; the column count stays.
    void ClearRow();
    // A cell that is not empty stands between double quotes, a double quote inside it doubled; an empty one is
    // nothing between its commas. The row ends with a carriage return and a line feed. False when the device
    // refuses the bytes.
    bool WriteRow();

private:
    QIODevice& device_;
    Encoding encoding_;
    int columns_ = 0;
    std::array<QString, kMaxColumns> cells_;
};

}  // namespace engine
