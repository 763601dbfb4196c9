#pragma once

#include "widgets/Ids.h"

// The viewer's command and control ids; each is the objectName of its action or control.
namespace quillo::ids {

// Menus.
inline constexpr int kExit = widgets::ids::kAppExit;
inline constexpr int kUndo = widgets::ids::kEditUndo;
inline constexpr int kCut = widgets::ids::kEditCut;
inline constexpr int kCopy = widgets::ids::kEditCopy;
inline constexpr int kPaste = widgets::ids::kEditPaste;
inline constexpr int kToolBar = widgets::ids::kToolBar;
inline constexpr int kMenuBar = widgets::ids::kMenuBar;
inline constexpr int kAbout = widgets::ids::kAppAbout;

// The command bar below the trees: the dock and its View menu entry share the id.
inline constexpr int kCommandBar = 32772;
// The tabs of the trees, and each tab's page.
inline constexpr int kTabs = 59648;
inline constexpr int kTreePage = 1000;

// The panel on the command bar, and the tree that a page draws.
inline constexpr int kCommandPanel = 131;
inline constexpr int kTree = 1;

// The command bar's controls.
inline constexpr int kVerticalSpacing = 1001;
inline constexpr int kClose = 1002;
inline constexpr int kHorizontalSpacing = 1003;
inline constexpr int kHorizontalLabel = 1004;
inline constexpr int kVerticalLabel = 1005;
inline constexpr int kShowDetails = 1006;
inline constexpr int kSnap = 1013;

}  // namespace quillo::ids
