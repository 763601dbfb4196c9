#include "vetrix/tree/CBaseFormView.h"

#include <QResizeEvent>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace vetrix {

CBaseFormView::CBaseFormView(engine::Encoding encoding, QWidget* parent)
    : QScrollArea(parent), structure_(new CStructure(std::move(encoding))) {
    setObjectName(QStringLiteral("treeView"));
    setWidget(structure_);
    setWidgetResizable(false);
    structure_->SetPanner([this](QPoint delta) { Pan(delta); });
}

void CBaseFormView::LoadStructure(std::string_view record) {
    structure_->Load(record);
}

// A row stands at the bottom of its window, under its arcs, so a new row is shown from its first word; a staircase
// from its top left corner.
void CBaseFormView::ResetScroll() {
    horizontalScrollBar()->setValue(0);
    QScrollBar* vertical = verticalScrollBar();
    vertical->setValue(structure_->DisplayMode() == TreeMode::Horizontal ? vertical->maximum() : 0);
}

void CBaseFormView::SetDisplayMode(TreeMode mode) {
    structure_->SetDisplayMode(mode);
    ResetScroll();
}

void CBaseFormView::SetZoom(double zoom) {
    // Kept on steps of a tenth, so that repeated steps come back to the same zooms.
    zoom = std::round(zoom * 100) / 100;
    structure_->SetZoom(std::max(zoom, kMinimumZoom));
}

void CBaseFormView::AutoFit() {
    const QSizeF tree = structure_->NeededSize().toSizeF() / structure_->Zoom();
    const double zoom = FitZoom(viewport()->size().toSizeF(), tree, structure_->Zoom());
    structure_->SetZoom(std::round(zoom * 100) / 100);
}

double FitZoom(QSizeF view, QSizeF tree, double current) {
    if (tree.width() <= 0 || tree.height() <= 0) return current;
    const double ratio = std::min(view.width() / tree.width(), view.height() / tree.height());
    return std::max(std::trunc(10 * ratio + 1e-9) / 10 - 0.1, 0.01);
}

void CBaseFormView::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    structure_->SetViewportSize(viewport()->size());
}

// Panning stops at the top and left edges.
void CBaseFormView::Pan(QPoint delta) {
    const int x = horizontalScrollBar()->value() + delta.x();
    const int y = verticalScrollBar()->value() + delta.y();
    if (x < 0 || y < 0) return;
    horizontalScrollBar()->setValue(x);
    verticalScrollBar()->setValue(y);
}

}  // namespace vetrix
