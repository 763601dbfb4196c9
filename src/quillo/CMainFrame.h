#pragma once

#include <QMainWindow>

#include "quillo/WordNode.h"
#include "widgets/Ids.h"

class QAction;
class QDockWidget;
class QMenu;

namespace quillo {

class CDlgCommand;
class CTabView;

// The viewer's window: the tabs of the received trees over the command bar, whose settings reach every tab that
// exists. Its layout is kept in the profile under "Quillo".
class CMainFrame : public QMainWindow {
    Q_OBJECT

public:
    explicit CMainFrame(QWidget* parent = nullptr);

    CTabView* Tabs() const { return tabs_; }
    CDlgCommand* CommandBar() const { return command_; }
    QAction* Action(const QString& id) const;
    QAction* Action(int id) const { return Action(widgets::IdName(id)); }

    // Slider positions 1 to 500, in hundredths.
    void SetHorizontalFactor(int position);
    void SetVerticalFactor(int position);
    void SetDetails(bool details);
    // A tab for the tree, brought to the front.
    void AddTree(WordNode tree);
    void SnapToClipboard();
    QMenu* createPopupMenu() override;

signals:
    void treeAdded();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateMenus();
    void RelayoutAll();
    void About();

    CTabView* tabs_;
    CDlgCommand* command_;
    QDockWidget* bar_;
    QAction* menuBarToggle_ = nullptr;
};

}  // namespace quillo
