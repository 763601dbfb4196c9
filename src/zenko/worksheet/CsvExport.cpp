#include "zenko/worksheet/CsvExport.h"

#include "engine/text/CSVFile.h"
#include "zenko/worksheet/CZenkoDoc.h"
#include "zenko/worksheet/KwicExportTable.h"

namespace zenko {
namespace {

bool Write(engine::CSVFile& file, const std::vector<QString>& cells) {
    file.ClearRow();
    int column = 0;
    for (const QString& cell : cells) file.Cell(column++) = cell;
    return file.WriteRow();
}

}  // namespace

bool WriteCsv(QIODevice& device, const CZenkoDoc& document, const ExportOptions& options,
              const engine::Encoding& encoding) {
    const KwicExportTable table(options);
    engine::CSVFile file(device, encoding);
    file.SetColumnCount(table.ColumnCount());
    if (!Write(file, table.Header())) return false;
    std::vector<QString> cells;
    for (int row = 0; row < document.ItemCount(); ++row) {
        table.Row(*document.GetItem(row), row + 1, cells);
        if (!Write(file, cells)) return false;
    }
    return true;
}

}  // namespace zenko
