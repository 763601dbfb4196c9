#pragma once

#include <QObject>
#include <QPointer>

class QAction;
class QMainWindow;
class QMenu;
class QToolBar;

namespace zenko {

class CChildFrame;

// The main window's tree commands: the "DependencyViewToolBar" and the Tree menu. Both carry the active worksheet's
// tree pane commands and its moves between sentences, with the pictures and tips of the tool bar.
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
    QMenu* menu_;
    QList<QAction*> separators_;  // shared by the bar and the menu, so that neither deletes them
    QPointer<CChildFrame> child_;
};

}  // namespace zenko
