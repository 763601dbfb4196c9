/*
 * Writes the cells to a workbook through libxlsxwriter, choosing number or string for each by
 * whether its text parses. Grid column 1 becomes sheet column A, which is why the column letters
 * count from 1.
 */
#include "zenko/grid/GridWorkbook.h"

#include <xlsxwriter.h>

#include <cmath>

#include "zenko/grid/GridCells.h"

namespace zenko {

QString WorkbookColumnName(int column) {
    QString name;
    // Letters come last first, and the 1 is subtracted because there is no zero digit: 28 gives B,
    // then 1 gives A, so "AB". Zero or less gives an empty name.
    for (int c = column; c > 0; c = (c - 1) / 26) name.prepend(QChar(u'A' + (c - 1) % 26));
    return name;
}

bool WriteGridWorkbook(const GridCells& cells, const QString& path) {
    const QByteArray file = path.toUtf8();
    lxw_workbook* workbook = workbook_new(file.constData());
    if (!workbook) return false;
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
    bool written = sheet != nullptr;
    for (int r = 0; written && r < cells.RowCount(); ++r) {
        for (int c = 1; c < cells.ColumnCount(); ++c) {
            const QString& text = cells.Text(r, c);
            if (text.isEmpty()) continue;
            bool number = false;
            const double value = text.toDouble(&number);
            const auto row = static_cast<lxw_row_t>(r);
            const auto col = static_cast<lxw_col_t>(c - 1);
            const lxw_error error = number && std::isfinite(value)
                                        ? worksheet_write_number(sheet, row, col, value, nullptr)
                                        : worksheet_write_string(sheet, row, col, text.toUtf8().constData(), nullptr);
            if (error != LXW_NO_ERROR) written = false;
        }
    }
    // Closing comes first in the condition because it also frees the workbook, which must happen
    // even after a failed cell.
    return workbook_close(workbook) == LXW_NO_ERROR && written;
}

}  // namespace zenko
