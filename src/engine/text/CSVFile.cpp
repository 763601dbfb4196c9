#include "engine/text/CSVFile.h"

namespace engine {

void CSVFile::ClearRow() {
    for (QString& cell : cells_) cell.clear();
}

bool CSVFile::WriteRow() {
    std::string row;
    for (int i = 0; i < columns_; ++i) {
        if (i > 0) row += ',';
        const QString& cell = cells_[static_cast<std::size_t>(i)];
        if (cell.isEmpty()) continue;
        row += '"';
        if (cell.contains(u'"')) {
            QString doubled = cell;
            encoding_.AppendEncoded(row, doubled.replace(QStringLiteral("\""), QStringLiteral("\"\"")));
        } else {
            encoding_.AppendEncoded(row, cell);
        }
        row += '"';
    }
    row += "\r\n";
    return device_.write(row.data(), static_cast<qint64>(row.size())) == static_cast<qint64>(row.size());
}

}  // namespace engine
