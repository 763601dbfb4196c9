/*
 * Turns one table of ids, texts, shortcuts and icons into actions owned by the caller's object,
 * and finds an action again by its id.
 */
#include "lunet/Commands.h"

#include "lunet/Icons.h"
#include "widgets/Command.h"

namespace lunet {

void MakeActions(QObject* owner) {
    using K = QKeySequence;
    const auto icon = [](const char* name) { return Icon(QString::fromLatin1(name)); };
    const widgets::Command table[] = {
        {kOk, "OK", "Store the words in every selected place and quit", {}, icon("ok")},
        {kCancel, "Cancel", "Quit without storing", {}, icon("cancel")},
        {kViewWordDetail, "View Word Detail", "Show each word's analysis below it", {}, icon("detail"), {}, true},
        {kUndo, "Undo", "Undo the last change", {K::Undo}, icon("undo")},
        {kRedo, "Redo", "Redo the change last undone", {K::Redo}, icon("redo")},
        {kZoomIn, "Zoom In", "Zoom in", {K::ZoomIn}, icon("zoom-in")},
        {kZoomOut, "Zoom Out", "Zoom out", {K::ZoomOut}, icon("zoom-out")},
        {kZoomOne, "Actual Size", "Actual size", {}, icon("zoom-one")},
        {kAbout, "About Lunet(&A)...", "Show the version of the editor", {}, icon("about")},
    };
    widgets::MakeActions(table, owner);
}

QAction* FindAction(const QObject* owner, int id) {
    // Looks no deeper than the owner's direct children, so it must be asked of the object that was
    // given to MakeActions; null when no child there has the id as its name.
    return owner->findChild<QAction*>(QString::number(id), Qt::FindDirectChildrenOnly);
}

}  // namespace lunet
