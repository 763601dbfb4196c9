#include "zenko/app/CChildFrame.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QSplitter>
#include <QStandardPaths>
#include <QStatusBar>

#include <utility>

#include "engine/link/Commands.h"
#include "engine/link/Request.h"
#include "engine/model/KwicItem.h"
#include "engine/text/Encoding.h"
#include "kwicoption/AppSettings.h"
#include "platform/Profile.h"
#include "platform/ProgramPaths.h"
#include "platform/SafeFile.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/WaitCursor.h"
#include "widgets/CKwicContextBar.h"
#include "widgets/CPropertyGuideBar.h"
#include "zenko/app/BorvoLaunch.h"
#include "zenko/app/CMainFrame.h"
#include "zenko/app/ColourRuleCommand.h"
#include "zenko/app/Icons.h"
#include "zenko/app/LunetLauncher.h"
#include "zenko/app/WordStructureRelay.h"
#include "zenko/collocation/CollocationCounter.h"
#include "zenko/collocation/CollocationCounterFSM.h"
#include "zenko/collocation/CollocationCounterMI.h"
#include "zenko/conditions/KwicSearchBar.h"
#include "zenko/grid/CChildFrameGrid.h"
#include "zenko/grid/CZenkoDocGrid.h"
#include "zenko/grid/CZenkoViewGrid.h"
#include "zenko/grid/FsmProgress.h"
#include "zenko/search/CShellDlg2.h"
#include "zenko/search/EngineExport.h"
#include "zenko/search/EngineFrequencies.h"
#include "zenko/search/SearchRuns.h"
#include "zenko/search/WordCountRun.h"
#include "zenko/tree/CZenkoBorvoView.h"
#include "zenko/worksheet/CZenkoDoc.h"
#include "zenko/worksheet/CZenkoView.h"
#include "zenko/worksheet/EngineEncoding.h"

namespace zenko {
namespace {

constexpr char kLayoutSection[] = "Tavik-ChildFrame";
constexpr char kConditionFilter[] = "SearchCondition Files (*.cnd);;All Files (*)";

struct Command {
    const char* id;
    const char* text;
    const char* shortcut;
    const char* icon;
};

// The frame's commands, in menu order. An empty text is a separator.
constexpr Command kCommands[] = {
    {"22060", "Begin Sea&rch\tF5", "F5", "search"},
    {"32809", "&Word Count", "", "word-count"},
    {"32810", "&Collocation Table", "", "collocation"},
    {"", "", "", ""},
    {"22020", "&Open Corpus", "", ""},
    {"22030", "Select &Corpus", "", ""},
    {"32950", "Set Search &Filters", "", ""},
    {"22040", "Stri&ng Search Settings", "", ""},
    {"22050", "Ta&g Search Settings", "", ""},
    {"32886", "&Dependency Search Settings", "", ""},
    {"32825", "C&ollocation Settings", "", ""},
    {"32818", "Rese&t All Search Settings", "", "reset"},
    {"", "", "", ""},
    {"32856", "&Attribute Color Settings...", "", ""},
    {"", "", "", ""},
    {"32850", "Compound Word &Query Mode", "", "compound-query"},
    {"32934", "Compound Word Displa&y Mode", "", "compound-display"},
    {"", "", "", ""},
    {"32919", "&Save Current Search Conditions", "", "save-conditions"},
    {"32923", "&Load Search Conditions", "", "load-conditions"},
    {"", "", "", ""},
    {"32980", "&Previous Sentence", "", "previous"},
    {"32981", "&Next Sentence", "", "next"},
    {"32984", "Spl&it View", "", "split-view"},
    {"32986", "Maximize K&WIC List View", "", "maximize-list"},
    {"32988", "Maximize D&ependency Tree View", "", "maximize-tree"},
    {"", "", "", ""},
    {"23010", "Sea&rch Bar", "", ""},
    {"32906", "&Query Bar", "", ""},
};
constexpr const char* kPageCommands[] = {"22030", "32950", "22040", "22050", "32886", "32825"};

QString LastSearchPath() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    return folder + QStringLiteral("/lastsearch.cnd");
}

}  // namespace

CChildFrame::CChildFrame(CMainFrame* mainFrame, QWidget* parent)
    : QMainWindow(parent),
      mainFrame_(mainFrame),
      document_(new CZenkoDoc(this)),
      bar_(new CKwicSearchBar(this)),
      view_(new CZenkoView(document_, bar_, this)),
      treeView_(new CZenkoBorvoView(
          document_, bar_, mainFrame ? mainFrame->GuideBar() : nullptr,
          [this](const engine::Corpus* corpus, const std::string& tree) { return StoreTree(corpus, tree); }, this)),
      splitter_(new QSplitter(Qt::Vertical, this)),
      pane_(new CShellDlg2(this)),
      queryBar_(new QDockWidget(QStringLiteral("Query"), this)) {
    setWindowTitle(QStringLiteral("Tavik"));
    splitter_->addWidget(view_);
    splitter_->addWidget(treeView_);
    splitter_->setCollapsible(1, true);
    treeView_->hide();
    setCentralWidget(splitter_);

    bar_->setObjectName(QStringLiteral("23010"));
    queryBar_->setObjectName(QStringLiteral("32906"));
    queryBar_->setWidget(pane_);
    for (QDockWidget* dock : {static_cast<QDockWidget*>(bar_), queryBar_}) {
        dock->setAllowedAreas(Qt::TopDockWidgetArea);
        addDockWidget(Qt::TopDockWidgetArea, dock, Qt::Horizontal);
    }
    resizeDocks({bar_, queryBar_}, {700, 300}, Qt::Horizontal);
    resizeDocks({bar_}, {220}, Qt::Vertical);

    static constexpr const char* kInitial[] = {"", "", "", "Number of words: ------: -------        ",
                                               "Number of Hits: ------ (--%)        "};
    for (int i = 0; i < 5; ++i) {
        panes_[static_cast<std::size_t>(i)] = new QLabel(QString::fromLatin1(kInitial[i]), this);
        statusBar()->addWidget(panes_[static_cast<std::size_t>(i)], i == 0 ? 1 : 0);
    }

    runs_ = std::make_unique<SearchRuns>(*bar_, *pane_, dispatcher_, *this, view_);
    pane_->Console().SetListener(this);
    CreateActions();
    RestoreLayout();

    connect(pane_, &CShellDlg2::beginSearch, this, &CChildFrame::OnBeginSearch);
    connect(pane_, &CShellDlg2::abortPressed, this, &CChildFrame::OnAbort);
    connect(pane_, &CShellDlg2::wordCount, this, &CChildFrame::OnWordCount);
    connect(pane_, &CShellDlg2::collocationTable, this, &CChildFrame::OnCollocationTable);
    connect(bar_, &CKwicSearchBar::activePageChanged, this, &CChildFrame::UpdateButtons);
    connect(bar_, &CKwicSearchBar::currentCorpusChanged, this, &CChildFrame::OnCorpusChanged);
    connect(view_, &CZenkoView::itemActivated, this, &CChildFrame::QueryContext);
    connect(view_, &CZenkoView::statusText, this, [this](const QString& text) { SetPaneText(1, text); });
    connect(view_, &CZenkoView::wordHovered, this, [this](const engine::KwicProperty& word) {
        if (mainFrame_) mainFrame_->GuideBar()->ShowWord(word, true);
    });
    connect(document_, &CZenkoDoc::sentencesWanted, this,
            [this](const engine::Corpus& corpus, const std::vector<long long>& positions, bool byId) {
                if (byId) return FetchSentences(corpus, positions, true);
                RereadItems(corpus, positions);
            });
    connect(view_, &CZenkoView::engineLineWanted, this, &CChildFrame::SendToEngine);
    connect(view_, &CZenkoView::borvoWanted, this, &CChildFrame::LaunchBorvo);
    connect(view_, &CZenkoView::lunetWanted, this, [this](const std::vector<const engine::KwicItem*>& items) {
        LunetLauncher::Launch(
            items, [this](const QString& name) { return bar_->FindCorpus(name); }, this);
    });
    UpdateButtons();
}

// The engine goes first, so that no line reaches a frame that is half gone.
CChildFrame::~CChildFrame() {
    pane_->Console().SetListener(nullptr);
    pane_->Console().Stop();
}

void CChildFrame::closeEvent(QCloseEvent* event) {
    if (document_->IsModified()) {
        const QString name = parentWidget() ? parentWidget()->windowTitle() : windowTitle();
        const auto answer =
            platform::ui::Prompt::Message(QMessageBox::Question, QStringLiteral("Save changes to %1?").arg(name),
                                          QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
        if (answer == QMessageBox::Cancel || (answer == QMessageBox::Yes && !(mainFrame_ && mainFrame_->Save(this)))) {
            event->ignore();
            return;
        }
    }
    SaveLayout();
    event->accept();
}

void CChildFrame::CreateActions() {
    for (const Command& command : kCommands) {
        auto* action = new QAction(this);
        if (*command.id == 0) {
            action->setSeparator(true);
        } else {
            QString text = QString::fromUtf8(command.text);
            action->setText(text.section(QLatin1Char('\t'), 0, 0));
            action->setObjectName(QString::fromLatin1(command.id));
            action->setToolTip(QString(action->text()).remove(QLatin1Char('&')));
            if (*command.shortcut) action->setShortcut(QKeySequence(QString::fromLatin1(command.shortcut)));
            if (*command.icon) action->setIcon(Icon(QString::fromLatin1(command.icon)));
        }
        actions_ << action;
    }
    connect(Action("22060"), &QAction::triggered, this, &CChildFrame::OnBeginSearch);
    connect(Action("32809"), &QAction::triggered, this, &CChildFrame::OnWordCount);
    connect(Action("32810"), &QAction::triggered, this, &CChildFrame::OnCollocationTable);
    connect(Action("22020"), &QAction::triggered, this, &CChildFrame::OnOpenCorpus);
    for (int page = 0; page < 6; ++page) {
        QAction* action = Action(QString::fromLatin1(kPageCommands[page]));
        action->setCheckable(true);
        connect(action, &QAction::triggered, this, [this, page] {
            bar_->ShowPage(page);
            UpdateButtons();
        });
    }
    connect(Action("32818"), &QAction::triggered, this, [this] { bar_->ResetActiveCondition(); });
    connect(Action("32856"), &QAction::triggered, this,
            [this] { EditColourRules(*this, mainFrame_ ? mainFrame_->Children() : QList<CChildFrame*>{this}); });
    for (const bool display : {false, true}) {
        QAction* action = Action(display ? "32934" : "32850");
        action->setCheckable(true);
        connect(action, &QAction::triggered, this, [this, display] { ToggleCompoundMode(display); });
    }
    connect(Action("32919"), &QAction::triggered, this, &CChildFrame::SaveConditions);
    connect(Action("32923"), &QAction::triggered, this, &CChildFrame::LoadConditions);
    connect(Action("32980"), &QAction::triggered, this, [this] { MoveCurrent(-1); });
    connect(Action("32981"), &QAction::triggered, this, [this] { MoveCurrent(1); });
    connect(Action("32984"), &QAction::triggered, this, [this] { ShowPanes(1, 1); });
    connect(Action("32986"), &QAction::triggered, this, [this] { ShowPanes(1, 0); });
    connect(Action("32988"), &QAction::triggered, this, [this] { ShowPanes(0, 1); });
    const int bars = static_cast<int>(actions_.size());
    actions_.replace(bars - 2, bar_->toggleViewAction());
    actions_.replace(bars - 1, queryBar_->toggleViewAction());
    bar_->toggleViewAction()->setObjectName(QStringLiteral("23010"));
    bar_->toggleViewAction()->setText(QStringLiteral("Sea&rch Bar"));
    queryBar_->toggleViewAction()->setObjectName(QStringLiteral("32906"));
    queryBar_->toggleViewAction()->setText(QStringLiteral("&Query Bar"));
}

bool CChildFrame::ExportThroughEngine(const QString& path, int filter) {
    const platform::ui::WaitCursor wait;
    return EngineExport(*bar_, *pane_, dispatcher_, *this).ExportThroughEngine(*document_, path, filter);
}

// The list and the tree pane share the height in these parts; a pane with no share is hidden.
void CChildFrame::ShowPanes(int list, int tree) {
    const int height = splitter_->height();
    treeView_->setVisible(tree > 0);
    view_->setVisible(list > 0);
    splitter_->setSizes({height * list / (list + tree), height * tree / (list + tree)});
}

QAction* CChildFrame::Action(const QString& id) const {
    for (QAction* action : actions_) {
        if (action->objectName() == id) return action;
    }
    return nullptr;
}

void CChildFrame::RestoreLayout() {
    const kwicoption::AppSettings& settings = kwicoption::GetAppSettings();
    pane_->SetColumnWidths(settings.shellBarColumnWidth);
    const auto profile = platform::OpenProfile();
    restoreState(profile->value(QStringLiteral("%1/State").arg(QLatin1String(kLayoutSection))).toByteArray());
    if (settings.splitterHeightDependency > 0) {
        treeView_->show();
        splitter_->setSizes({settings.splitterHeightKwic, settings.splitterHeightDependency});
    }
}

void CChildFrame::SaveLayout() {
    kwicoption::AppSettings& settings = kwicoption::GetAppSettings();
    const QList<int> sizes = splitter_->sizes();
    settings.splitterHeightKwic = treeView_->isVisible() ? sizes.value(0) : 2147483647;
    settings.splitterHeightDependency = treeView_->isVisible() ? sizes.value(1) : 0;
    const QWidget* window = parentWidget() ? parentWidget() : this;
    settings.childFrameState = window->isMaximized() ? 1 : 0;
    if (!window->isMaximized()) {
        settings.childFrameWidth = window->width();
        settings.childFrameHeight = window->height();
    }
    const QRect barRect(bar_->mapToGlobal(QPoint()), bar_->size());
    settings.searchBarRectLeft = barRect.left();
    settings.searchBarRectTop = barRect.top();
    settings.searchBarRectRight = barRect.right() + 1;
    settings.searchBarRectBottom = barRect.bottom() + 1;
    const QRect paneRect(pane_->mapToGlobal(QPoint()), pane_->size());
    settings.shellBarRectLeft = paneRect.left();
    settings.shellBarRectTop = paneRect.top();
    settings.shellBarRectRight = paneRect.right() + 1;
    settings.shellBarRectBottom = paneRect.bottom() + 1;
    settings.shellBarColumnWidth = pane_->GetColumnWidths();
    const auto profile = platform::OpenProfile();
    profile->setValue(QStringLiteral("%1/State").arg(QLatin1String(kLayoutSection)), saveState());
}

QString CChildFrame::PaneText(int pane) const {
    return pane >= 0 && pane < 5 ? panes_[static_cast<std::size_t>(pane)]->text() : QString();
}

void CChildFrame::SetPaneText(int pane, const QString& text) {
    if (pane >= 0 && pane < 5) panes_[static_cast<std::size_t>(pane)]->setText(text);
}

void CChildFrame::SetStatusText(const QString& text) {
    if (mainFrame_) mainFrame_->statusBar()->showMessage(text);
}

void CChildFrame::ShowWordTotals(long long nc, long long nd) {
    nc_ = nc;
    nd_ = nd;
    SetPaneText(3, QStringLiteral("Number of words: %1: %2").arg(nc).arg(nd));
}

void CChildFrame::ShowHitCount(long long hits, bool relativeToNd) {
    const long long whole = relativeToNd ? nd_ : nc_;
    const double percentage = whole >= 1 ? static_cast<double>(hits) / static_cast<double>(whole) * 100.0 : -1.0;
    SetPaneText(4, percentage > 0 ? QString::asprintf("Number of Hits: %lld (%.3lf%%)", hits, percentage)
                                  : QString::asprintf("Number of Hits: %lld (--%%)", hits));
}

// Search and WordCount as the active page allows them.
void CChildFrame::UpdateButtons() {
    const int page = bar_->GetActivePageIndex();
    for (int i = 0; i < 6; ++i) {
        if (QAction* action = Action(QString::fromLatin1(kPageCommands[i]))) action->setChecked(i == page);
    }
    if (page < 0 || page > 5) return;
    pane_->SetSearchMode(page == 5);
    pane_->EnableSearchButton(page != 1);
    pane_->EnableWordCountButton(page == 3 || page == 4);
    Action("22060")->setEnabled(page != 1 && page != 5);
}

void CChildFrame::WriteLastSearch() {
    std::string conditions;
    bar_->WriteConditions(conditions, engine::Encoding::Utf8());
    QString error;
    if (!platform::SaveFile(LastSearchPath(), QByteArray::fromStdString(conditions), &error)) {
        // The search goes on; only the record of it is lost.
        SetStatusText(QStringLiteral("Error in %1: %2").arg(LastSearchPath(), error));
    }
}

void CChildFrame::OnBeginSearch() {
    queryBar_->show();
    WriteLastSearch();
    pane_->EnableButtons(false);
    Action("22060")->setEnabled(false);
    grid_ = nullptr;
    if (!runs_->BeginSearch()) UpdateButtons();
}

void CChildFrame::OnOpenCorpus() {
    pane_->EnableButtons(false);
    grid_ = nullptr;
    QString opened;
    if (!runs_->OpenCorpus(&opened)) {
        UpdateButtons();
        return;
    }
    SetPaneText(2, opened);
    Refresh();
}

void CChildFrame::QueryContext(const engine::KwicItem& item) {
    pane_->EnableButtons(false);
    if (!runs_->QueryContext(item)) UpdateButtons();
}

void CChildFrame::FetchSentences(const engine::Corpus& corpus, const std::vector<long long>& numbers, bool byId) {
    pane_->EnableButtons(false);
    if (!runs_->FetchSentences(corpus, numbers, byId)) UpdateButtons();
}

void CChildFrame::RereadItems(const engine::Corpus& corpus, const std::vector<long long>& positions) {
    FetchSentences(corpus, positions, false);
    replaceItems_ = dispatcher_.Waiting();
}

void CChildFrame::SendToEngine(const std::string& line) {
    pane_->EnableButtons(false);
    if (!runs_->SendLine(line)) UpdateButtons();
}

void CChildFrame::LaunchBorvo(const engine::KwicItem& item) {
    const engine::Corpus* corpus = bar_->FindCorpus(item.GetTargetName());
    if (!corpus) {
        platform::ui::Prompt::Warning(QStringLiteral("Selected record(s) do not match with current corpus."), this);
        return;
    }
    BorvoLaunch::For(*corpus, item).Start(this);
}

QWidget* CChildFrame::TreePane() const {
    return treeView_;
}

bool CChildFrame::StoreTree(const engine::Corpus* corpus, const std::string& treeText) {
    const engine::Encoding encoding = EngineEncoding();
    engine::Request request(encoding);
    if (corpus) engine::commands::Open(request, {corpus->corpusName, corpus->server, corpus->user, corpus->password});
    engine::commands::StoreTree(request, treeText);
    // The open command and the store each answer one line.
    dispatcher_.Expect({reply::AnswerKind::TreeStore, corpus ? *corpus : engine::Corpus(), encoding, corpus ? 2 : 1});
    pane_->EnableButtons(false);
    if (pane_->SendCommand(this, request)) return true;
    dispatcher_.Clear();
    UpdateButtons();
    return false;
}

void CChildFrame::RelayWordStructure(const std::string& line) {
    WordStructureRelay::Viewer().Relay(line, this);
}

void CChildFrame::OnAbort() {
    runs_->Abort();
    UpdateButtons();
    Refresh();
}

void CChildFrame::Refresh() {
    view_->Refresh();
}

void CChildFrame::OnCorpusChanged(engine::Corpus* corpus) {
    treeView_->SetDependencyTypes(corpus);
    if (mainFrame_) mainFrame_->GuideBar()->SetAttributes(corpus);
    view_->SetTipCorpus(corpus);
    const bool compound = corpus && corpus->lexiconType == 4;
    const kwicoption::AppSettings& settings = kwicoption::GetAppSettings();
    Action("32850")->setEnabled(compound);
    Action("32934")->setEnabled(compound);
    Action("32850")->setChecked(settings.compoundWordQueryMode != 0);
    Action("32934")->setChecked(settings.compoundWordDispMode != 0);
}

void CChildFrame::ToggleCompoundMode(bool display) {
    kwicoption::AppSettings& settings = kwicoption::GetAppSettings();
    int& mode = display ? settings.compoundWordDispMode : settings.compoundWordQueryMode;
    mode = mode ? 0 : 1;
    Action(display ? "32934" : "32850")->setChecked(mode != 0);
    runs_->SendModes();
    if (!display) return;
    const auto answer = platform::ui::Prompt::Message(
        QMessageBox::Question, QStringLiteral("Re-read Kwic items from DB?"), QMessageBox::Yes | QMessageBox::No, this);
    if (answer != QMessageBox::Yes) return;
    std::vector<long long> positions;
    engine::Corpus* corpus = nullptr;
    for (int row = 0; row < document_->ItemCount(); ++row) {
        const engine::KwicItem* item = document_->GetItem(row);
        if (!corpus) corpus = bar_->FindCorpus(item->GetTargetName());
        if (corpus && item->GetTargetName() == corpus->corpusName) positions.push_back(item->position);
    }
    if (!corpus) return;
    RereadItems(*corpus, positions);
}

void CChildFrame::SaveConditions() {
    const QString path = platform::ui::Prompt::SaveFileName(QStringLiteral("Save Current Search Conditions"), QString(),
                                                            QString::fromLatin1(kConditionFilter), this);
    if (path.isEmpty()) return;
    if (QFileInfo(path).fileName().compare(QStringLiteral("lastsearch.cnd"), Qt::CaseInsensitive) == 0) {
        platform::ui::Prompt::Message(QMessageBox::Warning, QStringLiteral("Cannot use reserved filename."),
                                      QMessageBox::Ok, this);
        return;
    }
    const platform::ui::WaitCursor wait;
    std::string text;
    bar_->WriteConditions(text, engine::Encoding::Utf8());
    QString error;
    if (!platform::SaveFile(path, QByteArray::fromStdString(text), &error)) {
        platform::ui::Prompt::Warning(QStringLiteral("Error in %1:\n  %2").arg(path, error), this);
    }
}

void CChildFrame::LoadConditions() {
    const QString path = platform::ui::Prompt::OpenFileName(QStringLiteral("Load Search Conditions"), QString(),
                                                            QString::fromLatin1(kConditionFilter), this);
    if (path.isEmpty()) return;
    const platform::ui::WaitCursor wait;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        platform::ui::Prompt::Warning(QStringLiteral("Error in %1:\n  %2").arg(path, file.errorString()), this);
        return;
    }
    const QByteArray text = file.readAll();
    try {
        bar_->ReadConditions(std::string_view(text.constData(), static_cast<std::size_t>(text.size())),
                             engine::Encoding::Utf8());
    } catch (const std::exception& error) {
        // The pages read before the bad line keep their new conditions.
        platform::ui::Prompt::Warning(QStringLiteral("Error in %1:\n  %2").arg(path, QString::fromUtf8(error.what())),
                                      this);
    }
    UpdateButtons();
}

void CChildFrame::MoveCurrent(int step) {
    const int next = document_->CurrentItem() + step;
    if (next >= 0 && next < document_->ItemCount()) document_->SetCurrentItem(next);
}

// On the console's reader thread, under its listener lock: parse, and hand the batch over without waiting.
void CChildFrame::OnReceiveLines(std::span<const std::string_view> lines) {
    std::uint64_t generation = 0;
    auto batch = std::make_shared<ReplyBatch>(dispatcher_.Parse(lines, &generation));
    if (batch->empty()) return;
    // A batch still queued when the user aborts belongs to the answer that was given up, and is dropped.
    QMetaObject::invokeMethod(
        this,
        [this, batch, generation] {
            if (generation == dispatcher_.Generation()) Apply(*batch);
        },
        Qt::QueuedConnection);
}

// On the reader thread when the engine died, on the main thread when it was stopped.
void CChildFrame::OnEngineStopped() {
    QMetaObject::invokeMethod(
        this,
        [this] {
            runs_->ForgetOpenCorpus();
            replaceItems_ = false;
            if (!dispatcher_.Waiting()) return;
            dispatcher_.Clear();
            UpdateButtons();
            Refresh();
            platform::ui::Prompt::Warning(QStringLiteral("The engine has stopped before it answered."), this);
        },
        Qt::QueuedConnection);
}

// Boxes come after the whole batch, so that a box's own event loop cannot apply later batches before this one.
void CChildFrame::Apply(ReplyBatch& batch) {
    QStringList messages;
    for (reply::Event& event : batch) Apply(event, messages);
    emit repliesApplied();
    for (const QString& message : messages) {
        platform::ui::Prompt::Message(QMessageBox::Warning, message, QMessageBox::Ok | QMessageBox::Cancel, this);
    }
}

void CChildFrame::Apply(reply::Event& event, QStringList& messages) {
    if (auto* size = std::get_if<reply::CorpusSize>(&event)) {
        ShowWordTotals(size->nc, size->nd);
        pane_->SetCorpusSize(size->nc, size->nd);
    } else if (auto* count = std::get_if<reply::HitCount>(&event)) {
        queryBar_->show();
        pane_->SetHitCount(count->hits);
        view_->SetItemCount(document_->ItemCount() + static_cast<int>(count->records));
        ShowHitCount(count->hits, false);
    } else if (auto* items = std::get_if<reply::Items>(&event)) {
        if (std::exchange(replaceItems_, false)) view_->DeleteAll();
        pane_->AddRetrieved(static_cast<long long>(items->items.size()));
        view_->AddItems(std::move(items->items));
        bar_->AutoIncrementFrom(items->lastRecordNumber + 1);
    } else if (auto* info = std::get_if<reply::Info>(&event)) {
        pane_->AddRetrieved(1);
        bar_->AppendInfoText(info->text);
    } else if (auto* context = std::get_if<reply::Context>(&event)) {
        if (mainFrame_) mainFrame_->ContextBar()->ShowContext(context->texts);
    } else if (auto* row = std::get_if<reply::WordCountRow>(&event)) {
        pane_->AddRetrieved(1);
        if (grid_) {
            GridRow gridRow(std::max(1, pane_->GetCorpusCount()));
            gridRow.keys = row->values;
            if (gridColumn_ < static_cast<int>(gridRow.counts.size())) {
                gridRow.counts[static_cast<std::size_t>(gridColumn_)] = static_cast<std::int32_t>(row->count);
            }
            grid_->AddRow(std::move(gridRow));
        }
    } else if (auto* end = std::get_if<reply::End>(&event)) {
        if (end->kind == reply::AnswerKind::Sentences) replaceItems_ = false;
        if (end->kind == reply::AnswerKind::TreeStore) treeView_->OnTreeStored(end->accepted);
        if (end->kind == reply::AnswerKind::Search || end->kind == reply::AnswerKind::WordCount) pane_->NextCorpusRow();
        if (end->kind == reply::AnswerKind::WordCount && grid_) grid_->Regroup(gridColumn_++);
        Refresh();
        if (end->last) UpdateButtons();
        emit answerEnded();
    } else if (auto* structure = std::get_if<reply::WordStructure>(&event)) {
        RelayWordStructure(structure->line);
    } else if (auto* message = std::get_if<reply::Message>(&event)) {
        messages << message->text;
    }
}

}  // namespace zenko

namespace zenko {

void CChildFrame::OnWordCount() {
    if (!mainFrame_) return;
    CChildFrameGrid* frame = mainFrame_->NewGridDocument();
    grid_ = frame->View();
    gridColumn_ = 0;
    pane_->EnableButtons(false);
    if (!RunWordCount(*bar_, *pane_, dispatcher_, *this, *grid_)) UpdateButtons();
}

// On the main thread under a wait cursor; only the sequence mining counts on a thread of its own.
void CChildFrame::OnCollocationTable() {
    WriteLastSearch();
    const CollocationParams params = bar_->GetCollocationParams();
    if (std::none_of(params.attributes.begin(), params.attributes.end(), [](bool on) { return on; })) {
        platform::ui::Prompt::Warning(QStringLiteral("Select at least one property."), this);
        return;
    }
    if (!mainFrame_) return;
    const engine::Corpus* corpus = bar_->GetCurrentCorpus();
    std::vector<const engine::KwicItem*> items;
    for (int i = 0; i < document_->ItemCount(); ++i) items.push_back(document_->GetItem(i));
    auto counter = createCollocationCounter(items, corpus, params);
    if (!counter) return;
    CChildFrameGrid* frame = mainFrame_->NewGridDocument();
    grid_ = frame->View();
    pane_->EnableButtons(false);
    QStringList messages;
    counter->SetMessageSink([&messages](const QString& text) { messages << text; });
    counter->SetProgressSink([this](const QString& text) { SetStatusText(text); });
    grid_->SetUpFromCounter(*counter, corpus);
    counter->SetCorpusSize(nc_);
    {
        const platform::ui::WaitCursor wait;
        EngineFrequencies frequencies(*pane_);
        if (auto* scores = dynamic_cast<CollocationCounterMI*>(counter.get())) scores->SetFrequencySource(&frequencies);
        if (auto* mining = dynamic_cast<CollocationCounterFSM*>(counter.get())) {
            RunWithProgress(*mining, this);
        } else {
            counter->Count();
        }
        pane_->Console().SetListener(this);
    }
    SetStatusText(QString());
    for (const QString& message : messages) platform::ui::Prompt::Warning(message, this);
    if (grid_) {
        SetStatusText(QStringLiteral("Press Esc key to abort..."));
        grid_->FillFromCounter(*counter);
        SetStatusText(QString());
    }
    UpdateButtons();
}

void CChildFrame::ListOccurrences(const OccurrenceQuery& query) {
    if (query.corpora.empty()) return;
    bar_->ClearCorpora();
    for (const engine::Corpus& corpus : query.corpora) bar_->AddCorpus(corpus);
    grid_ = nullptr;
    if (query.queries.empty()) {
        FetchSentences(query.corpora.front(), query.sentenceIds, true);
        return;
    }
    const kwicoption::AppSettings& settings = kwicoption::GetAppSettings();
    engine::Request request(query.encoding);
    QStringList names;
    for (std::size_t i = 0; i < query.corpora.size() && i < query.queries.size(); ++i) {
        const engine::Corpus& corpus = query.corpora[i];
        engine::commands::Open(request, {corpus.corpusName, corpus.server, corpus.user, corpus.password});
        engine::commands::Modes(request, settings.compoundWordQueryMode != 0, settings.compoundWordDispMode != 0);
        engine::commands::CorpusSize(request, corpus.corpusName);
        engine::commands::NameTable(request, corpus.corpusName);
        const std::string& line = query.queries[i];
        request.Raw(std::string_view(line).substr(0, line.size() - (line.ends_with('\n') ? 1 : 0))).End();
        dispatcher_.Expect({reply::AnswerKind::Search, corpus, query.encoding});
        names << corpus.corpusName;
    }
    pane_->ResetCorpusList(names);
    pane_->EnableButtons(false);
    if (!pane_->SendCommand(this, request)) {
        dispatcher_.Clear();
        UpdateButtons();
    }
}

}  // namespace zenko

namespace zenko {

CZenkoViewGrid* CChildFrame::GridReceiver() const {
    return grid_.data();
}

}  // namespace zenko
