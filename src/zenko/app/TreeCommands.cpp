#include "zenko/app/TreeCommands.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QToolBar>

#include <string_view>

#include "zenko/app/CChildFrame.h"
#include "zenko/app/CommandBar.h"
#include "zenko/tree/CZenkoBorvoView.h"

namespace zenko {
namespace {

constexpr BarButton kBarButtons[] = {
    {"32972", "tree-undo", "Undo"},
    {"32973", "tree-redo", "Redo"},
    {},
    {"32974", "diagonal-mode", "Diagonal Mode"},
    {"32975", "horizontal-mode", "Horizontal Mode"},
    {},
    {"32976", "zoom-in", "Zoom In"},
    {"32977", "zoom-out", "Zoom Out"},
    {"32978", "default-size", "Default Size"},
    {},
    {"32980", "previous", "Previous Sentence"},
    {"32981", "next", "Next Sentence"},
    {},
    {"32982", "save-tree", "Save Current Tree"},
    {},
    {"32989", "snap", "Snap to Clipboard"},
};

// The menu holds the bar's commands in the bar's order and groups, and Autofit, which has no button, after
// Default Size.
constexpr char kDefaultSize[] = "32978";
constexpr char kAutofit[] = "32979";

QAction* FindCommand(CChildFrame* child, const QString& id) {
    if (QAction* action = child->TreeView()->Action(id)) return action;
    return child->Action(id);
}

}  // namespace

TreeCommands::TreeCommands(QMainWindow& frame)
    : QObject(&frame),
      toolBar_(new QToolBar(QStringLiteral("DependencyViewToolBar"), &frame)),
      bar_(new CommandBar(*toolBar_, kBarButtons)),
      menu_(new QMenu(QStringLiteral("T&ree"), &frame)) {
    toolBar_->setObjectName(QStringLiteral("32990"));
    toolBar_->setIconSize(QSize(16, 16));
    frame.addToolBar(toolBar_);
    QAction* toggle = toolBar_->toggleViewAction();
    toggle->setText(QStringLiteral("&Dependency Toolbar"));
    toggle->setObjectName(QStringLiteral("32990"));
    // The display mode is shared by every tree of the process, so its check marks are read whenever they are shown.
    connect(menu_, &QMenu::aboutToShow, this, &TreeCommands::UpdateStates);
    Follow(nullptr);
}

void TreeCommands::Follow(CChildFrame* child) {
    child_ = child;
    menu_->clear();
    menu_->setEnabled(child != nullptr);
    if (!child) {
        bar_->Follow({});
        return;
    }
    // The bar gives the commands their pictures, which the menu then shows as well.
    bar_->Follow([child](const QString& id) { return FindCommand(child, id); });
    const auto add = [&](const char* id) {
        if (QAction* action = FindCommand(child, QString::fromLatin1(id))) menu_->addAction(action);
    };
    for (const BarButton& button : kBarButtons) {
        if (!button.id) {
            menu_->addSeparator();
            continue;
        }
        add(button.id);
        if (std::string_view(button.id) == kDefaultSize) add(kAutofit);
    }
    UpdateStates();
}

void TreeCommands::UpdateStates() {
    if (child_) child_->TreeView()->UpdateActions();
}

}  // namespace zenko
