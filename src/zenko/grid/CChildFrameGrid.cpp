#include "zenko/grid/CChildFrameGrid.h"

#include <QAction>
#include <QCloseEvent>
#include <QToolBar>

#include "platform/ui/Prompt.h"
#include "zenko/grid/CZenkoDocGrid.h"
#include "zenko/grid/CZenkoViewGrid.h"
#include "zenko/grid/GridIcons.h"

namespace zenko {
namespace {

struct Command {
    const char* id;
    const char* text;
    const char* icon;
};

constexpr Command kCommands[] = {
    {"57604", "Save &As...", "grid-save"},
    {"32827", "Send to &Excel", "grid-workbook"},
    {"32899", "&List Occurrences", "grid-list"},
};

}  // namespace

CChildFrameGrid::CChildFrameGrid(QWidget* parent)
    : QMainWindow(parent), document_(new CZenkoDocGrid(this)), view_(new CZenkoViewGrid(document_, this)) {
    setWindowTitle(QStringLiteral("TavikGrid"));
    setCentralWidget(view_);
    auto* tools = new QToolBar(QStringLiteral("Grid"), this);
    tools->setObjectName(QStringLiteral("GridToolBar"));
    tools->setIconSize(QSize(18, 18));
    addToolBar(tools);
    for (const Command& command : kCommands) {
        auto* action = new QAction(GridIcon(QString::fromLatin1(command.icon)), QString::fromUtf8(command.text), this);
        action->setObjectName(QString::fromLatin1(command.id));
        action->setToolTip(QString(action->text()).remove(u'&').remove(QStringLiteral("...")));
        actions_ << action;
        tools->addAction(action);
    }
    connect(Action("57604"), &QAction::triggered, view_, &CZenkoViewGrid::SaveAs);
    connect(Action("32827"), &QAction::triggered, view_, &CZenkoViewGrid::SendToWorkbook);
    connect(Action("32899"), &QAction::triggered, view_, &CZenkoViewGrid::ListOccurrences);
    connect(document_, &CZenkoDocGrid::modifiedChanged, this, [this](bool modified) { setWindowModified(modified); });
}

QAction* CChildFrameGrid::Action(const QString& id) const {
    for (QAction* action : actions_) {
        if (action->objectName() == id) return action;
    }
    return nullptr;
}

void CChildFrameGrid::closeEvent(QCloseEvent* event) {
    if (document_->IsModified()) {
        const auto answer = platform::ui::Prompt::Message(
            QMessageBox::Question,
            QStringLiteral("Save changes to %1?").arg(windowTitle().remove(QStringLiteral("[*]"))),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
        if (answer == QMessageBox::Cancel || (answer == QMessageBox::Yes && !view_->SaveAs())) {
            event->ignore();
            return;
        }
    }
    event->accept();
}

}  // namespace zenko
