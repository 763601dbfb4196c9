#pragma once

#include <array>
#include <optional>

#include "vetrix/tree/IDepArrow.h"

namespace vetrix {

// The row's arrow: a cubic curve from the top centre of the source box up and over to the target's top, landing
// near its left corner, or near its right corner when the head lies before the source.
class CDepArrow_Arc : public IDepArrow {
public:
    void SetSourceRect(const QRect& rect) override;
    void SetTargetRect(const QRect& rect) override;
    void SetEndPoint(QPoint point) override;
    QPoint EndPoint() const override { return end_; }
    void Offset(int dy) override;
    Hit HitTest(QPoint point) const override;
    double Distance(QPoint point) const override;
    QRect Bounds() const override;
    void Draw(QPainter& painter, double zoom, bool dragging, State state, const QString& label) override;

    // The four points of the curve; the last is where it lands.
    std::array<QPoint, 4> Curve() const;
    QRect LabelRect() const { return label_; }
    // Where the label goes instead of above the middle, so that it covers no other line; kept until the arc is
    // placed anew.
    void SetLabelPlace(const QRect& area);

private:
    void Update(double zoom);

    QPoint start_;
    QPoint end_;
    QPoint end2_;
    QRect label_;
    std::optional<QRect> place_;
    QPainterPath region_;
};

}  // namespace vetrix
