/*
 * Runs the main window: an MDI area holding worksheets and grids, with the menus, tool bars, docks
 * and status bar around it. Commands live in one action list and are looked up by id, and
 * OnChildActivated is the hub that points menus and tool bars at whichever window is in front.
 * Worksheets come in through NewWorksheet or OpenWorksheet, which both end in AddChild, while
 * grids come from NewGridDocument. No separate list of windows is kept here: the MDI area's own
 * list is walked and each widget cast to the wanted type. Window geometry goes to the application
 * settings and the bar layout to the profile, written on closing and read back by the constructor.
 */
#include "zenko/app/CMainFrame.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

#include "kwicoption/AppSettings.h"
#include "platform/Profile.h"
#include "platform/ProgramPaths.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Prompt.h"
#include "widgets/CKwicContextBar.h"
#include "widgets/CPropertyGuideBar.h"
#include "widgets/Command.h"
#include "widgets/Ids.h"
#include "zenko/app/CChildFrame.h"
#include "zenko/app/CommandBar.h"
#include "zenko/app/Companion.h"
#include "zenko/app/ContextHelp.h"
#include "zenko/app/Icons.h"
#include "zenko/app/MainToolBarButtons.h"
#include "zenko/app/RecentFiles.h"
#include "zenko/app/SaveAsChoice.h"
#include "zenko/app/SettingsCommands.h"
#include "zenko/app/TreeCommands.h"
#include "zenko/app/VersionLine.h"
#include "zenko/app/WindowMenu.h"
#include "zenko/app/WindowPlacement.h"
#include "zenko/grid/CChildFrameGrid.h"
#include "zenko/grid/CZenkoDocGrid.h"
#include "zenko/grid/CZenkoViewGrid.h"
#include "zenko/grid/FrameTitle.h"
#include "zenko/ids/CommandIds.h"
#include "zenko/ids/ControlIds.h"
#include "zenko/worksheet/CZenkoDoc.h"
#include "zenko/worksheet/CZenkoView.h"
#include "zenko/worksheet/PrintSetup.h"

// Stays outside the namespace because Q_INIT_RESOURCE declares an external function and does not
// link when used inside one.
static void InitIcons() {
    Q_INIT_RESOURCE(icons);
}

namespace zenko {
namespace {

// Prefix of the profile key that LoadBarState reads and SaveBarState writes, so both have to use
// the same text. Changing it makes stored layouts unfindable.
constexpr char kLayoutSection[] = "Tavik-MainFrame";
constexpr char kWorksheetFilter[] = "Tavik Worksheets (*.kwc);;All Files (*)";

// The README beside the program's build, or in the folders above it.
QString ReadmePath() {
    QDir folder(platform::ProgramFolder());
    // Looks in four folders at most: for a program in /a/b/c/d it tries d, c, b and then a. cdUp()
    // fails at the root, which ends the search early.
    for (int up = 0; up < 4; ++up) {
        if (folder.exists(QStringLiteral("README.md"))) return folder.filePath(QStringLiteral("README.md"));
        if (!folder.cdUp()) break;
    }
    // An empty path means not found; ShowHelp turns it into a warning.
    return {};
}

}  // namespace

// buttons_ dereferences toolBar_ in the initialiser list. Members are initialised in the order the
// class declares them, so toolBar_ has to be declared ahead of buttons_.
CMainFrame::CMainFrame()
    : mdi_(new QMdiArea(this)),
      contextBar_(new widgets::CKwicContextBar(this)),
      guideBar_(new widgets::CPropertyGuideBar(this)),
      toolBar_(new QToolBar(QStringLiteral("ToolBar"), this)),
      buttons_(new CommandBar(*toolBar_, MainToolBarButtons())),
      treeCommands_(nullptr) {
    InitIcons();
    setWindowTitle(QStringLiteral("Tavik"));
    setWindowIcon(Icon(QStringLiteral("tavik")));
    mdi_->setViewMode(QMdiArea::SubWindowView);
    setCentralWidget(mdi_);
    // saveState() and restoreState() recognise tool bars and docks by object name. The names must
    // therefore be set before LoadBarState runs and stay the same from one start to the next.
    toolBar_->setObjectName(widgets::IdName(ids::kToolBar));
    toolBar_->setIconSize(QSize(18, 18));
    addToolBar(toolBar_);
    treeCommands_ = new TreeCommands(*this);
    contextBar_->setObjectName(widgets::IdName(ids::kContextBar));
    guideBar_->setObjectName(widgets::IdName(ids::kGuideBar));
    contextBar_->setAllowedAreas(Qt::BottomDockWidgetArea);
    addDockWidget(Qt::BottomDockWidgetArea, contextBar_);
    addDockWidget(Qt::BottomDockWidgetArea, guideBar_);
    // Puts the two docks side by side, context on the left and guide on the right; LoadBarState's
    // default widths assume this arrangement.
    splitDockWidget(contextBar_, guideBar_, Qt::Horizontal);
    statusBar()->showMessage(QStringLiteral("Ready"));
    for (const char* indicator : {"KANA", "CAP", "NUM", "SCRL"}) {
        auto* label = new QLabel(QString::fromLatin1(indicator), this);
        label->setEnabled(false);
        statusBar()->addPermanentWidget(label);
    }
    // The order matters: CreateMenus looks up the actions made here, and it ends by calling
    // OnChildActivated, which uses the menus and treeCommands_. The layout is restored last
    // because restoreState() can only place bars and docks that already exist.
    CreateActions();
    CreateMenus();
    connect(mdi_, &QMdiArea::subWindowActivated, this, &CMainFrame::OnChildActivated);
    LoadBarState();
}

CMainFrame::~CMainFrame() {
    // The MDI area is a child widget, destroyed by the base class after this class's own members
    // have gone. Without the disconnect, windows closing at that point could still call
    // OnChildActivated on a half-destroyed frame.
    disconnect(mdi_, nullptr, this, nullptr);
}

void CMainFrame::CreateActions() {
    const auto icon = [](const char* name) { return Icon(QString::fromLatin1(name)); };
    const auto key = [](const char* name) { return QList<QKeySequence>{QKeySequence(QString::fromLatin1(name))}; };
    // Context Help carries its handler in its own row; the other rows are connected one by one
    // below.
    const widgets::Command table[] = {
        {ids::kFileNew, "&New", nullptr, key("Ctrl+N"), icon("new")},
        {ids::kFileOpen, "&Open...", nullptr, key("Ctrl+O"), icon("open")},
        {ids::kFileSave, "&Save", nullptr, key("Ctrl+S"), icon("save")},
        {ids::kFileSaveAs, "Save &As..."},
        {ids::kPrinterSettings, "Printer Se&ttings..."},
        {ids::kFileClose, "&Close"},
        {ids::kExit, "E&xit"},
        {ids::kSedrin, "&Sedrin"},
        {ids::kPendra, "&Pendra"},
        {ids::kMergeGrids, "Merge Grids...", nullptr, {}, icon("merge-grids")},
        {ids::kHelpTopics, "&Help Topics", nullptr, key("F1"), icon("help")},
        {ids::kContextHelp, "&Context Help", nullptr, {}, icon("context-help"), ContextHelp::Start},
        {ids::kAbout, "&About Tavik", nullptr, {}, icon("about")},
    };
    actions_ = widgets::MakeActions(table, this);
    // The settings commands join the same list, so that Action() finds them for the menus and for
    // OnChildActivated.
    actions_ << SettingsCommands::Create(*this);
    connect(Action(ids::kFileNew), &QAction::triggered, this, &CMainFrame::NewWorksheet);
    connect(Action(ids::kFileOpen), &QAction::triggered, this, [this] {
        const QString path = platform::ui::Prompt::OpenFileName(QStringLiteral("Open"), QString(),
                                                                QString::fromLatin1(kWorksheetFilter), this);
        if (!path.isEmpty()) OpenWorksheet(path);
    });
    connect(Action(ids::kFileSave), &QAction::triggered, this, [this] {
        // A grid in front takes precedence and saves itself through its view. Otherwise the
        // worksheet from ActiveChild is saved, and SaveWorksheet copes with there being none.
        if (CChildFrameGrid* grid = ActiveGrid()) {
            CZenkoViewGrid* view = grid->View();
            view->AfterListing([view] { view->Save(); });
        } else {
            SaveWorksheet(ActiveChild(), false);
        }
    });
    connect(Action(ids::kFileSaveAs), &QAction::triggered, this, [this] {
        if (CChildFrameGrid* grid = ActiveGrid()) {
            CZenkoViewGrid* view = grid->View();
            view->AfterListing([view] { view->SaveAs(); });
        } else {
            SaveWorksheet(ActiveChild(), true);
        }
    });
    connect(Action(ids::kFileClose), &QAction::triggered, mdi_, &QMdiArea::closeActiveSubWindow);
    connect(Action(ids::kPrinterSettings), &QAction::triggered, this, [this] {
        // The printer is a throwaway carrier for the dialog: the stored setup is copied in, and
        // copied back only on OK, so Cancel changes nothing.
        QPrinter printer;
        PrintSetup::ApplyTo(printer);
        QPageSetupDialog dialog(&printer, this);
        if (dialog.exec() == QDialog::Accepted) PrintSetup::TakeFrom(printer);
    });
    // Leaves through close(), so that closeEvent can still ask about unsaved worksheets and store
    // the layout.
    connect(Action(ids::kExit), &QAction::triggered, this, &QMainWindow::close);
    connect(Action(ids::kSedrin), &QAction::triggered, this,
            [this] { StartCompanion(QStringLiteral("Sedrin"), this); });
    connect(Action(ids::kPendra), &QAction::triggered, this,
            [this] { StartCompanion(QStringLiteral("Pendra"), this); });
    connect(Action(ids::kMergeGrids), &QAction::triggered, this, &CMainFrame::MergeGrids);
    connect(Action(ids::kHelpTopics), &QAction::triggered, this, &CMainFrame::ShowHelp);
    connect(Action(ids::kAbout), &QAction::triggered, this, &CMainFrame::ShowAbout);
}

// CommandOwner depends on a null result for an id that is not one of the frame's own commands.
QAction* CMainFrame::Action(const QString& id) const {
    return widgets::FindAction(actions_, id);
}

void CMainFrame::CreateMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->addActions({Action(ids::kFileNew), Action(ids::kFileOpen), Action(ids::kFileClose), Action(ids::kFileSave),
                      Action(ids::kFileSaveAs)});
    file->addAction(Action(ids::kSendToCsv));
    file->addSeparator();
    file->addAction(Action(ids::kPrinterSettings));
    file->addSeparator();
    file->addAction(Action(ids::kExit));
    recentFiles_ = new RecentFiles(file, Action(ids::kExit), this);
    connect(recentFiles_, &RecentFiles::chosen, this, [this](const QString& path) {
        // A worksheet that can no longer be read leaves the list.
        if (!OpenWorksheet(path)) recentFiles_->Remove(path);
    });
    // Edit and Search are created empty; OnChildActivated fills them from the active worksheet.
    editMenu_ = menuBar()->addMenu(QStringLiteral("&Edit"));
    searchMenu_ = menuBar()->addMenu(QStringLiteral("&Search"));
    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    QAction* tools = toolBar_->toggleViewAction();
    tools->setText(QStringLiteral("&Toolbar"));
    QAction* context = contextBar_->toggleViewAction();
    context->setText(QStringLiteral("&Context Window"));
    QAction* guide = guideBar_->toggleViewAction();
    guide->setText(QStringLiteral("&Attribute Window"));
    // Docks and tool bars supply their own toggle action, but QStatusBar has none, so a checkable
    // one is made by hand. It is checked before being connected, so setting the initial state does
    // not call setVisible().
    auto* status = new QAction(QStringLiteral("&Status Bar"), this);
    status->setObjectName(widgets::IdName(widgets::ids::kStatusBar));
    status->setCheckable(true);
    status->setChecked(true);
    connect(status, &QAction::toggled, statusBar(), &QWidget::setVisible);
    view->addActions({tools, treeCommands_->ToolBar()->toggleViewAction(), status, context, guide});
    menuBar()->addMenu(treeCommands_->Menu());
    QMenu* toolsMenu = menuBar()->addMenu(QStringLiteral("&Tools"));
    toolsMenu->addActions({Action(ids::kPendra), Action(ids::kSedrin)});
    toolsMenu->addSeparator();
    toolsMenu->addAction(Action(ids::kMergeGrids));
    toolsMenu->addActions({Action(ids::kSearchOptions), Action(ids::kContextWindowOptions),
                           Action(ids::kGeneralSettings), Action(ids::kFont), Action(ids::kSortKeySettings),
                           Action(ids::kColumnSetting), Action(ids::kRowSetting)});
    menuBar()->addMenu((new WindowMenu(*mdi_, this))->Menu());
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->addActions({Action(ids::kHelpTopics), Action(ids::kAbout)});
    // Runs after the last menu has been added, since a menu put on the bar later would not be
    // covered.
    for (QAction* menu : menuBar()->actions()) {
        if (menu->menu()) ContextHelp::DescribeOnShow(*menu->menu());
    }
    // Applies the state for no window in front, so that the worksheet commands start out disabled.
    OnChildActivated(nullptr);
}

// Null when no window is active or when the active one is a worksheet. Unlike ActiveChild, it does
// not fall back to another window.
CChildFrameGrid* CMainFrame::ActiveGrid() const {
    QMdiSubWindow* window = mdi_->activeSubWindow();
    return window ? qobject_cast<CChildFrameGrid*>(window->widget()) : nullptr;
}

CChildFrame* CMainFrame::ActiveChild() const {
    QMdiSubWindow* window = mdi_->activeSubWindow();
    // With no active window, the most recently created one stands in. It may be a grid, in which
    // case the cast below still gives null, even if older worksheets are open.
    if (!window && !mdi_->subWindowList().isEmpty()) window = mdi_->subWindowList().last();
    return window ? qobject_cast<CChildFrame*>(window->widget()) : nullptr;
}

QList<CChildFrame*> CMainFrame::Children() const {
    QList<CChildFrame*> children;
    for (QMdiSubWindow* window : mdi_->subWindowList()) {
        if (auto* child = qobject_cast<CChildFrame*>(window->widget())) children << child;
    }
    return children;
}

// The action that handles a command of the bar: the frame's own, else that of the worksheet or the grid in front.
QAction* CMainFrame::CommandOwner(QWidget* front, const QString& id) const {
    if (QAction* own = Action(id)) return own;
    if (auto* child = qobject_cast<CChildFrame*>(front)) {
        // The bar's Split View is the worksheet's interactive split.
        if (id == widgets::IdName(ids::kSplitViewButton)) return child->Action(ids::kSplitView);
        // Ids travel as text, but the view looks its actions up by number. The view is asked
        // first, and the worksheet frame only when the view has no such action.
        if (QAction* action = child->View()->Action(id.toInt())) return action;
        return child->Action(id);
    }
    if (auto* grid = qobject_cast<CChildFrameGrid*>(front)) return grid->Action(id);
    return nullptr;
}

// The menus follow the active worksheet, and the tool bars act on it; a grid in front has none of its commands.
void CMainFrame::OnChildActivated(QMdiSubWindow* window) {
    // The signal passes a null window when none is active any more, and CreateMenus passes null on
    // purpose; front and child are then null too.
    QWidget* front = window ? window->widget() : nullptr;
    CChildFrame* child = qobject_cast<CChildFrame*>(front);
    // clear() deletes only actions that the menu itself owns, so actions owned by a worksheet
    // survive being taken out and can be added again later.
    editMenu_->clear();
    searchMenu_->clear();
    editMenu_->setEnabled(child != nullptr);
    searchMenu_->setEnabled(child != nullptr);
    // A grid document is stored as its CSV.
    const bool storable = child || qobject_cast<CChildFrameGrid*>(front);
    Action(ids::kFileSave)->setEnabled(storable);
    Action(ids::kFileSaveAs)->setEnabled(storable);
    Action(ids::kFileClose)->setEnabled(child != nullptr);
    // The result of Action() is used unchecked, so each id from WorksheetIds() has to be in
    // actions_.
    for (const QString& id : SettingsCommands::WorksheetIds()) Action(id)->setEnabled(child != nullptr);
    // Gets null for a grid as well as for no window, because child is set only for a worksheet.
    treeCommands_->Follow(child);
    buttons_->Follow([this, front](const QString& id) { return CommandOwner(front, id); });
    // Without a worksheet the Edit and Search menus stay empty and disabled, as set above.
    if (!child) return;
    editMenu_->addActions(child->View()->Actions());
    searchMenu_->addActions(child->Actions());
}

CChildFrame* CMainFrame::AddChild(CChildFrame* child) {
    QMdiSubWindow* window = mdi_->addSubWindow(child);
    // A closed window is deleted together with its worksheet and drops out of subWindowList(),
    // which closeEvent relies on to see whether anything stayed open.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowIcon(Icon(QStringLiteral("tavik")));
    const kwicoption::AppSettings& settings = kwicoption::GetAppSettings();
    // Both sizes must be positive; if either is missing, the MDI area's default geometry is kept.
    if (settings.Get(kwicoption::setting::ChildFrameWidth) > 0 &&
        settings.Get(kwicoption::setting::ChildFrameHeight) > 0) {
        window->setGeometry(0, 0, settings.Get(kwicoption::setting::ChildFrameWidth),
                            settings.Get(kwicoption::setting::ChildFrameHeight));
    }
    // The new window is already in the list here, so a size of 1 means it is the only one, and it
    // is maximised whatever the setting says.
    if (settings.Get(kwicoption::setting::ChildFrameState) || mdi_->subWindowList().size() == 1) {
        window->showMaximized();
    } else {
        window->show();
    }
    // The window is the context object, so the connection ends with it and the lambda cannot run
    // on a deleted window.
    connect(child->Document(), &CZenkoDoc::modifiedChanged, window, [window, child] {
        window->setWindowTitle(child->Document()->Title() +
                               (child->Document()->IsModified() ? QStringLiteral("*") : QString()));
    });
    mdi_->setActiveSubWindow(window);
    // Called directly as well, so that menus and tool bars follow at once even if the activation
    // sends no signal. A repeat for the same window is harmless, since the menus are cleared
    // before being filled.
    OnChildActivated(window);
    return child;
}

CChildFrame* CMainFrame::NewWorksheet() {
    return AddChild(new CChildFrame(this));
}

CChildFrame* CMainFrame::OpenWorksheet(const QString& path) {
    auto* child = new CChildFrame(this);
    // The file is read before the frame joins the MDI area, so a failure never shows a window and
    // the frame can simply be deleted. The null result also tells the recent files handler to drop
    // the path.
    if (!child->Document()->OnOpenDocument(path)) {
        delete child;
        return nullptr;
    }
    child->View()->Refresh();
    AddChild(child);
    // parentWidget() is the MDI sub-window only after AddChild has wrapped the frame, so the title
    // cannot be set earlier.
    child->parentWidget()->setWindowTitle(QFileInfo(path).fileName());
    recentFiles_->Add(path);
    return child;
}

// Returns false for no worksheet, a cancelled dialog or a failed write. For an engine format, true
// means that the export has begun, not that it has finished.
bool CMainFrame::SaveWorksheet(CChildFrame* child, bool choosePath) {
    if (!child) return false;
    QString path = child->Document()->PathName();
    if (choosePath) {
        const SaveAsChoice choice = SaveAsChoice::Ask(*child->Document(), child->Document()->Title(), this);
        if (choice.path.isEmpty()) return false;
        // An export leaves the worksheet's own path and modified flag alone.
        if (choice.IsEngineFormat()) return child->ExportThroughEngine(choice.path, choice.filter);
        path = choice.path;
        // The extension is added only to a worksheet name without a suffix: "notes" gains it,
        // while "notes.v2" already has the suffix "v2" and is kept as typed.
        if (choice.filter == SaveAsChoice::kWorksheet && QFileInfo(path).suffix().isEmpty()) {
            path += QLatin1String(CZenkoDoc::kExtension);
        }
    } else if (path.isEmpty()) {
        path = platform::ui::Prompt::SaveFileName(QStringLiteral("Save As"), path,
                                                  QString::fromLatin1(kWorksheetFilter), this);
        if (path.isEmpty()) return false;
        if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".kwc");
    }
    // Title and recent files change only after a successful write, so a failed save leaves both as
    // they were.
    if (!child->Document()->OnSaveDocument(path)) return false;
    child->parentWidget()->setWindowTitle(QFileInfo(path).fileName());
    recentFiles_->Add(path);
    return true;
}

void CMainFrame::ShowHelp() {
    const QString readme = ReadmePath();
    // The empty test comes first, so the desktop is never asked to open an empty path; both
    // failures give the same warning.
    if (readme.isEmpty() || !platform::ui::OpenWithDesktop(readme)) {
        platform::ui::Prompt::Warning(QStringLiteral("The help file README.md cannot be opened."), this);
    }
}

void CMainFrame::ShowAbout() {
    platform::ui::Prompt::Message(QStringLiteral("About Tavik"), QMessageBox::Information,
                                  VersionLine(QApplication::applicationVersion()), QMessageBox::Ok, this);
}

void CMainFrame::LoadBarState() {
    const kwicoption::AppSettings& settings = kwicoption::GetAppSettings();
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Four zeros count as nothing stored; a single nonzero edge is enough to use the stored
    // rectangle.
    if (settings.Get(kwicoption::setting::WindowLeft) || settings.Get(kwicoption::setting::WindowTop) ||
        settings.Get(kwicoption::setting::WindowRight) || settings.Get(kwicoption::setting::WindowBottom)) {
        // Right and bottom are stored as exclusive edges, but QRect's two-point constructor takes
        // an inclusive corner, hence the -1. With left 100 and right 900, the corner is at 899 and
        // the width is 800.
        const QRect stored(
            QPoint(settings.Get(kwicoption::setting::WindowLeft), settings.Get(kwicoption::setting::WindowTop)),
            QPoint(settings.Get(kwicoption::setting::WindowRight) - 1,
                   settings.Get(kwicoption::setting::WindowBottom) - 1));
        setGeometry(screen ? FitOnScreen(stored, screen->availableGeometry()) : stored);
    } else if (screen) {
        // The first start takes the whole screen, so that the list, the pages and the query pane all fit.
        setGeometry(screen->availableGeometry());
        setWindowState(windowState() | Qt::WindowMaximized);
    }
    const auto profile = platform::OpenProfile();
    // restoreState() returns false when there is no usable stored state, as on a first start. The
    // docks then get default sizes: widths in the ratio 3 to 1 and a height of 150.
    if (!restoreState(profile->value(QStringLiteral("%1/State").arg(QLatin1String(kLayoutSection))).toByteArray())) {
        resizeDocks({contextBar_, guideBar_}, {750, 250}, Qt::Horizontal);
        resizeDocks({contextBar_}, {150}, Qt::Vertical);
    }
}

void CMainFrame::SaveBarState() {
    const auto profile = platform::OpenProfile();
    profile->setValue(QStringLiteral("%1/State").arg(QLatin1String(kLayoutSection)), saveState());
}

// Each worksheet asks about its own changes; one that stays open keeps the program open.
void CMainFrame::closeEvent(QCloseEvent* event) {
    mdi_->closeAllSubWindows();
    // A worksheet that refused to close is still listed. The exit is then called off before any
    // setting is written.
    if (!mdi_->subWindowList().isEmpty()) {
        event->ignore();
        return;
    }
    kwicoption::AppSettings& settings = kwicoption::GetAppSettings();
    // geometry() leaves out the window's title bar and border, matching the setGeometry() call in
    // LoadBarState. Using frameGeometry() here would shift and enlarge the window at each start.
    const QRect frame = geometry();
    settings.Set(kwicoption::setting::WindowLeft, frame.left());
    settings.Set(kwicoption::setting::WindowTop, frame.top());
    // QRect::right() is left + width - 1, so adding 1 gives the exclusive edge that LoadBarState
    // expects: left 100 and width 800 give 899, stored as 900.
    settings.Set(kwicoption::setting::WindowRight, frame.right() + 1);
    settings.Set(kwicoption::setting::WindowBottom, frame.bottom() + 1);
    SaveBarState();
    event->accept();
}

CChildFrameGrid* CMainFrame::NewGridDocument() {
    auto* frame = new CChildFrameGrid;
    QMdiSubWindow* window = mdi_->addSubWindow(frame);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowIcon(Icon(QStringLiteral("word-count")));
    // The counter goes up with each grid, so a number is not reused after its window closes.
    window->setWindowTitle(QStringLiteral("TavikGrid%1").arg(++gridNumber_));
    // Each request from a grid opens a fresh worksheet for its occurrences, leaving existing
    // worksheets untouched.
    connect(frame->View(), &CZenkoViewGrid::occurrencesWanted, this, [this](const OccurrenceQuery& query) {
        if (CChildFrame* child = NewWorksheet()) child->ListOccurrences(query);
    });
    connect(frame->Document(), &CZenkoDocGrid::modifiedChanged, window, [window](bool modified) {
        QString title = window->windowTitle();
        // The window title is the only copy of the name used here, so an old star is removed
        // before a new one is added. "TavikGrid2*" becomes "TavikGrid2" and then, if modified,
        // "TavikGrid2*" again rather than gaining a second star.
        if (title.endsWith(u'*')) title.chop(1);
        window->setWindowTitle(title + (modified ? QStringLiteral("*") : QString()));
    });
    window->resize(mdi_->size() * 0.8);
    window->show();
    mdi_->setActiveSubWindow(window);
    return frame;
}

QList<CChildFrameGrid*> CMainFrame::Grids() const {
    QList<CChildFrameGrid*> grids;
    for (QMdiSubWindow* window : mdi_->subWindowList()) {
        if (auto* grid = qobject_cast<CChildFrameGrid*>(window->widget())) grids << grid;
    }
    return grids;
}

void CMainFrame::MergeGrids() {
    std::vector<std::pair<QString, CZenkoViewGrid*>> sources;
    // The sources are gathered before the new grid is created, so the merged grid cannot become
    // one of its own sources.
    for (CChildFrameGrid* grid : Grids()) {
        if (grid->View()->GetKind() != CZenkoViewGrid::WordCount) continue;
        sources.emplace_back(FrameTitle(*grid), grid->View());
    }
    // With no word count grid open nothing happens; a single one is enough to go on.
    if (sources.empty()) return;
    // Titles compare as plain text, so one ending in 10 comes before the same title ending in 2.
    // The stable sort keeps grids with equal titles in window order.
    std::stable_sort(sources.begin(), sources.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<CZenkoViewGrid*> views;
    QStringList titles;
    for (const auto& [title, view] : sources) {
        // Titles and views are filled in step: the entry at a given index in both lists belongs to
        // the same grid.
        titles << title;
        views.push_back(view);
    }
    CChildFrameGrid* merged = NewGridDocument();
    merged->View()->SetUpMerge(views, titles);
    merged->View()->Regroup(-1);
}

// Asks for a path only when the worksheet does not have one yet.
bool CMainFrame::Save(CChildFrame* child) {
    return SaveWorksheet(child, false);
}

}  // namespace zenko
