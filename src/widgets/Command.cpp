#include "widgets/Command.h"

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>

namespace widgets {
namespace {

QString TipOf(const Command& command) {
    if (command.tip) return QString::fromUtf8(command.tip);
    return QString::fromUtf8(command.text).section(u'\t', 0, 0).remove(u'&').remove(QStringLiteral("..."));
}

}  // namespace

QList<QAction*> MakeActions(std::span<const Command> table, QObject* owner) {
    QList<QAction*> actions;
    for (const Command& command : table) {
        auto* action = new QAction(owner);
        actions << action;
        if (command.id == 0) {
            action->setSeparator(true);
            continue;
        }
        action->setObjectName(QString::number(command.id));
        action->setText(QString::fromUtf8(command.text).section(u'\t', 0, 0));
        action->setToolTip(TipOf(command));
        action->setStatusTip(action->toolTip());
        action->setShortcuts(command.keys);
        action->setIcon(command.icon);
        action->setCheckable(command.checkable);
        if (command.run) QObject::connect(action, &QAction::triggered, owner, command.run);
    }
    return actions;
}

QAction* FindAction(const QList<QAction*>& actions, QStringView id) {
    for (QAction* action : actions) {
        if (action->objectName() == id) return action;
    }
    return nullptr;
}

QAction* FindAction(const QList<QAction*>& actions, int id) {
    return FindAction(actions, QString::number(id));
}

QAction* MakeMenuBarToggle(QMainWindow& window, const QString& id) {
    auto* toggle = new QAction(QStringLiteral("Menu Bar"), &window);
    toggle->setObjectName(id);
    toggle->setCheckable(true);
    toggle->setShortcut(QKeySequence(Qt::ALT | Qt::Key_M));
    QObject::connect(toggle, &QAction::toggled, window.menuBar(), &QMenuBar::setVisible);
    // Added to the window itself, the key works while the menu bar that would carry it is hidden.
    window.addAction(toggle);
    return toggle;
}

}  // namespace widgets
