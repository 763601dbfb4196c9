/*
 * Joins a grid's document and view in one window and puts the grid's commands in its tool bar. The
 * commands go to the view, and each waits there until a running listing has ended. The document's
 * modified flag is mirrored in the window and decides whether closing asks to save.
 */
#include "zenko/grid/CChildFrameGrid.h"

#include <QAction>
#include <QCloseEvent>
#include <QToolBar>

#include "platform/ui/Prompt.h"
#include "widgets/Command.h"
#include "zenko/grid/CZenkoDocGrid.h"
#include "zenko/grid/CZenkoViewGrid.h"
#include "zenko/grid/FrameTitle.h"
#include "zenko/grid/GridIcons.h"
#include "zenko/ids/CommandIds.h"

namespace zenko {
CChildFrameGrid::CChildFrameGrid(QWidget* parent)
    : QMainWindow(parent), document_(new CZenkoDocGrid(this)), view_(new CZenkoViewGrid(document_, this)) {
    setWindowTitle(QStringLiteral("TavikGrid"));
    setCentralWidget(view_);
    auto* tools = new QToolBar(QStringLiteral("Grid"), this);
    tools->setObjectName(QStringLiteral("GridToolBar"));
    tools->setIconSize(QSize(18, 18));
    addToolBar(tools);
    const auto icon = [](const char* name) { return GridIcon(QString::fromLatin1(name)); };
    CZenkoViewGrid* view = view_;
    const widgets::Command table[] = {
        {ids::kFileSaveAs,
         "Save &As...",
         nullptr,
         {},
         icon("grid-save"),
         [view] { view->AfterListing([view] { view->SaveAs(); }); }},
        {ids::kSendToExcel,
         "Send to &Excel",
         nullptr,
         {},
         icon("grid-workbook"),
         [view] { view->AfterListing([view] { view->SendToWorkbook(); }); }},
        {ids::kListOccurrences,
         "&List Occurrences",
         nullptr,
         {},
         icon("grid-list"),
         [view] { view->AfterListing([view] { view->ListOccurrences(); }); }},
    };
    actions_ = widgets::MakeActions(table, this);
    tools->addActions(actions_);
    connect(document_, &CZenkoDocGrid::modifiedChanged, this, [this](bool modified) { setWindowModified(modified); });
}

QAction* CChildFrameGrid::Action(const QString& id) const {
    return widgets::FindAction(actions_, id);
}

void CChildFrameGrid::closeEvent(QCloseEvent* event) {
    if (document_->IsModified()) {
        const auto answer = platform::ui::Prompt::Message(
            QMessageBox::Question, QStringLiteral("Save changes to %1?").arg(FrameTitle(*this)),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
        // "No" falls through and closes. "Yes" closes only when Save succeeds: a dismissed file
        // dialog or a failed write also returns false, and the window stays open with its data.
        if (answer == QMessageBox::Cancel || (answer == QMessageBox::Yes && !view_->Save())) {
            event->ignore();
            return;
        }
    }
    event->accept();
}

}  // namespace zenko
