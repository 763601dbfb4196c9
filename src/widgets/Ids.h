#pragma once

#include <QString>

// The ids that every program shares and those of the widgets' own menus. An id is the objectName of its action or
// control, and settings and layouts store it, so the numbers stay as they are.
namespace widgets::ids {

// File, Edit and Help menus.
inline constexpr int kFileSaveAs = 57604;
inline constexpr int kEditUndo = 57643;
inline constexpr int kEditCut = 57635;
inline constexpr int kEditCopy = 57634;
inline constexpr int kEditPaste = 57637;
inline constexpr int kAppAbout = 57664;
inline constexpr int kAppExit = 57665;

// A main window's bars.
inline constexpr int kToolBar = 59392;
inline constexpr int kStatusBar = 59393;
inline constexpr int kMenuBar = 23366;
// The dock of the editors' command box, in Borvo and Lunet.
inline constexpr int kCommandDock = 22342;

// The word box's context menu.
inline constexpr int kBoxCut = 26040;
inline constexpr int kBoxCopy = 26010;
inline constexpr int kBoxPaste = 26020;
inline constexpr int kBoxDelete = 26030;
inline constexpr int kBoxCentre = 32897;
inline constexpr int kBoxUseRid = 32943;

// The context window's text and its menu.
inline constexpr int kContextText = 2000;
inline constexpr int kContextCopy = 32951;
inline constexpr int kContextCopyAll = 32958;

// The attribute window's list.
inline constexpr int kGuideList = 1000;

// The dialog that edits one row of a word box: its text, its switches, and the part-of-speech list button.
namespace property_dialog {
inline constexpr int kText = 1000;
inline constexpr int kRegularExpression = 1006;
inline constexpr int kCaseSensitive = 1007;
inline constexpr int kPosList = 1010;
}  // namespace property_dialog

}  // namespace widgets::ids

namespace widgets {

// The objectName that an id gives its action or control.
inline QString IdName(int id) {
    return QString::number(id);
}

}  // namespace widgets
