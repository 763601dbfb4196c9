#pragma once

#include <QFont>
#include <QPainterPath>
#include <QPoint>
#include <QPolygonF>
#include <QRect>
#include <QString>

class QPainter;

namespace vetrix {

// The picture of one dependency between two boxes, in client pixels: where it runs, what lies under a point, and
// how it is drawn. The tree window makes one per arrow of the model at every layout.
class IDepArrow {
public:
    enum Hit { Nothing = 0, Start = 1, End = 2, Label = 3, Line = 4 };
    enum class State { Plain, Crossing, Selected };

    virtual ~IDepArrow() = default;

    virtual void SetSourceRect(const QRect& rect) = 0;
    virtual void SetTargetRect(const QRect& rect) = 0;
    // Moves the end while it is dragged.
    virtual void SetEndPoint(QPoint point) = 0;
    virtual QPoint EndPoint() const = 0;
    virtual void Offset(int dy) = 0;
    virtual Hit HitTest(QPoint point) const = 0;
    // How far the point lies from the line as it is drawn, in pixels.
    virtual double Distance(QPoint point) const = 0;
    // The area a drag repaints: the line widened to 8 pixels, with the head and the label.
    virtual QRect Bounds() const = 0;
    // `label` is the arrow's label as text; it is drawn unless the end is being dragged.
    virtual void Draw(QPainter& painter, double zoom, bool dragging, State state, const QString& label) = 0;

    // The colour of the line: a selected arrow is red even when it crosses another.
    static QColor LineColor(State state);
    // The label's area above the arrow, `anchor` being its left bottom before zoom.
    static QRect LabelArea(QPoint anchor, int width, double zoom);

    // The font of the labels, and the area a label takes, as drawn and as clicked.
    static QFont LabelFont(double zoom);
    static QSize LabelSize(const QString& label, double zoom);
    // The distance from `p` to the line through `points`.
    static double DistanceToPolyline(QPointF p, const QPolygonF& points);

protected:
    static void DrawLabel(QPainter& painter, double zoom, const QString& label, QRect& area);
    static void DrawHandle(QPainter& painter, QPoint end, bool toRight);
    // A filled head at `tip`, pointing away from `from`, `length` long and turned by 0.08 pi to each side.
    static void DrawHead(QPainter& painter, QPointF from, QPointF tip, double length, const QColor& color);
    static QPainterPath Widened(const QPainterPath& path);
};

}  // namespace vetrix
