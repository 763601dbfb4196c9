#pragma once

#include <QAction>
#include <QObject>
#include <QString>

#include <span>

namespace borvo {

// The editor's commands, one row each: the command id (the action's object name), the text, the picture and the
// tip. The command bar shows the first ten; the last two are the menu's.
struct Command {
    int id;
    const char* text;
    const char* icon;
    const char* tip;
};

inline constexpr int kUndo = 1005, kRedo = 1006, kZoomIn = 1003, kZoomOut = 1007, kZoomOne = 1008, kAutoFit = 1011,
                     kSnap = 1013, kSave = 1016, kPrevious = 1015, kNext = 1014, kClose = 1002, kMode = 1009,
                     kToggleMenuBar = 23366, kAbout = 57664, kExit = 57665;

std::span<const Command> Commands();

// Makes the table's actions as children of the owner.
void MakeActions(QObject* owner);
QAction* FindAction(const QObject* owner, int id);

}  // namespace borvo
