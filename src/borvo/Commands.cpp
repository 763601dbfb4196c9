#include "borvo/Commands.h"

#include "borvo/Icons.h"

namespace borvo {
namespace {

constexpr Command kCommands[] = {
    {kUndo, "Undo", "undo", "Undo the last change of the tree"},
    {kRedo, "Redo", "redo", "Redo the change last undone"},
    {kZoomIn, "+", "zoom-in", "Zoom in"},
    {kZoomOut, "-", "zoom-out", "Zoom out"},
    {kZoomOne, "1:1", "zoom-one", "Actual size"},
    {kAutoFit, "Auto", "auto-fit", "Fit the tree into the window"},
    {kSnap, "Snap", "snap", "Copy the picture of the tree to the clipboard"},
    {kSave, "Save", "save", "Store the tree in the corpus"},
    {kPrevious, "Prev", "previous", "Previous sentence"},
    {kNext, "Next", "next", "Next sentence"},
    {kClose, "Close", "close", "Close the editor"},
    {kExit, "E&xit", "close", "Quit the editor"},
    {kAbout, "&About Borvo3...", "borvo", "Show the version of the editor"},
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
}

QAction* FindAction(const QObject* owner, int id) {
    return owner->findChild<QAction*>(QString::number(id), Qt::FindDirectChildrenOnly);
}

}  // namespace borvo
