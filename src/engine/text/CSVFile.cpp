/*
 * Builds a whole row in memory and hands it to the device in one write; the cells a, empty and b
 * give "a",,"b".
 */
#include "engine/text/CSVFile.h"

#include <iterator>

namespace engine {

void CSVFile::ClearRow() {
    for (QString& cell : cells_) cell.clear();
}

bool CSVFile::WriteRow() {
    std::string row;
    const auto end = cells_.cbegin() + columns_;
    for (auto column = cells_.cbegin(); column != end; ++column) {
        if (column != cells_.cbegin()) row += ',';
        const QString& cell = *column;
        if (cell.isEmpty()) continue;
        row += '"';
        if (cell.contains(u'"')) {
            // Doubled in a copy, so the user's cell keeps its text: a"b goes out as "a""b".
            QString doubled = cell;
            encoding_.AppendEncoded(row, doubled.replace(QStringLiteral("\""), QStringLiteral("\"\"")));
        } else {
            encoding_.AppendEncoded(row, cell);
        }
        row += '"';
    }
    row += "\r\n";
    const qint64 size = std::ssize(row);
    // A partial write counts as a failure too.
    return device_.write(row.data(), size) == size;
}

}  // namespace engine
