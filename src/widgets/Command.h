#pragma once

#include <QIcon>
#include <QKeySequence>
#include <QList>
#include <QString>

#include <functional>
#include <span>

class QAction;
class QMainWindow;
class QObject;

namespace widgets {

// One row of a window's command table. The id becomes the action's objectName; a row with id 0 is a separator.
struct Command {
    int id = 0;
    const char* text = "";
    // The tool and status tip; none gives the text without its '&', its "..." and a key named after a tab.
    const char* tip = nullptr;
    QList<QKeySequence> keys = {};
    QIcon icon = {};
    std::function<void()> run = {};
    bool checkable = false;
};

// Makes one action a row, owned by `owner`, in the table's order.
QList<QAction*> MakeActions(std::span<const Command> table, QObject* owner);
// The action whose objectName is the id, or none.
QAction* FindAction(const QList<QAction*>& actions, QStringView id);
QAction* FindAction(const QList<QAction*>& actions, int id);
// "Menu Bar", checkable, on Alt+M: shows and hides the window's menu bar, also while the bar is hidden.
QAction* MakeMenuBarToggle(QMainWindow& window, const QString& id);

}  // namespace widgets
