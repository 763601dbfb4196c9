#include "lunet/Commands.h"

#include "lunet/Icons.h"

namespace lunet {
namespace {

constexpr Command kCommands[] = {
    {kOk, "OK", "ok", "Store the words in every selected place and quit"},
    {kCancel, "Cancel", "cancel", "Quit without storing"},
    {kViewWordDetail, "View Word Detail", "detail", "Show each word's analysis below it"},
    {kUndo, "Undo", "undo", "Undo the last change"},
    {kRedo, "Redo", "redo", "Redo the change last undone"},
    {kZoomIn, "Zoom In", "zoom-in", "Zoom in"},
    {kZoomOut, "Zoom Out", "zoom-out", "Zoom out"},
    {kZoomOne, "Actual Size", "zoom-one", "Actual size"},
    {kAbout, "About Lunet(&A)...", "about", "Show the version of the editor"},
};

}  // namespace

std::span<const Command> Commands() {
    return kCommands;
}

void MakeActions(QObject* owner) {
    for (const Command& command : kCommands) {
        auto* action = new QAction(Icon(QString::fromLatin1(command.icon)), QString::fromUtf8(command.text), owner);
        action->setObjectName(QString::number(command.id));
        action->setToolTip(QString::fromUtf8(command.tip));
        action->setStatusTip(action->toolTip());
    }
    FindAction(owner, kViewWordDetail)->setCheckable(true);
    FindAction(owner, kUndo)->setShortcut(QKeySequence::Undo);
    FindAction(owner, kRedo)->setShortcut(QKeySequence::Redo);
    FindAction(owner, kZoomIn)->setShortcut(QKeySequence::ZoomIn);
    FindAction(owner, kZoomOut)->setShortcut(QKeySequence::ZoomOut);
}

QAction* FindAction(const QObject* owner, int id) {
    return owner->findChild<QAction*>(QString::number(id), Qt::FindDirectChildrenOnly);
}

}  // namespace lunet
