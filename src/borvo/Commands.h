#pragma once

#include <QAction>
#include <QObject>
#include <QString>

#include "widgets/Ids.h"

namespace borvo {

// The editor's command ids, which are the actions' object names.
inline constexpr int kUndo = 1005, kRedo = 1006, kZoomIn = 1003, kZoomOut = 1007, kZoomOne = 1008, kAutoFit = 1011,
                     kSnap = 1013, kSave = 1016, kPrevious = 1015, kNext = 1014, kClose = 1002, kMode = 1009,
                     kToggleMenuBar = widgets::ids::kMenuBar, kAbout = widgets::ids::kAppAbout,
                     kExit = widgets::ids::kAppExit;

// The window's controls: the hidden console on the engine, the dock of the command bar and its panel.
inline constexpr int kConsole = 1000, kCommandDock = widgets::ids::kCommandDock, kCommandPanel = 131;

// Makes the commands as actions owned by `owner`, in the order of the command bar (the first ten) and the menu (the
// last two).
void MakeActions(QObject* owner);
QAction* FindAction(const QObject* owner, int id);

}  // namespace borvo
