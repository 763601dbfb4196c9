#pragma once

#include <QString>

namespace zenko {

class CZenkoDoc;
struct ExportOptions;

// The worksheet as a workbook of one sheet: the header in row 1, an item a row from row 2. Numbers stay numbers
// and every other cell is a string, so a text that begins with "=" is never read as a formula; an empty cell is
// not written. The sheet is written row by row, so memory stays flat however long the worksheet is.
class WorkbookExport {
public:
    // The rows of a sheet, the header included.
    static constexpr int kSheetRows = 1048576;

    explicit WorkbookExport(int sheetRows = kSheetRows) : sheetRows_(sheetRows) {}

    // Writes the file at the path; empty on success, else why it failed. A worksheet of more items than the sheet
    // has rows is refused before anything is written.
    QString Write(const QString& path, const CZenkoDoc& document, const ExportOptions& options) const;

private:
    int sheetRows_;
};

}  // namespace zenko
