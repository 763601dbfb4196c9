/*
 * Writes a worksheet to an xlsx file through libxlsxwriter. Write first refuses a worksheet that
 * is too long, then creates a workbook with one sheet, lets KwicExportTable turn each item into
 * cells and passes these to WriteRow. The library assembles the file when the workbook is closed,
 * so success is known only after that.
 */
#include "zenko/worksheet/WorkbookExport.h"

#include <QFile>

#include <xlsxwriter.h>

#include <memory>

#include "zenko/worksheet/CZenkoDoc.h"
#include "zenko/worksheet/KwicExportTable.h"

namespace zenko {
namespace {

// Closes the workbook when Write returns early; the result of that close is dropped.
struct WorkbookCloser {
    void operator()(lxw_workbook* workbook) const { workbook_close(workbook); }
};
using Workbook = std::unique_ptr<lxw_workbook, WorkbookCloser>;

QString Reason(lxw_error error) {
    return QStringLiteral("Error in file I/O.\n%1").arg(QString::fromUtf8(lxw_strerror(error)));
}

// A cell that holds a number is written as one; every other as a string.
lxw_error WriteRow(lxw_worksheet* sheet, int row, const std::vector<QString>& cells, bool numbers) {
    for (std::size_t column = 0; column < cells.size(); ++column) {
        const QString& text = cells[column];
        if (text.isEmpty()) continue;
        const auto r = static_cast<lxw_row_t>(row);
        const auto c = static_cast<lxw_col_t>(column);
        const bool number =
            numbers && (column == KwicExportTable::kIndexColumn || column == KwicExportTable::kPositionColumn);
        const lxw_error error = number ? worksheet_write_number(sheet, r, c, text.toDouble(), nullptr)
                                       : worksheet_write_string(sheet, r, c, text.toUtf8().constData(), nullptr);
        if (error != LXW_NO_ERROR) return error;
    }
    return LXW_NO_ERROR;
}

}  // namespace

QString WorkbookExport::Write(const QString& path, const CZenkoDoc& document, const ExportOptions& options) const {
    // The header takes one row: of 1048576 rows, 1048575 are left for items, and a worksheet of
    // 1048576 items is refused.
    if (document.ItemCount() >= sheetRows_) {
        return QStringLiteral(
                   "The worksheet has %1 items, more than the %2 rows that a sheet holds below its "
                   "header. Nothing was exported.")
            .arg(document.ItemCount())
            .arg(sheetRows_ - 1);
    }
    const QByteArray name = QFile::encodeName(path);
    lxw_workbook_options settings{};
    // In this mode the library flushes a row once a later one begins, so rows must be written in
    // ascending order, as below.
    settings.constant_memory = LXW_TRUE;
    Workbook workbook(workbook_new_opt(name.constData(), &settings));
    lxw_worksheet* sheet = workbook ? workbook_add_worksheet(workbook.get(), nullptr) : nullptr;
    if (!sheet) return Reason(LXW_ERROR_MEMORY_MALLOC_FAILED);
    const KwicExportTable table(options);
    lxw_error error = WriteRow(sheet, 0, table.Header(), false);
    std::vector<QString> cells;
    // Rows count from 0 here: item 0 goes to row 1, below the header. The first error ends the
    // loop.
    for (int row = 0; row < document.ItemCount() && error == LXW_NO_ERROR; ++row) {
        table.Row(*document.GetItem(row), row + 1, cells);
        error = WriteRow(sheet, row + 1, cells, true);
    }
    // release() gives up ownership first, since workbook_close frees the workbook and the deleter
    // would close it a second time. An earlier write error is reported in preference to one from
    // closing.
    const lxw_error closed = workbook_close(workbook.release());
    if (error == LXW_NO_ERROR) error = closed;
    return error == LXW_NO_ERROR ? QString() : Reason(error);
}

}  // namespace zenko
