/*
 * Paints a downward-pointing triangle as the button's whole face, darker while pressed; the text
 * is set on the button but not drawn.
 */
#include "zenko/conditions/CTriangleButton.h"

#include <QPainter>

namespace zenko {

CTriangleButton::CTriangleButton(widgets::CPropertyBox* box, const QString& text, QColor pen, QColor brush,
                                 QWidget* parent)
    : QAbstractButton(parent), box_(box), pen_(pen), brush_(brush) {
    setText(text);
    setCursor(Qt::UpArrowCursor);
    // In a constructor the virtual call reaches this class's own sizeHint, giving 10 by 7.
    resize(sizeHint());
}

void CTriangleButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(pen_, 1));
    painter.setBrush(isDown() ? brush_.darker(130) : brush_);
    const QPoint corners[] = {{0, 0}, {3, 6}, {6, 0}};
    painter.drawPolygon(corners, 3);
}

}  // namespace zenko
