#include "zenko/app/GridAutomationDocument.h"

#include <QMdiSubWindow>

#include "zenko/grid/CChildFrameGrid.h"

namespace zenko {

GridAutomationDocument::GridAutomationDocument(CChildFrameGrid& frame, QString path, QString client)
    : frame_(&frame), path_(std::move(path)), client_(std::move(client)) {
    connect(&frame, &QObject::destroyed, this, [this] { emit ended(this); });
}

// The client lets go whatever the window does: a window that the user keeps, refusing to close, stays the user's.
void GridAutomationDocument::Release() {
    if (frame_) {
        // The grid lives in a sub-window of the main frame, which deletes itself, and the grid, once closed.
        if (auto* window = qobject_cast<QMdiSubWindow*>(frame_->parentWidget())) {
            window->close();
        } else {
            frame_->close();
        }
    }
    emit ended(this);
}

}  // namespace zenko
