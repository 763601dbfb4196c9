#pragma once

#include "vetrix/tree/IDepArrow.h"

namespace vetrix {

// The staircase's arrow: down from the source box's left bottom, then right into the target's left side, or left
// and then up to the target's bottom when the head lies before the source.
class CDepArrow : public IDepArrow {
public:
    void SetSourceRect(const QRect& rect) override;
    void SetTargetRect(const QRect& rect) override;
    void SetEndPoint(QPoint point) override { end_ = point; }
    QPoint EndPoint() const override { return end_; }
    void Offset(int dy) override;
    Hit HitTest(QPoint point) const override;
    double Distance(QPoint point) const override;
    QRect Bounds() const override;
    void Draw(QPainter& painter, double zoom, bool dragging, State state, const QString& label) override;

    // The three points the line runs through: from the source, the corner, the end.
    QPoint First() const;
    QPoint Corner() const;
    QPoint Last() const;
    QRect LabelRect() const { return label_; }

private:
    bool ToRight() const { return end_.x() >= start_.x(); }

    QPoint start_;
    QPoint end_;
    QRect label_;
};

}  // namespace vetrix
