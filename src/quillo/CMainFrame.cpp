/*
 * Assembles the window and passes each control's change on to the pages. A slider move or a
 * details toggle goes to the drawer of each page first, and then all pages are laid out again,
 * hidden ones included. The constructor's order matters: the dock and the menu bar toggle must
 * exist before the menus that list them, and the saved layout is applied last, over the defaults.
 * The closing window writes the same profile keys that the constructor reads.
 */
#include "quillo/CMainFrame.h"

#include <QCloseEvent>
#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QVBoxLayout>

#include "platform/Profile.h"
#include "platform/ui/Prompt.h"
#include "quillo/CBaseFormView.h"
#include "quillo/CDlgCommand.h"
#include "quillo/CStructure.h"
#include "quillo/CTabView.h"
#include "quillo/Ids.h"
#include "widgets/Command.h"

namespace quillo {
namespace {

constexpr char kLayoutGroup[] = "Quillo";

}  // namespace

CMainFrame::CMainFrame(QWidget* parent)
    : QMainWindow(parent),
      tabs_(new CTabView),
      command_(new CDlgCommand),
      bar_(new QDockWidget(QStringLiteral("Main Command Bar"), this)) {
    setWindowTitle(QStringLiteral("Quillo"));
    // The resources are registered by now, as building the command bar in the initializer list
    // made its buttons.
    setWindowIcon(QIcon(QStringLiteral(":/quillo/icons/quillo.svg")));
    auto* centre = new QWidget(this);
    auto* layout = new QVBoxLayout(centre);
    layout->setContentsMargins(10, 10, 10, 0);
    layout->addWidget(tabs_);
    setCentralWidget(centre);

    // The saved state finds a dock by its object name, so the name must be set before restoreState
    // and stay the same between runs.
    bar_->setObjectName(widgets::IdName(ids::kCommandBar));
    bar_->setWidget(command_);
    bar_->setAllowedAreas(Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea);
    bar_->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetClosable);
    addDockWidget(Qt::BottomDockWidgetArea, bar_);
    statusBar()->setObjectName(widgets::IdName(widgets::ids::kStatusBar));
    statusBar()->showMessage(QStringLiteral("Ready"));
    // The menu bar can be put away (Alt+M brings it back); the command bar below holds the viewer's controls.
    menuBarToggle_ = widgets::MakeMenuBarToggle(*this, widgets::IdName(ids::kMenuBar));
    menuBarToggle_->setText(QStringLiteral("&Menubar"));
    // Needs both the dock and the toggle, which the View menu takes in.
    CreateMenus();
    resize(760, 560);

    connect(command_, &CDlgCommand::horizontalMoved, this, &CMainFrame::SetHorizontalFactor);
    connect(command_, &CDlgCommand::verticalMoved, this, &CMainFrame::SetVerticalFactor);
    connect(command_, &CDlgCommand::detailsToggled, this, &CMainFrame::SetDetails);
    connect(command_, &CDlgCommand::snapPressed, this, &CMainFrame::SnapToClipboard);
    // Goes through close, as Exit does, so that closeEvent stores the layout either way.
    connect(command_, &CDlgCommand::closePressed, this, &QWidget::close);

    const auto profile = platform::OpenProfile();
    profile->beginGroup(QLatin1String(kLayoutGroup));
    // With nothing stored, the empty array is refused and the size and dock place set above
    // remain.
    restoreGeometry(profile->value(QStringLiteral("Placement")).toByteArray());
    restoreState(profile->value(QStringLiteral("State")).toByteArray());
    // The menu bar starts hidden until the user has shown it and left it so.
    menuBarToggle_->setChecked(profile->value(QStringLiteral("MenuBar"), false).toBool());
    // Set directly as well, because setChecked emits no signal when the toggle already has that
    // state.
    menuBar()->setVisible(menuBarToggle_->isChecked());
}

void CMainFrame::CreateMenus() {
    const widgets::Command file[] = {{ids::kExit, "E&xit"}};
    // The viewer has nothing to edit: the commands stand in the menu greyed, as no window handles them.
    const widgets::Command edit[] = {
        {ids::kUndo, "&Undo"}, {0}, {ids::kCut, "Cu&t"}, {ids::kCopy, "&Copy"}, {ids::kPaste, "&Paste"}};
    // The viewer has no tool bar of its own, so its toggle has nothing to show.
    const widgets::Command view[] = {{ids::kToolBar, "&Toolbar", nullptr, {}, {}, {}, true}};
    const widgets::Command help[] = {{ids::kAbout, "&About Quillo..."}};
    menuBar()->addMenu(QStringLiteral("&File"))->addActions(widgets::MakeActions(file, this));
    QMenu* editMenu = menuBar()->addMenu(QStringLiteral("&Edit"));
    editMenu->addActions(widgets::MakeActions(edit, this));
    for (QAction* action : editMenu->actions()) action->setEnabled(false);
    QMenu* viewMenu = menuBar()->addMenu(QStringLiteral("&View"));
    viewMenu->addAction(menuBarToggle_);
    viewMenu->addActions(widgets::MakeActions(view, this));
    // Looked up by object name, so this must follow the call that makes the action.
    Action(ids::kToolBar)->setEnabled(false);
    QAction* panel = bar_->toggleViewAction();
    // The dock has the same name; Action still finds the right object because it searches for a
    // QAction.
    panel->setObjectName(widgets::IdName(ids::kCommandBar));
    panel->setText(QStringLiteral("PanelCommand"));
    viewMenu->addAction(panel);
    menuBar()->addMenu(QStringLiteral("&Help"))->addActions(widgets::MakeActions(help, this));
    connect(Action(ids::kExit), &QAction::triggered, this, &QWidget::close);
    connect(Action(ids::kAbout), &QAction::triggered, this, &CMainFrame::About);
}

// The bars' menu, on a right click on the command bar's title, also brings back the menu bar that starts hidden.
QMenu* CMainFrame::createPopupMenu() {
    QMenu* menu = QMainWindow::createPopupMenu();
    if (!menu) menu = new QMenu(this);
    // An empty menu gives a null action here, and inserting before null appends.
    menu->insertAction(menu->actions().value(0), menuBarToggle_);
    return menu;
}

// Searches all descendants of the window and gives null when no action has the name.
QAction* CMainFrame::Action(const QString& id) const {
    return findChild<QAction*>(id);
}

void CMainFrame::About() {
    platform::ui::Prompt::Message(QMessageBox::Information,
                                  QStringLiteral("Quillo Version 1.0\nDraws the structure of words that Tavik shows."),
                                  QMessageBox::Ok, this);
}

void CMainFrame::RelayoutAll() {
    for (CBaseFormView* page : tabs_->Pages()) page->Structure()->Relayout();
}

// Turns hundredths into a factor, so position 250 becomes 2.5. The drawers only store it; the
// boxes move with the layout that follows.
void CMainFrame::SetHorizontalFactor(int position) {
    for (CBaseFormView* page : tabs_->Pages()) page->Structure()->Drawer().SetHorizontalFactor(position * 0.01);
    RelayoutAll();
}

void CMainFrame::SetVerticalFactor(int position) {
    for (CBaseFormView* page : tabs_->Pages()) page->Structure()->Drawer().SetVerticalFactor(position * 0.01);
    RelayoutAll();
}

void CMainFrame::SetDetails(bool details) {
    for (CBaseFormView* page : tabs_->Pages()) page->Structure()->Drawer().SetDetails(details);
    RelayoutAll();
}

// Must run on the window's own thread, since it creates widgets. The signal comes last, so a
// receiver finds the new tab already selected.
void CMainFrame::AddTree(WordNode tree) {
    tabs_->AddTree(std::move(tree));
    show();
    raise();
    activateWindow();
    emit treeAdded();
}

// Does nothing while there is no tab.
void CMainFrame::SnapToClipboard() {
    if (CBaseFormView* page = tabs_->CurrentPage()) page->Structure()->SnapToClipboard();
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    const auto profile = platform::OpenProfile();
    profile->beginGroup(QLatin1String(kLayoutGroup));
    profile->setValue(QStringLiteral("Placement"), saveGeometry());
    profile->setValue(QStringLiteral("State"), saveState());
    // The toggle is stored rather than the bar's visibility, which also depends on whether the
    // window itself is shown.
    profile->setValue(QStringLiteral("MenuBar"), menuBarToggle_->isChecked());
    event->accept();
}

}  // namespace quillo
