#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QFont;
class QPainter;

namespace zenko {

// One dependency arrow of the query: from a source phrase to its head phrase, by their indexes, with a one-byte
// label ("*" when new). It hangs below the phrases, the n-th link 10 pixels lower than the one before, so that
// the arrows never overlap; its label stands on its lower line and is what a click on it hits.
class DependencyLink {
public:
    enum Hit { Miss = 0, Line = 1, Label = 2 };

    static constexpr char kAnyLabel = '*';

    DependencyLink(int source, int head, char label = kAnyLabel) : source_(source), head_(head), label_(label) {}

    int Source() const { return source_; }
    int Head() const { return head_; }
    void SetSource(int source) { source_ = source; }
    void SetHead(int head) { head_ = head; }
    char GetLabel() const { return label_; }
    void SetLabel(char label) { label_ = label; }
    bool IsSelected() const { return selected_; }
    void SetSelected(bool selected) { selected_ = selected; }

    // From the phrases' rectangles, for link number `index` (-1 for the one being dragged). `labelSize` is the
    // label text's size in the label font.
    void Place(const QRect& source, const QRect& head, int index, QSize labelSize);
    // All four points at one place, as a drag starts from it.
    void SetAllPoints(QPoint point);
    // Moves the arrow's end, as a drag follows the mouse.
    void SetEndX(int x);

    Hit HitTest(QPoint point) const;
    void Draw(QPainter& painter, bool withLabel) const;

    QPoint Start() const { return start_; }
    QPoint End() const { return end_; }
    QRect LabelRect() const { return labelRect_; }

    static const QFont& LabelFont();

private:
    void PlaceLower();

    int source_;
    int head_;
    char label_;
    bool selected_ = false;
    int drop_ = 10;
    QSize labelSize_;
    QPoint start_, lowerStart_, lowerEnd_, end_;
    QRect labelRect_;
};

}  // namespace zenko
