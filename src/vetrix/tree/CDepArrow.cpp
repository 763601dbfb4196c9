/*
 * Keeps and draws an arrow of two straight segments that meet at a corner. The boxes give two
 * anchor points, and the three points of the line are worked out from these on each call, so
 * drawing, hit testing, distance and bounds follow the same line. The label area is stored
 * instead, and each Draw renews it for the zoom in use.
 */
#include "vetrix/tree/CDepArrow.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace vetrix {
namespace {

bool Near(int a, int b) {
    return std::abs(a - b) <= 4;
}

// Expects a and b on one vertical line, in either order. A segment from y 10 to 50 is hit from 6
// to 54.
bool OnVertical(QPoint p, QPoint a, QPoint b) {
    return Near(p.x(), a.x()) && p.y() >= std::min(a.y(), b.y()) - 4 && p.y() <= std::max(a.y(), b.y()) + 4;
}

// The lower edge is open: a segment at y 100 is hit from 96 to 103.
bool OnHorizontal(QPoint p, QPoint a, QPoint b) {
    return p.x() >= std::min(a.x(), b.x()) - 4 && p.x() <= std::max(a.x(), b.x()) + 4 && p.y() >= a.y() - 4 &&
           p.y() < a.y() + 4;
}

}  // namespace

void CDepArrow::SetSourceRect(const QRect& rect) {
    // QRect's bottom is the last row inside: a box with top 20 and height 30 has bottom 49, and
    // the anchor lies at 50.
    start_ = QPoint(rect.left(), rect.bottom() + 1);
    label_ = LabelArea(Corner(), 10, 1.0);
}

void CDepArrow::SetTargetRect(const QRect& rect) {
    end_ = QPoint(rect.left(), rect.bottom() + 1);
    label_ = LabelArea(Corner(), 10, 1.0);
}

void CDepArrow::Offset(int dy) {
    start_.ry() += dy;
    end_.ry() += dy;
    label_.translate(0, dy);
}

QPoint CDepArrow::First() const {
    return ToRight() ? QPoint(start_.x() + 8, start_.y()) : QPoint(start_.x(), start_.y() - 8);
}

QPoint CDepArrow::Last() const {
    return ToRight() ? QPoint(end_.x() - 2, end_.y() - 16) : QPoint(end_.x() + 16, end_.y());
}

// Rightward the vertical part comes first, leftward the horizontal one. A start of (10, 50) and an
// end of (100, 80) give First (18, 50), Corner (18, 64) and Last (98, 64).
QPoint CDepArrow::Corner() const {
    return ToRight() ? QPoint(First().x(), Last().y()) : QPoint(Last().x(), First().y());
}

IDepArrow::Hit CDepArrow::HitTest(QPoint p) const {
    const QPoint first = First();
    const QPoint corner = Corner();
    const QPoint last = Last();
    // The order decides overlaps: the label may cover the line near the corner, and both end zones
    // lie on the line, so the line is tested last.
    if (label_.contains(p)) return Label;
    if (Near(p.x(), first.x()) && Near(p.y(), first.y())) return Start;
    if (p.x() >= last.x() - 8 && p.x() <= last.x() && Near(p.y(), last.y())) return End;
    const bool onLine = ToRight() ? OnVertical(p, first, corner) || OnHorizontal(p, corner, last)
                                  : OnHorizontal(p, first, corner) || OnVertical(p, corner, last);
    return onLine ? Line : Nothing;
}

double CDepArrow::Distance(QPoint point) const {
    return DistanceToPolyline(point, QPolygonF({QPointF(First()), QPointF(Corner()), QPointF(Last())}));
}

QRect CDepArrow::Bounds() const {
    // Last may lie left of First or above it, hence normalized. The margin leaves room for what is
    // drawn beside the line.
    return QRect(First(), Last()).normalized().adjusted(-12, -12, 12, 12).united(label_);
}

void CDepArrow::Draw(QPainter& painter, double zoom, bool dragging, State state, const QString& label) {
    painter.save();
    const QColor color = LineColor(state);
    const QPoint first = First();
    const QPoint corner = Corner();
    const QPoint last = Last();
    // Stored and not just used here, so that a later HitTest matches the label as drawn.
    label_ = LabelArea(corner, 10, zoom);
    painter.setPen(QPen(color, 2, Qt::SolidLine, Qt::SquareCap));
    painter.setBrush(Qt::NoBrush);
    const QPoint line[] = {first, corner, last};
    painter.drawPolyline(line, 3);
    if (!dragging) {
        // A last segment of no length has no direction: the head then follows the first segment.
        DrawHead(painter, corner == last ? first : corner, last, 10, color);
        DrawLabel(painter, zoom, label, label_);
        if (state == State::Selected) DrawHandle(painter, last, ToRight());
    }
    painter.restore();
}

}  // namespace vetrix
