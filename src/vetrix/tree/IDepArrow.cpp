#include "vetrix/tree/IDepArrow.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPathStroker>
#include <QtMath>

#include <algorithm>
#include <limits>

#include "vetrix/tree/TreeLayout.h"

namespace vetrix {

QColor IDepArrow::LineColor(State state) {
    switch (state) {
        case State::Selected: return {255, 0, 0};
        case State::Crossing: return {255, 140, 0};
        case State::Plain: break;
    }
    return {128, 128, 128};
}

QRect IDepArrow::LabelArea(QPoint anchor, int width, double zoom) {
    return QRect(QPoint(anchor.x() + Zoomed(5, zoom), anchor.y() - Zoomed(20, zoom)),
                 QPoint(anchor.x() + Zoomed(5 + width, zoom) - 1, anchor.y() - Zoomed(5, zoom) - 1));
}

QFont IDepArrow::LabelFont(double zoom) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(std::max(1, Zoomed(16, zoom)));
    font.setBold(true);
    font.setItalic(true);
    return font;
}

// The measured character, twice as wide, so that a click beside a narrow label still finds it.
QSize IDepArrow::LabelSize(const QString& label, double zoom) {
    const QFontMetrics metrics(LabelFont(zoom));
    return {2 * metrics.horizontalAdvance(label), metrics.height()};
}

void IDepArrow::DrawLabel(QPainter& painter, double zoom, const QString& label, QRect& area) {
    if (label.trimmed().isEmpty()) return;
    const QFont font = LabelFont(zoom);
    painter.setFont(font);
    painter.setPen(QColor(0, 128, 0));
    const QFontMetrics metrics(font);
    const QRect measured(area.topLeft(), QSize(metrics.horizontalAdvance(label), metrics.height()));
    painter.drawText(measured, Qt::AlignLeft | Qt::AlignTop, label);
    area = QRect(measured.topLeft(), LabelSize(label, zoom));
}

void IDepArrow::DrawHandle(QPainter& painter, QPoint end, bool toRight) {
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    const QRect handle = toRight ? QRect(QPoint(end.x() - 6, end.y() - 4), QPoint(end.x() + 2, end.y() + 5))
                                 : QRect(QPoint(end.x() - 3, end.y() - 5), QPoint(end.x() + 4, end.y() + 5));
    painter.drawRect(handle);
}

void IDepArrow::DrawHead(QPainter& painter, QPointF from, QPointF tip, double length, const QColor& color) {
    const QPointF v = from - tip;
    const double d = std::hypot(v.x(), v.y());
    if (d <= 0) return;
    const QPointF a = v * (length / d);
    const double turn = 0.08 * M_PI;
    const auto rotate = [&](double angle) {
        return QPointF(a.x() * std::cos(angle) - a.y() * std::sin(angle),
                       a.x() * std::sin(angle) + a.y() * std::cos(angle));
    };
    const QPointF head[] = {tip, tip + rotate(turn), tip + rotate(-turn)};
    painter.setPen(QPen(color, 1));
    painter.setBrush(color);
    painter.drawPolygon(head, 3);
}

double IDepArrow::DistanceToPolyline(QPointF p, const QPolygonF& points) {
    double nearest = std::numeric_limits<double>::infinity();
    for (qsizetype i = 0; i < points.size(); ++i) {
        const QPointF a = points[i];
        const QPointF b = i + 1 < points.size() ? points[i + 1] : a;
        const QPointF ab = b - a;
        const double length = QPointF::dotProduct(ab, ab);
        const double t = length > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / length, 0.0, 1.0) : 0.0;
        const QPointF off = p - (a + ab * t);
        nearest = std::min(nearest, std::hypot(off.x(), off.y()));
    }
    return nearest;
}

QPainterPath IDepArrow::Widened(const QPainterPath& path) {
    QPainterPathStroker stroker;
    stroker.setWidth(8);
    stroker.setCapStyle(Qt::SquareCap);
    return stroker.createStroke(path);
}

}  // namespace vetrix
