#include "zenko/app/TreeCommands.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QToolBar>

#include <string_view>

#include "widgets/Ids.h"
#include "zenko/app/CChildFrame.h"
#include "zenko/app/CommandBar.h"
#include "zenko/ids/CommandIds.h"
#include "zenko/tree/CZenkoBorvoView.h"

namespace zenko {
namespace {

constexpr BarButton kBarButtons[] = {
    {ids::kTreeUndo, "tree-undo", "Undo"},
    {ids::kTreeRedo, "tree-redo", "Redo"},
    {},
    {ids::kDiagonalMode, "diagonal-mode", "Diagonal Mode"},
    {ids::kHorizontalMode, "horizontal-mode", "Horizontal Mode"},
    {},
    {ids::kTreeZoomIn, "zoom-in", "Zoom In"},
    {ids::kTreeZoomOut, "zoom-out", "Zoom Out"},
    {ids::kTreeDefaultSize, "default-size", "Default Size"},
    {},
    {ids::kPreviousSentence, "previous", "Previous Sentence"},
    {ids::kNextSentence, "next", "Next Sentence"},
    {},
    {ids::kSaveTree, "save-tree", "Save Current Tree"},
    {},
    {ids::kSnapToClipboard, "snap", "Snap to Clipboard"},
};

// The menu holds the bar's commands in the bar's order and groups, and Autofit, which has no button, after
// Default Size.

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
    toolBar_->setObjectName(widgets::IdName(ids::kTreeToolBar));
    toolBar_->setIconSize(QSize(16, 16));
    frame.addToolBar(toolBar_);
    QAction* toggle = toolBar_->toggleViewAction();
    toggle->setText(QStringLiteral("&Dependency Toolbar"));
    toggle->setObjectName(widgets::IdName(ids::kTreeToolBar));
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
    const auto add = [&](int id) {
        if (QAction* action = FindCommand(child, widgets::IdName(id))) menu_->addAction(action);
    };
    for (const BarButton& button : kBarButtons) {
        if (!button.id) {
            menu_->addSeparator();
            continue;
        }
        add(button.id);
        if (button.id == ids::kTreeDefaultSize) add(ids::kTreeAutofit);
    }
    UpdateStates();
}

void TreeCommands::UpdateStates() {
    if (child_) child_->TreeView()->UpdateActions();
}

}  // namespace zenko
