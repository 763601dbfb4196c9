#pragma once

#include <QAction>
#include <QObject>
#include <QString>

namespace borvo {

// The editor's command ids, which are the actions' object names.
inline constexpr int kUndo = 1005, kRedo = 1006, kZoomIn = 1003, kZoomOut = 1007, kZoomOne = 1008, kAutoFit = 1011,
                     kSnap = 1013, kSave = 1016, kPrevious = 1015, kNext = 1014, kClose = 1002, kMode = 1009,
                     kToggleMenuBar = 23366, kAbout = 57664, kExit = 57665;

// Makes the commands as actions owned by `owner`, in the order of the command bar (the first ten) and the menu (the
// last two).
void MakeActions(QObject* owner);
QAction* FindAction(const QObject* owner, int id);

}  // namespace borvo
