/*
 * Lays out, hit-tests and draws a dependency arrow as three segments: down from the source,
 * across, and up to the head. Place or the two drag methods set the end points and the drop, and
 * PlaceLower derives the lower corners and label rectangle from them, so it must follow any change
 * to those.
 */
#include "zenko/conditions/DependencyLink.h"

#include <QFont>
#include <QPainter>

#include <algorithm>

namespace zenko {
namespace {

int CentreX(const QRect& rect) {
    return rect.left() + rect.width() / 2;
}

int Bottom(const QRect& rect) {
    return rect.top() + rect.height();
}

}  // namespace

const QFont& DependencyLink::LabelFont() {
    static const QFont font = [] {
        QFont f(QStringLiteral("Courier New"));
        f.setPixelSize(18);
        f.setBold(true);
        f.setItalic(true);
        return f;
    }();
    return font;
}

void DependencyLink::Place(const QRect& source, const QRect& head, int index, QSize labelSize) {
    // The 5-pixel offsets keep an arrow leaving a phrase 10 pixels from one arriving there. Link 0
    // drops 20 pixels, link 1 drops 30, and the dragged one, at index -1, drops 10.
    start_ = QPoint(CentreX(source) - 5, Bottom(source));
    end_ = QPoint(CentreX(head) + 5, start_.y());
    drop_ = 10 * index + 20;
    labelSize_ = labelSize;
    PlaceLower();
}

void DependencyLink::SetAllPoints(QPoint point) {
    start_ = end_ = point;
    drop_ = 10;
    PlaceLower();
}

void DependencyLink::SetEndX(int x) {
    end_.setX(x);
    PlaceLower();
}

void DependencyLink::PlaceLower() {
    lowerStart_ = QPoint(start_.x(), start_.y() + drop_);
    lowerEnd_ = QPoint(end_.x(), start_.y() + drop_);
    const int middle = (lowerStart_.x() + lowerEnd_.x()) / 2;
    labelRect_ = QRect(middle - 5, lowerStart_.y() - 5, labelSize_.width() + 4, labelSize_.height());
}

DependencyLink::Hit DependencyLink::HitTest(QPoint point) const {
    // The label is tested first because its rectangle overlaps the line. The vertical segments do
    // not count as hits.
    if (labelRect_.contains(point)) return Label;
    const int left = std::min(lowerStart_.x(), lowerEnd_.x());
    const int right = std::max(lowerStart_.x(), lowerEnd_.x());
    if (point.x() >= left && point.x() <= right && std::abs(point.y() - lowerStart_.y()) < 4) return Line;
    return Miss;
}

void DependencyLink::Draw(QPainter& painter, bool withLabel) const {
    painter.save();
    painter.setPen(QPen(QColor(128, 128, 128), 1));
    const QPoint points[] = {start_, lowerStart_, lowerEnd_, end_};
    painter.drawPolyline(points, 4);
    painter.drawLine(end_ + QPoint(-3, 5), end_);
    painter.drawLine(end_, end_ + QPoint(3, 5));
    if (withLabel) {
        painter.setPen(QColor(0, 128, 0));
        painter.setFont(LabelFont());
        painter.drawText(labelRect_, Qt::AlignLeft | Qt::AlignTop, QString(QLatin1Char(label_)));
    }
    painter.restore();
}

}  // namespace zenko
