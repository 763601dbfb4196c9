/*
 * Keeps and draws an arrow as one cubic curve from the top middle of the source box to the top of
 * the target box. The curve's four points are worked out from the stored anchors, and Update
 * derives the hit region and the label area from them. A label place given from outside wins over
 * the computed one until either box is set again, so it must be set after both boxes.
 */
#include "vetrix/tree/CDepArrow_Arc.h"

#include <QPainter>

#include <cmath>
#include <cstdlib>

namespace vetrix {

void CDepArrow_Arc::SetSourceRect(const QRect& rect) {
    place_.reset();
    // The 1 makes up for QRect's right being the last column inside: left 10 and width 20 give (10
    // + 29 + 1) / 2 = 20.
    start_ = QPoint((rect.left() + rect.right() + 1) / 2, rect.top());
    Update(1.0);
}

void CDepArrow_Arc::SetTargetRect(const QRect& rect) {
    place_.reset();
    // Both upper corners are kept, because the side on which the curve lands depends on where the
    // source is.
    end_ = rect.topLeft();
    end2_ = QPoint(rect.right() + 1, rect.top());
    Update(1.0);
}

void CDepArrow_Arc::SetEndPoint(QPoint point) {
    // A bare point has no width, so both corners fall together on it.
    end_ = end2_ = point;
    Update(1.0);
}

void CDepArrow_Arc::SetLabelPlace(const QRect& area) {
    place_ = area;
    label_ = area;
}

void CDepArrow_Arc::Offset(int dy) {
    start_.ry() += dy;
    end_.ry() += dy;
    end2_.ry() += dy;
    // Moved before Update, which copies it into the label area.
    if (place_) place_->translate(0, dy);
    Update(1.0);
}

std::array<QPoint, 4> CDepArrow_Arc::Curve() const {
    // Lands 20 inside the right corner when the target begins left of the start, else 8 inside the
    // left corner.
    const QPoint landing = end_.x() < start_.x() ? QPoint(end2_.x() - 20, end_.y()) : QPoint(end_.x() + 8, end_.y());
    const int dx = landing.x() - start_.x();
    // The rise grows with the span, so longer arcs stand higher. From (100, 200) to a target
    // corner at (192, 200), the landing is (200, 200), dx is 100 and the rise 20, which puts the
    // control points at (105, 180) and (195, 180).
    const double rise = std::abs(dx) * 0.2;
    const QPoint b1(start_.x() + static_cast<int>(dx * 0.05), static_cast<int>(start_.y() - rise));
    const QPoint b2(start_.x() + static_cast<int>(dx * 0.95), static_cast<int>(landing.y() - rise));
    return {start_, b1, b2, landing};
}

// The hit region and the label area follow the curve; the label sits above its middle.
void CDepArrow_Arc::Update(double zoom) {
    const std::array<QPoint, 4> curve = Curve();
    QPainterPath path(curve[0]);
    path.cubicTo(curve[1], curve[2], curve[3]);
    region_ = Widened(path);
    // The curve stays below its control points: in the example above it peaks at y 185, while this
    // point is (150, 180).
    const QPoint middle((curve[1].x() + curve[2].x()) / 2, (curve[1].y() + curve[2].y()) / 2);
    label_ = place_ ? *place_ : LabelArea(middle, 15, zoom);
}

IDepArrow::Hit CDepArrow_Arc::HitTest(QPoint p) const {
    const std::array<QPoint, 4> curve = Curve();
    if (label_.contains(p)) return Label;
    if (std::abs(p.x() - curve[0].x()) <= 4 && std::abs(p.y() - curve[0].y()) <= 4) return Start;
    if (p.x() >= curve[3].x() - 8 && p.x() <= curve[3].x() && std::abs(p.y() - curve[3].y()) <= 4) return End;
    return region_.contains(p) ? Line : Nothing;
}

// The curve as 64 short segments, a few pixels long even on a long arc.
double CDepArrow_Arc::Distance(QPoint point) const {
    const std::array<QPoint, 4> c = Curve();
    QPolygonF points;
    constexpr int kSteps = 64;
    for (int i = 0; i <= kSteps; ++i) {
        const double t = double(i) / kSteps;
        const double u = 1 - t;
        points << QPointF(c[0]) * (u * u * u) + QPointF(c[1]) * (3 * u * u * t) + QPointF(c[2]) * (3 * u * t * t) +
                      QPointF(c[3]) * (t * t * t);
    }
    return DistanceToPolyline(point, points);
}

QRect CDepArrow_Arc::Bounds() const {
    return region_.boundingRect().toAlignedRect().adjusted(-12, -12, 12, 12).united(label_);
}

void CDepArrow_Arc::Draw(QPainter& painter, double zoom, bool dragging, State state, const QString& label) {
    // The setters update at zoom 1; this brings the label area to the zoom being drawn, and hit
    // tests use it from then on.
    Update(zoom);
    const std::array<QPoint, 4> curve = Curve();
    const QColor color = LineColor(state);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path(curve[0]);
    path.cubicTo(curve[1], curve[2], curve[3]);
    // Zoom 1 gives a width of 1.7 and a head of 6.8; zoom 0.5 would give 0.85 and is raised to 1,
    // with the head raised to 6.
    const double width = std::max(1.0, 1.7 * zoom);
    painter.setPen(QPen(color, width, Qt::SolidLine, Qt::FlatCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    if (!dragging) {
        // A cubic curve ends in the direction from its third point to its fourth, so the head
        // lines up with it.
        DrawHead(painter, curve[2], curve[3], std::max(6.0, 4 * width), color);
        DrawLabel(painter, zoom, label, label_);
        if (state == State::Selected) DrawHandle(painter, curve[3], curve[3].x() >= curve[0].x());
    }
    painter.restore();
}

}  // namespace vetrix
