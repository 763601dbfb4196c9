#pragma once

#include <QAction>

#include "widgets/Ids.h"

namespace lunet {

// The editor's commands, by the ids of its command bar and menus; each is a QAction whose objectName is its id.
enum CommandId : int {
    kOk = 1001,
    kCancel = 1002,
    kViewWordDetail = 1004,
    kUndo = 1005,
    kRedo = 1006,
    kZoomIn = 32800,
    kZoomOut = 32801,
    kZoomOne = 32802,
    kAbout = widgets::ids::kAppAbout,
};

// The window's controls: the hidden console on the engine, the docks, and the command bar's History box.
inline constexpr int kConsole = 1000;
inline constexpr int kCommandDock = widgets::ids::kCommandDock;
inline constexpr int kCandidatesDock = 23367;
inline constexpr int kGuideDock = 23341;
inline constexpr int kHistoryBox = 1000;
// The tree of the sentence being edited, and the grid of the candidates.
inline constexpr int kTree = 1;
inline constexpr int kCandidatesGrid = 300;

// Makes every command as an action owned by `owner`.
void MakeActions(QObject* owner);
QAction* FindAction(const QObject* owner, int id);

}  // namespace lunet
