/*
 * Draws one bracket and turns clicks into changes of the relation that the container holds. The
 * widget keeps only its side, index and background; the bracket's state is looked up through the
 * index at each paint and click, so the index must name an existing relation by then. A click
 * writes straight into that relation and then tells the container.
 */
#include "zenko/conditions/CBracket.h"

#include <QMouseEvent>
#include <QPainter>

#include "zenko/conditions/CRelBoxContainer.h"

namespace zenko {

CBracket::CBracket(QWidget* parent, CRelBoxContainer& container, Side side)
    : QWidget(parent), container_(container), side_(side) {
    setCursor(Qt::UpArrowCursor);
    setToolTip(side == Left ? QStringLiteral("]") : QStringLiteral("["));
}

void CBracket::SetBrush(const QColor& colour) {
    background_ = colour;
    update();
}

int CBracket::State() const {
    const Relation& relation = container_.RelationAt(index_);
    return side_ == Left ? relation.left : relation.right;
}

void CBracket::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (background_.isValid()) painter.fillRect(rect(), background_);
    painter.setPen(QPen(QColor(0, 128, 0), 3));
    // The last pixel inside the widget, as width and height count from 1.
    const int r = width() - 1;
    const int b = height() - 1;
    switch (State()) {
        case Relation::Off:
            painter.setBrush(QColor(0, 128, 0));
            painter.setPen(Qt::NoPen);
            painter.drawEllipse(QPoint(width() / 2, height() / 2), 2, 2);
            break;
        case Relation::Open: {
            const QPoint points[] = {{r, 0}, {0, 0}, {0, b}, {r, b}};
            painter.drawPolyline(points, 4);
            break;
        }
        case Relation::Close: {
            const QPoint points[] = {{0, 0}, {r - 1, 0}, {r - 1, b}, {0, b}};
            painter.drawPolyline(points, 4);
            break;
        }
        // Any other state, such as a hidden bracket, paints nothing over the background.
        default: break;
    }
}

// Left toggles between off and "]", right between off and "["; a hidden bracket stays hidden.
void CBracket::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    Relation& relation = container_.RelationAt(index_);
    // A reference into the container's relation, so the assignments below change the shared state
    // and not a copy.
    Relation::Bracket& state = side_ == Left ? relation.left : relation.right;
    const Relation::Bracket shown = side_ == Left ? Relation::Close : Relation::Open;
    if (state == Relation::Off) {
        state = shown;
    } else if (state == shown) {
        state = Relation::Off;
    }
    // Called after every left click, even when the state was neither off nor shown and so stayed
    // as it was.
    container_.RelationChanged();
}

}  // namespace zenko
