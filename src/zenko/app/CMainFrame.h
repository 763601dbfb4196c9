#pragma once

#include <QMainWindow>

#include "widgets/Ids.h"

class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;

namespace widgets {
class CKwicContextBar;
class CPropertyGuideBar;
}  // namespace widgets

namespace zenko {

class CChildFrame;
class CChildFrameGrid;
class CommandBar;
class RecentFiles;
class TreeCommands;

// The main window: the worksheet windows in an MDI area, the menus and the tool bar, the status bar, and the
// context and attribute bars that every worksheet shares. The menus carry the active worksheet's commands.
class CMainFrame : public QMainWindow {
    Q_OBJECT

public:
    CMainFrame();
    ~CMainFrame() override;

    widgets::CKwicContextBar* ContextBar() const { return contextBar_; }
    widgets::CPropertyGuideBar* GuideBar() const { return guideBar_; }
    QMdiArea* MdiArea() const { return mdi_; }
    RecentFiles* Recent() const { return recentFiles_; }
    CChildFrame* ActiveChild() const;
    // The grid in front, if a grid is.
    CChildFrameGrid* ActiveGrid() const;
    QList<CChildFrame*> Children() const;
    QAction* Action(const QString& id) const;
    QAction* Action(int id) const { return Action(widgets::IdName(id)); }
    // The buttons of "ToolBar".
    CommandBar* ToolBarButtons() const { return buttons_; }

    // A new, empty worksheet window.
    CChildFrame* NewWorksheet();
    // A worksheet window on the file; null, after telling the user, when it cannot be read.
    CChildFrame* OpenWorksheet(const QString& path);

    // A new, empty grid window, made the active one.
    CChildFrameGrid* NewGridDocument();
    QList<CChildFrameGrid*> Grids() const;
    // One new grid of every word-count grid, in the order of their titles.
    void MergeGrids();

    // Saves the worksheet under its own name, asking for one when it has none.
    bool Save(CChildFrame* child);

    void LoadBarState();
    void SaveBarState();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateActions();
    void CreateMenus();
    void OnChildActivated(QMdiSubWindow* window);
    QAction* CommandOwner(QWidget* front, const QString& id) const;
    bool SaveWorksheet(CChildFrame* child, bool choosePath);
    void ShowHelp();
    void ShowAbout();
    CChildFrame* AddChild(CChildFrame* child);

    QMdiArea* mdi_;
    widgets::CKwicContextBar* contextBar_;
    widgets::CPropertyGuideBar* guideBar_;
    QToolBar* toolBar_;
    CommandBar* buttons_;
    TreeCommands* treeCommands_;
    QMenu* editMenu_ = nullptr;
    QMenu* searchMenu_ = nullptr;
    RecentFiles* recentFiles_ = nullptr;
    QList<QAction*> actions_;
    int gridNumber_ = 0;
};

}  // namespace zenko
