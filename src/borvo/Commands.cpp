/*
 * Makes the editor's commands from one table and finds them again by id. An action's object name
 * is its id in decimal, so MakeActions must have run for an owner before FindAction can succeed on
 * it.
 */
#include "borvo/Commands.h"

#include "borvo/Icons.h"
#include "widgets/Command.h"

namespace borvo {

// An ampersand in a text marks the letter that follows as the menu's access key. Exit and Close
// are separate commands that share a picture.
void MakeActions(QObject* owner) {
    const auto icon = [](const char* name) { return Icon(QString::fromLatin1(name)); };
    const widgets::Command table[] = {
        {kUndo, "Undo", "Undo the last change of the tree", {}, icon("undo")},
        {kRedo, "Redo", "Redo the change last undone", {}, icon("redo")},
        {kZoomIn, "+", "Zoom in", {}, icon("zoom-in")},
        {kZoomOut, "-", "Zoom out", {}, icon("zoom-out")},
        {kZoomOne, "1:1", "Actual size", {}, icon("zoom-one")},
        {kAutoFit, "Auto", "Fit the tree into the window", {}, icon("auto-fit")},
        {kSnap, "Snap", "Copy the picture of the tree to the clipboard", {}, icon("snap")},
        {kSave, "Save", "Store the tree in the corpus", {}, icon("save")},
        {kPrevious, "Prev", "Previous sentence", {}, icon("previous")},
        {kNext, "Next", "Next sentence", {}, icon("next")},
        {kClose, "Close", "Close the editor", {}, icon("close")},
        {kExit, "E&xit", "Quit the editor", {}, icon("close")},
        {kAbout, "&About Borvo3...", "Show the version of the editor", {}, icon("borvo")},
    };
    widgets::MakeActions(table, owner);
}

QAction* FindAction(const QObject* owner, int id) {
    // Looks for id 1005 as an action named "1005" among the owner's direct children only. The
    // result is null when there is none, and callers here use it unchecked.
    return owner->findChild<QAction*>(QString::number(id), Qt::FindDirectChildrenOnly);
}

}  // namespace borvo
