#pragma once

#include <QObject>
#include <QPointer>

class QAction;
class QMainWindow;
class QMenu;
class QToolBar;

namespace zenko {

class CChildFrame;
class CommandBar;

// The main window's tree commands: the "DependencyViewToolBar" and the Tree menu. Both carry the active worksheet's
// tree pane commands and its moves between sentences, with the pictures and tips of the tool bar. Without a
// worksheet the bar keeps its buttons, disabled, and the menu is disabled.
class TreeCommands : public QObject {
    Q_OBJECT

public:
    // The bar is docked in the frame; the menu is the caller's to place.
    explicit TreeCommands(QMainWindow& frame);

    QToolBar* ToolBar() const { return toolBar_; }
    QMenu* Menu() const { return menu_; }
    // Shows the worksheet's commands, or none without one.
    void Follow(CChildFrame* child);

private:
    void UpdateStates();

    QToolBar* toolBar_;
    CommandBar* bar_;
    QMenu* menu_;
    QPointer<CChildFrame> child_;
};

}  // namespace zenko
