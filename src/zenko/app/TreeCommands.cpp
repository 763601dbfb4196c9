#include "zenko/app/TreeCommands.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QToolBar>

#include "zenko/app/CChildFrame.h"
#include "zenko/app/Icons.h"
#include "zenko/tree/CZenkoBorvoView.h"

namespace zenko {
namespace {

struct Button {
    const char* id;  // empty for a separator
    const char* icon;
    bool onToolBar;
};

// The commands in menu order; the tool bar takes those marked, and a separator where both lists have one.
constexpr Button kButtons[] = {
    {"32972", "tree-undo", true},
    {"32973", "tree-redo", true},
    {"", "", true},
    {"32974", "diagonal-mode", true},
    {"32975", "horizontal-mode", true},
    {"", "", true},
    {"32976", "zoom-in", true},
    {"32977", "zoom-out", true},
    {"32978", "default-size", true},
    {"32979", "", false},
    {"", "", true},
    {"32980", "previous", true},
    {"32981", "next", true},
    {"", "", true},
    {"32982", "save-tree", true},
    {"", "", true},
    {"32989", "snap", true},
};

QAction* FindCommand(CChildFrame* child, const QString& id) {
    if (QAction* action = child->TreeView()->Action(id)) return action;
    return child->Action(id);
}

}  // namespace

TreeCommands::TreeCommands(QMainWindow& frame)
    : QObject(&frame),
      toolBar_(new QToolBar(QStringLiteral("DependencyViewToolBar"), &frame)),
      menu_(new QMenu(QStringLiteral("T&ree"), &frame)) {
    for (const Button& button : kButtons) {
        if (*button.id) continue;
        separators_ << new QAction(this);
        separators_.last()->setSeparator(true);
    }
    toolBar_->setObjectName(QStringLiteral("32990"));
    toolBar_->setIconSize(QSize(16, 16));
    frame.addToolBar(toolBar_);
    QAction* toggle = toolBar_->toggleViewAction();
    toggle->setText(QStringLiteral("&Dependency Toolbar"));
    toggle->setObjectName(QStringLiteral("32990"));
    // The check marks and the undo states are read from the control whenever the user may look at them.
    connect(menu_, &QMenu::aboutToShow, this, &TreeCommands::UpdateStates);
    Follow(nullptr);
}

void TreeCommands::Follow(CChildFrame* child) {
    child_ = child;
    toolBar_->clear();
    menu_->clear();
    menu_->setEnabled(child != nullptr);
    if (!child) return;
    int separator = 0;
    for (const Button& button : kButtons) {
        if (!*button.id) {
            menu_->addAction(separators_[separator]);
            toolBar_->addAction(separators_[separator++]);
            continue;
        }
        QAction* action = FindCommand(child, QString::fromLatin1(button.id));
        if (!action) continue;
        if (*button.icon) action->setIcon(Icon(QString::fromLatin1(button.icon)));
        menu_->addAction(action);
        if (button.onToolBar) toolBar_->addAction(action);
    }
    UpdateStates();
}

void TreeCommands::UpdateStates() {
    if (child_) child_->TreeView()->UpdateActions();
}

}  // namespace zenko
