#include <QMouseEvent>

#include "engine/model/AttributeNames.h"
#include "vetrix/tree/CStructure.h"

namespace vetrix {

void CStructure::mousePressEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    lastGlobal_ = event->globalPosition().toPoint();
    if (event->button() == Qt::LeftButton) LeftPress(point);
    if (event->button() == Qt::RightButton) RightPress(point, lastGlobal_);
    update();
}

void CStructure::LeftPress(QPoint point) {
    mouse_ = Mouse::None;
    dropBox_ = -1;
    pressedBox_ = -1;
    if (const IDepArrow* current = CurrentDrawn()) {
        const IDepArrow::Hit hit = current->HitTest(point);
        if (hit == IDepArrow::End) {
            dragged_ = current_;
            mouse_ = Mouse::Drag;
            return;
        }
        if (hit == IDepArrow::Label) {
            ShowLabelMenu(point);
            return;
        }
    }
    current_ = dragged_ = -1;
    IDepArrow::Hit hit = IDepArrow::Nothing;
    const int arrow = ArrowFromPoint(point, hit);
    if (arrow >= 0) {
        current_ = dragged_ = arrow;
        if (hit == IDepArrow::End) mouse_ = Mouse::Drag;
        if (hit == IDepArrow::Label) {
            dragged_ = -1;
            ShowLabelMenu(point);
        }
        return;
    }
    pressedBox_ = layout_.BoxAt(point);
    if (pressedBox_ < 0) {
        mouse_ = Mouse::Pan;
        setCursor(Qt::ClosedHandCursor);
    }
}

void CStructure::RightPress(QPoint point, QPoint global) {
    bool menu = false;
    if (const IDepArrow* current = CurrentDrawn(); current && current->HitTest(point) == IDepArrow::Label) {
        menu = ShowLabelMenu(point);
    } else {
        IDepArrow::Hit hit = IDepArrow::Nothing;
        const int arrow = ArrowFromPoint(point, hit);
        if (arrow >= 0) {
            current_ = arrow;
            if (hit == IDepArrow::Label) menu = ShowLabelMenu(point);
        }
    }
    if (!menu) emit contextMenuRequested(global);
}

void CStructure::mouseMoveEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    const QPoint global = event->globalPosition().toPoint();
    if (mouse_ == Mouse::Drag && dragged_ >= 0) {
        Arrow(dragged_)->SetEndPoint(point);
        dropBox_ = layout_.BoxAt(point);
        update();
    } else if (mouse_ == Mouse::Pan) {
        if (pan_ && global != lastGlobal_) pan_(lastGlobal_ - global);
    } else {
        Hover(point);
        UpdateCursor(point);
    }
    lastGlobal_ = global;
}

void CStructure::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    if (event->button() != Qt::LeftButton) return;
    dropBox_ = -1;
    if (mouse_ == Mouse::Drag) {
        mouse_ = Mouse::None;
        Drop(point);
    } else if (mouse_ == Mouse::Pan) {
        mouse_ = Mouse::None;
        unsetCursor();
    } else {
        Split(point);
    }
    pressedBox_ = -1;
    update();
}

// A drop on another box gives the arrow that head; anywhere else the arrow snaps back and nothing is recorded.
void CStructure::Drop(QPoint point) {
    const int box = layout_.BoxAt(point);
    if (box >= 0 && dragged_ >= 0) document_.SetHead(dragged_, box + 1);
    RecalcLayout();
}

void CStructure::Hover(QPoint point) {
    const int box = layout_.BoxAt(point);
    const int word = box >= 0 ? layout_.WordAt(box, point) : -1;
    if (box < 0 || box >= document_.Model().PhraseCount()) {
        if (hovered_.first >= 0) emit wordLeft();
        hovered_ = {-1, -1};
        return;
    }
    if (word < 0 || std::pair(box, word) == hovered_) return;
    hovered_ = {box, word};
    const engine::KwicProperty& hoveredWord = *std::next(document_.Model().Numbered(box + 1).begin(), word);
    emit wordHovered(hoveredWord, hoveredWord.ToText(), mapToGlobal(point));
}

void CStructure::UpdateCursor(QPoint point) {
    IDepArrow::Hit hit = IDepArrow::Nothing;
    if (ArrowFromPoint(point, hit) >= 0) {
        setCursor(hit == IDepArrow::Label ? Qt::UpArrowCursor
                  : hit == IDepArrow::End ? Qt::SizeAllCursor
                                          : Qt::PointingHandCursor);
        return;
    }
    const int box = layout_.BoxAt(point);
    const bool gap = box >= 0 && layout_.GapAt(box, point.x() - layout_.At(box).frame.left()) >= 0;
    if (gap) {
        setCursor(Qt::SplitHCursor);
    } else {
        unsetCursor();
    }
}

void CStructure::leaveEvent(QEvent*) {
    if (hovered_.first >= 0) emit wordLeft();
    hovered_ = {-1, -1};
}

}  // namespace vetrix
