/*
 * Answers a table view straight from the document's cells, holding no texts of its own. Model
 * indexes leave out the grid's header row and row header, so each is one less than the grid's:
 * model cell (0, 0) is grid cell (1, 1), in the total row. When the document signals that its
 * cells have changed, the model resets and the view asks again.
 */
#include "zenko/grid/GridModel.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

#include "zenko/grid/CZenkoDocGrid.h"
#include "zenko/grid/GridColumns.h"

namespace zenko {
namespace {

// Drawn by the current style, so the application object must exist before a model is made.
QIcon CheckBoxIcon(bool ticked) {
    const int size = QApplication::style()->pixelMetric(QStyle::PM_IndicatorWidth);
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QStyleOptionButton option;
    option.rect = QRect(0, 0, size, size);
    option.state = QStyle::State_Enabled | (ticked ? QStyle::State_On : QStyle::State_Off);
    QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter);
    return QIcon(pixmap);
}

}  // namespace

GridModel::GridModel(CZenkoDocGrid& document, QObject* parent)
    : QAbstractTableModel(parent), document_(document), ticked_(CheckBoxIcon(true)), empty_(CheckBoxIcon(false)) {
    connect(&document_, &CZenkoDocGrid::cellsChanged, this, &GridModel::Reset);
}

// The cells have already changed by now; the empty pair only makes the views drop what they know,
// their selection included, and read anew.
void GridModel::Reset() {
    beginResetModel();
    endResetModel();
}

int GridModel::rowCount(const QModelIndex& parent) const {
    // A table's cells have no children, hence 0 for a valid parent. An empty document would give
    // -1 without the lower bound.
    return parent.isValid() ? 0 : std::max(0, document_.Cells().RowCount() - 1);
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : std::max(0, document_.Cells().ColumnCount() - 1);
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const int column = index.column() + 1;
    if (role == Qt::DisplayRole) return document_.Cells().Text(index.row() + 1, column);
    if (role == Qt::FontRole) {
        QFont font = font_;
        // Model row 0 is the total row, which stands out in bold.
        font.setBold(index.row() == 0);
        return font;
    }
    if (role == Qt::TextAlignmentRole && column >= CZenkoDocGrid::kFirstCount) {
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    }
    return {};
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    const GridCells& cells = document_.Cells();
    if (orientation == Qt::Vertical) {
        return role == Qt::DisplayRole ? QVariant(cells.Text(section + 1, 0)) : QVariant();
    }
    const int column = section + 1;
    if (role == Qt::DisplayRole) return cells.Text(0, column);
    // The bound keeps ColumnAttribute within the attributes. The tick is read from the document at
    // each request, so it follows the grouping without being stored here.
    if (role == Qt::DecorationRole && headerBoxes_ && column <= engine::kAttributeCount) {
        return document_.Grouped()[ColumnAttribute(column)] ? ticked_ : empty_;
    }
    return {};
}

}  // namespace zenko
