/*
 * Finds the document's item for a cell and has it drawn by a painter that the factory makes anew
 * for each cell.
 */
#include "zenko/worksheet/KwicRowDelegate.h"

#include <QAbstractItemView>

#include "zenko/worksheet/CZenkoDoc.h"

namespace zenko {

KwicRowDelegate::KwicRowDelegate(CZenkoDoc* document, PainterFactory painter, QObject* parent)
    : QStyledItemDelegate(parent), document_(document), makePainter_(std::move(painter)) {}

void KwicRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const engine::KwicItem* item = document_->GetItem(index.row());
    if (!item) return;
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    // Without a view, right() + 3 equals left + width + 2, just enough for the widest overhang
    // that PaintCell allows.
    const int rowRight = view ? view->viewport()->width() : option.rect.right() + 3;
    makePainter_().PaintCell(*painter, *item, index.column(), option.rect, rowRight,
                             option.state & QStyle::State_Selected);
}

}  // namespace zenko
