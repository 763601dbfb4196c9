/*
 * Sets up a two-column table and takes over the Enter keys, leaving the other keys to
 * QTableWidget.
 */
#include "zenko/dialogs/ZenkoViewSettingGrid.h"

#include <QHeaderView>
#include <QKeyEvent>

#include "widgets/Ids.h"
#include "zenko/ids/ControlIds.h"

namespace zenko {

ZenkoViewSettingGrid::ZenkoViewSettingGrid(int rows, QWidget* parent) : QTableWidget(rows, 2, parent) {
    setObjectName(widgets::IdName(ids::column_setting::kGrid));
    setFont(QFont(QStringLiteral("ＭＳ ＵＩゴシック"), 10));
    setHorizontalHeaderLabels({QStringLiteral("ColumnName"), QStringLiteral("ColumnWidth")});
    verticalHeader()->hide();
    setColumnWidth(0, 100);
    setColumnWidth(1, 100);
    horizontalHeader()->setStretchLastSection(true);
    setSelectionMode(SingleSelection);
}

void ZenkoViewSettingGrid::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QTableWidget::keyPressEvent(event);
        return;
    }
    // On the last row Enter stays where it is. With no current cell, currentRow() and
    // currentColumn() are -1, so a table with rows goes to row 0, column 0.
    const int row = std::min(currentRow() + 1, rowCount() - 1);
    setCurrentCell(row, std::max(0, currentColumn()));
}

}  // namespace zenko
