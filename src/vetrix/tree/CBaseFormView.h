#pragma once

#include <QScrollArea>

#include "vetrix/tree/CStructure.h"

namespace vetrix {

// The scrolling view that holds one tree window, with the zoom commands that the control and the editor offer.
class CBaseFormView : public QScrollArea {
    Q_OBJECT

public:
    static constexpr double kMinimumZoom = 0.1;

    explicit CBaseFormView(engine::Encoding encoding, QWidget* parent = nullptr);

    CStructure& Structure() { return *structure_; }

    void LoadStructure(std::string_view record);
    std::string GetStructureText() const { return structure_->Document().WriteSentence(); }
    void ResetScroll();
    // Changes the display mode and shows the tree from its start.
    void SetDisplayMode(TreeMode mode);
    void SetZoom(double zoom);
    void ZoomIn() { SetZoom(structure_->Zoom() + 0.1); }
    // Stops at the smallest zoom.
    void ZoomOut() { SetZoom(structure_->Zoom() - 0.1); }
    // The largest zoom, in steps of 0.1 with one step to spare, at which the whole tree fits the view.
    void AutoFit();
    void SnapToClipboard() { structure_->CopyToClipboard(); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Pan(QPoint delta);

    CStructure* structure_;  // owned as the scroll area's widget
};

// The zoom at which an extent of `tree` (at zoom 1) fits into `view`: a tenth below the largest step of 0.1 that
// fits, and at least 0.01. Without an extent the zoom stays.
double FitZoom(QSizeF view, QSizeF tree, double current);

}  // namespace vetrix
