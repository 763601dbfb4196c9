#pragma once

#include <QStyledItemDelegate>

#include <functional>

#include "zenko/worksheet/KwicRowPainter.h"

namespace zenko {

class CZenkoDoc;

// Paints each cell of the KWIC list from the document's item of its row; rows outside the items stay unpainted.
class KwicRowDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using PainterFactory = std::function<KwicRowPainter()>;
    KwicRowDelegate(CZenkoDoc* document, PainterFactory painter, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    CZenkoDoc* document_;
    PainterFactory makePainter_;
};

}  // namespace zenko
