#pragma once

#include <QAction>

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
    kAbout = 57664,
};

// Makes every command as an action owned by `owner`.
void MakeActions(QObject* owner);
QAction* FindAction(const QObject* owner, int id);

}  // namespace lunet
