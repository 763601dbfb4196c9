/*
 * Ties one worksheet window together: the list, the tree, the search and query bars, and the
 * engine behind the query pane. A command disables the buttons, registers what it expects with the
 * dispatcher and sends its request. Reply lines come in on the reader thread, are parsed there and
 * are queued as a batch to the main thread, where replies_ applies them. A command that cannot
 * start calls UpdateButtons to give the buttons back. The generation number lets a queued batch be
 * recognised as stale.
 */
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
#include "engine/link/EngineEncoding.h"
#include "engine/link/Request.h"
#include "engine/model/KwicItem.h"
#include "engine/text/Encoding.h"
#include "kwicoption/AppSettings.h"
#include "platform/Positions.h"
#include "platform/Profile.h"
#include "platform/ProgramPaths.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/WaitCursor.h"
#include "widgets/CKwicContextBar.h"
#include "widgets/CPropertyGuideBar.h"
#include "widgets/Ids.h"
#include "zenko/app/BorvoLaunch.h"
#include "zenko/app/CMainFrame.h"
#include "zenko/app/ExportProgress.h"
#include "zenko/app/LunetLauncher.h"
#include "zenko/app/WordStructureRelay.h"
#include "zenko/collocation/CollocationCounter.h"
#include "zenko/collocation/CollocationCounterFSM.h"
#include "zenko/collocation/CollocationCounterMI.h"
#include "zenko/conditions/CKwicSearchDlgGraph.h"
#include "zenko/conditions/CKwicSearchGraphPane.h"
#include "zenko/conditions/KwicSearchBar.h"
#include "zenko/dialogs/CBibInfoDlg.h"
#include "zenko/grid/CChildFrameGrid.h"
#include "zenko/grid/CZenkoDocGrid.h"
#include "zenko/grid/CZenkoViewGrid.h"
#include "zenko/grid/FsmProgress.h"
#include "zenko/ids/CommandIds.h"
#include "zenko/search/CShellDlg2.h"
#include "zenko/search/EngineExport.h"
#include "zenko/search/EngineFrequencies.h"
#include "zenko/search/ExportRun.h"
#include "zenko/search/SearchRuns.h"
#include "zenko/search/WordCountRun.h"
#include "zenko/tree/CZenkoBorvoView.h"
#include "zenko/worksheet/CZenkoDoc.h"
#include "zenko/worksheet/CZenkoView.h"

namespace zenko {
namespace {

// The profile group of the window state; RestoreLayout and SaveLayout both build the key
// "Tavik-ChildFrame/State" from it, so a change here loses the stored layout.
constexpr char kLayoutSection[] = "Tavik-ChildFrame";
}  // namespace

// The two callbacks given to the tree view capture this and reach members such as treeStores_ when
// they are called, not while the frame is being built. LayOut must run before RestoreLayout, since
// the saved state can only be applied to docks that exist and have their object names.
CChildFrame::CChildFrame(CMainFrame* mainFrame, QWidget* parent)
    : QMainWindow(parent),
      mainFrame_(mainFrame),
      document_(new CZenkoDoc(this)),
      bar_(new CKwicSearchBar(this)),
      view_(new CZenkoView(document_, bar_, this)),
      treeView_(new CZenkoBorvoView(
          document_, bar_, mainFrame ? mainFrame->GuideBar() : nullptr,
          [this](const engine::Corpus* corpus, const std::string& tree) { return StoreTree(corpus, tree); },
          [this](int timeoutMs) { return treeStores_.Wait(timeoutMs); }, this)),
      splitter_(new QSplitter(Qt::Vertical, this)),
      pane_(new CShellDlg2(this)),
      queryBar_(new QDockWidget(QStringLiteral("Query"), this)),
      conditionFiles_(*bar_, *this),
      replies_(*this) {
    LayOut();
    runs_ = std::make_unique<SearchRuns>(*bar_, *pane_, dispatcher_, *this, view_);
    pane_->Link().SetListener(this);
    commands_ = std::make_unique<ChildFrameCommands>(*this, *bar_, *queryBar_);
    RestoreLayout();

    ConnectPanes();
    ConnectView();
    UpdateButtons();
}

// The engine goes first, so that no line reaches a frame that is half gone.
CChildFrame::~CChildFrame() {
    // With the listener taken away first, stopping the engine does not call back into
    // OnEngineStopped of a frame under destruction.
    pane_->Link().SetListener(nullptr);
    pane_->Link().Stop();
}

// The list above the tree, the search and query bars at the top, and the status bar's panes.
void CChildFrame::LayOut() {
    setWindowTitle(QStringLiteral("Tavik"));
    splitter_->addWidget(view_);
    splitter_->addWidget(treeView_);
    splitter_->setCollapsible(1, true);
    treeView_->hide();
    setCentralWidget(splitter_);

    // Qt's saveState and restoreState recognise a dock by its object name, so these names must
    // stay the same from one run to the next.
    bar_->setObjectName(widgets::IdName(ids::kSearchBar));
    queryBar_->setObjectName(widgets::IdName(ids::kQueryBar));
    queryBar_->setWidget(pane_);
    for (QDockWidget* dock : {static_cast<QDockWidget*>(bar_), queryBar_}) {
        dock->setAllowedAreas(Qt::TopDockWidgetArea);
        addDockWidget(Qt::TopDockWidgetArea, dock, Qt::Horizontal);
    }
    resizeDocks({bar_, queryBar_}, {700, 300}, Qt::Horizontal);
    resizeDocks({bar_}, {220}, Qt::Vertical);

    static constexpr const char* kInitial[] = {"", "", "", "Number of words: ------: -------        ",
                                               "Number of Hits: ------ (--%)        "};
    for (std::size_t i = 0; i < panes_.size(); ++i) {
        panes_[i] = new QLabel(QString::fromLatin1(kInitial[i]), this);
        // The stretch of 1 goes to the first pane alone, which therefore takes the spare width;
        // the others keep the width of their text.
        statusBar()->addWidget(panes_[i], i == 0 ? 1 : 0);
    }
}

// The engine pane's buttons and the search bar.
void CChildFrame::ConnectPanes() {
    connect(pane_, &CShellDlg2::beginSearch, this, &CChildFrame::OnBeginSearch);
    connect(pane_, &CShellDlg2::abortPressed, this, &CChildFrame::OnAbort);
    connect(pane_, &CShellDlg2::wordCount, this, &CChildFrame::OnWordCount);
    connect(pane_, &CShellDlg2::collocationTable, this, &CChildFrame::OnCollocationTable);
    connect(bar_, &CKwicSearchBar::activePageChanged, this, &CChildFrame::UpdateButtons);
    connect(bar_, &CKwicSearchBar::currentCorpusChanged, this, &CChildFrame::OnCorpusChanged);
}

// The list's and the document's requests.
void CChildFrame::ConnectView() {
    connect(view_, &CZenkoView::itemActivated, this, &CChildFrame::QueryContext);
    connect(view_, &CZenkoView::statusText, this, [this](const QString& text) { SetPaneText(1, text); });
    // The sentence named there is gone with the rows.
    connect(document_, &CZenkoDoc::rowsReset, this, [this] { SetPaneText(1, QString()); });
    connect(view_, &CZenkoView::wordHovered, this, [this](const engine::KwicProperty& word) {
        if (mainFrame_) mainFrame_->GuideBar()->ShowWord(word, true);
    });
    connect(document_, &CZenkoDoc::sentencesWanted, this,
            [this](const engine::Corpus& corpus, const std::vector<long long>& positions, bool byId) {
                // Sentences asked for by id are fetched as they are, while positions belong to
                // rows already listed and go through RereadItems, which has the answers replace
                // them.
                if (byId) return FetchSentences(corpus, positions, true);
                RereadItems(corpus, positions);
            });
    connect(view_, &CZenkoView::engineLineWanted, this, &CChildFrame::SendToEngine);
    connect(view_, &CZenkoView::borvoWanted, this, &CChildFrame::LaunchBorvo);
    // Moving the pivot moves the tag search's word columns with it, so that the next search asks for the same words.
    connect(view_, &CZenkoView::pivotShifted, this, [this](int n) {
        // The cast gives null when the tag page is not of the graph kind, and the shift is then
        // left out.
        if (auto* page = dynamic_cast<CKwicSearchDlgGraph*>(bar_->GetPage(SearchPage::Tag))) {
            page->Pane()->ShiftPositions(n);
        }
    });
    connect(view_, &CZenkoView::bibInfoWanted, this, [this](const engine::KwicItem& item) {
        CBibInfoDlg dialog(item.GetBib(), this);
        dialog.exec();
    });
    connect(view_, &CZenkoView::lunetWanted, this, [this](const std::vector<const engine::KwicItem*>& items) {
        LunetLauncher::Launch(
            items, [this](const QString& name) { return bar_->FindCorpus(name); }, this);
    });
}

void CChildFrame::closeEvent(QCloseEvent* event) {
    // Two questions can each keep the window open: first the tree's unsaved edit, then the
    // modified worksheet. Yes closes the window only if the main frame's save succeeds; without a
    // main frame it counts as a failed save. The layout is stored after both, so a cancelled close
    // writes nothing.
    if (!treeView_->OfferToSave()) {
        event->ignore();
        return;
    }
    if (document_->IsModified()) {
        const auto answer = platform::ui::Prompt::Message(
            QMessageBox::Question, QStringLiteral("Save changes to %1?").arg(document_->Title()),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
        if (answer == QMessageBox::Cancel || (answer == QMessageBox::Yes && !(mainFrame_ && mainFrame_->Save(this)))) {
            event->ignore();
            return;
        }
    }
    SaveLayout();
    event->accept();
}

// True means that the export has started, not that it is finished. One runs at a time: export_ is
// non-null from here until EndExport, and a second call meanwhile returns false.
bool CChildFrame::ExportThroughEngine(const QString& path, int filter) {
    if (export_) return false;
    std::optional<std::vector<std::int32_t>> positions;
    {
        // The inner scope ends the wait cursor before the progress window appears.
        const platform::ui::WaitCursor wait;
        positions = EngineExport(*bar_, *pane_, dispatcher_, *this).Begin(*document_, path, filter);
    }
    if (!positions) return false;
    pane_->EnableButtons(false);
    // The number of positions has to be read here, because the next statement moves the vector
    // into the run.
    export_ = new ExportProgress(path, platform::IntSize(*positions), this);
    auto* run = new ExportRun(pane_->Link(), engine::EngineEncoding(), std::move(*positions), export_);
    connect(run, &ExportRun::progressed, export_, &ExportProgress::ShowPositions);
    connect(run, &ExportRun::positionsWritten, export_, &ExportProgress::ShowEngineWriting);
    connect(export_, &ExportProgress::abortPressed, this, &CChildFrame::AbortExport);
    run->Start();
    return true;
}

void CChildFrame::EndExport() {
    if (!export_) return;
    // Disconnected first, so that nothing the progress window emits while it goes away can start
    // an abort. Its deletion is deferred because this may run inside its own abortPressed signal,
    // by way of AbortExport and OnAbort. With export_ null a second call does nothing.
    export_->disconnect(this);
    export_->hide();
    export_->deleteLater();
    export_ = nullptr;
}

void CChildFrame::AbortExport() {
    // The path is copied before OnAbort, whose EndExport gives up the progress window that holds
    // it.
    const QString path = export_ ? export_->Path() : QString();
    OnAbort();
    platform::ui::Prompt::Message(QMessageBox::Information,
                                  QStringLiteral("The export was aborted, and %1 was left as it was.").arg(path),
                                  QMessageBox::Ok, this);
}

// The arguments are shares of the height, not pixels, and their sum must not be zero because it is
// the divisor below. A share of zero hides that pane.
void CChildFrame::ShowPanes(int list, int tree) {
    const int height = splitter_->height();
    // The tree is shown before the focus may move to it, since a hidden widget cannot take the
    // focus.
    treeView_->setVisible(tree > 0);
    // A list that is hidden with the focus passes it on as a Tab would, which from its last column moves the
    // current row; the focus goes to the pane that stays first.
    if (list == 0 && view_->hasFocus()) treeView_->setFocus();
    view_->setVisible(list > 0);
    // With a height of 600 and shares 2 and 1, the list gets 600 * 2 / 3 = 400 and the tree 200.
    // Multiplying before dividing keeps the integer division from cutting the share to 0.
    splitter_->setSizes({height * list / (list + tree), height * tree / (list + tree)});
}

QList<QAction*> CChildFrame::Actions() const {
    return commands_->Actions();
}

QAction* CChildFrame::Action(const QString& id) const {
    return commands_->Action(id);
}

void CChildFrame::RestoreLayout() {
    const kwicoption::AppSettings& settings = kwicoption::GetAppSettings();
    pane_->SetColumnWidths(settings.Get(kwicoption::setting::ShellBarColumnWidth));
    const auto profile = platform::OpenProfile();
    restoreState(profile->value(QStringLiteral("%1/State").arg(QLatin1String(kLayoutSection))).toByteArray());
    // SaveLayout stores a tree height of 0 when the tree is hidden, so a zero leaves it hidden, as
    // LayOut made it.
    if (settings.Get(kwicoption::setting::SplitterHeightDependency) > 0) {
        treeView_->show();
        splitter_->setSizes({settings.Get(kwicoption::setting::SplitterHeightKwic),
                             settings.Get(kwicoption::setting::SplitterHeightDependency)});
    }
}

void CChildFrame::SaveLayout() {
    kwicoption::AppSettings& settings = kwicoption::GetAppSettings();
    const QList<int> sizes = splitter_->sizes();
    settings.Set(kwicoption::setting::SplitterHeightKwic, treeView_->isVisible() ? sizes.value(0) : 2147483647);
    settings.Set(kwicoption::setting::SplitterHeightDependency, treeView_->isVisible() ? sizes.value(1) : 0);
    // The size that counts is that of the window around this frame when there is one; the frame
    // itself is measured only when it has no parent.
    const QWidget* window = parentWidget() ? parentWidget() : this;
    settings.Set(kwicoption::setting::ChildFrameState, window->isMaximized() ? 1 : 0);
    // A maximized window leaves the stored width and height alone, so the last normal size
    // survives.
    if (!window->isMaximized()) {
        settings.Set(kwicoption::setting::ChildFrameWidth, window->width());
        settings.Set(kwicoption::setting::ChildFrameHeight, window->height());
    }
    const QRect barRect(bar_->mapToGlobal(QPoint()), bar_->size());
    settings.Set(kwicoption::setting::SearchBarRectLeft, barRect.left());
    settings.Set(kwicoption::setting::SearchBarRectTop, barRect.top());
    // QRect::right() is left + width - 1, so the added 1 stores the edge just past the bar: left
    // 100 and width 300 give 399, stored as 400. The bottom edge and the pane's rectangle below
    // follow the same rule.
    settings.Set(kwicoption::setting::SearchBarRectRight, barRect.right() + 1);
    settings.Set(kwicoption::setting::SearchBarRectBottom, barRect.bottom() + 1);
    const QRect paneRect(pane_->mapToGlobal(QPoint()), pane_->size());
    settings.Set(kwicoption::setting::ShellBarRectLeft, paneRect.left());
    settings.Set(kwicoption::setting::ShellBarRectTop, paneRect.top());
    settings.Set(kwicoption::setting::ShellBarRectRight, paneRect.right() + 1);
    settings.Set(kwicoption::setting::ShellBarRectBottom, paneRect.bottom() + 1);
    settings.Set(kwicoption::setting::ShellBarColumnWidth, pane_->GetColumnWidths());
    const auto profile = platform::OpenProfile();
    profile->setValue(QStringLiteral("%1/State").arg(QLatin1String(kLayoutSection)), saveState());
}

QString CChildFrame::PaneText(int pane) const {
    return platform::HoldsIndex(panes_, pane) ? panes_[platform::ToIndex(pane)]->text() : QString();
}

// A pane number outside the array is ignored here, and PaneText answers it with an empty string.
void CChildFrame::SetPaneText(int pane, const QString& text) {
    if (platform::HoldsIndex(panes_, pane)) panes_[platform::ToIndex(pane)]->setText(text);
}

void CChildFrame::SetStatusText(const QString& text) {
    if (mainFrame_) mainFrame_->statusBar()->showMessage(text);
}

// Both totals are kept as well as shown: ShowHitCount divides by one of them, and
// OnCollocationTable passes nc_ to the counter as the corpus size.
void CChildFrame::ShowWordTotals(long long nc, long long nd) {
    nc_ = nc;
    nd_ = nd;
    SetPaneText(3, QStringLiteral("Number of words: %1: %2").arg(nc).arg(nd));
}

void CChildFrame::ShowHitCount(long long hits, bool relativeToNd) {
    const long long whole = relativeToNd ? nd_ : nc_;
    // 25 hits in 10000 words give 0.250%. A total below 1 gives -1 instead of a division by zero,
    // and the text then shows "--"; zero hits show "--" too, because the test below asks for more
    // than 0.
    const double percentage = whole >= 1 ? static_cast<double>(hits) / static_cast<double>(whole) * 100.0 : -1.0;
    SetPaneText(4, percentage > 0 ? QString::asprintf("Number of Hits: %lld (%.3lf%%)", hits, percentage)
                                  : QString::asprintf("Number of Hits: %lld (--%%)", hits));
}

// Search and WordCount as the active page allows them.
void CChildFrame::UpdateButtons() {
    // Without an active page the commands are still told, but the pane's buttons stay as they are.
    // Otherwise the filter page gets no search button, and the word count is offered on the tag
    // and dependency pages alone.
    const std::optional<SearchPage> page = bar_->GetActivePage();
    commands_->ShowPage(page);
    if (!page) return;
    pane_->SetSearchMode(page == SearchPage::Collocation);
    pane_->EnableSearchButton(page != SearchPage::Filter);
    pane_->EnableWordCountButton(page == SearchPage::Tag || page == SearchPage::Dependency);
}

void CChildFrame::OnBeginSearch() {
    queryBar_->show();
    WriteLastSearch();
    pane_->EnableButtons(false);
    Action(ids::kBeginSearch)->setEnabled(false);
    // Replies to this search must not go into a grid that an earlier word count or collocation
    // table left as the target.
    replies_.CountInto(nullptr);
    // When the search has started, the buttons stay disabled on return, for the answers are still
    // to come; only a failed start gives them back here.
    if (!runs_->BeginSearch()) UpdateButtons();
}

void CChildFrame::OnOpenCorpus() {
    pane_->EnableButtons(false);
    replies_.CountInto(nullptr);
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
    // Asked after the fetch on purpose: the dispatcher is waiting just when the request went out,
    // so a failed fetch leaves replacing off. The flag is still in time, because batches are
    // applied from this thread's event loop, which does not run between the two calls.
    replies_.ReplaceItems(dispatcher_.Waiting());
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

bool CChildFrame::StoreTree(const engine::Corpus* corpus, const std::string& treeText) {
    const engine::Encoding encoding = engine::EngineEncoding();
    engine::Request request(encoding);
    if (corpus) engine::commands::Open(request, {corpus->corpusName, corpus->server, corpus->user, corpus->password});
    engine::commands::StoreTree(request, treeText);
    // The open command and the store each answer one line.
    dispatcher_.Expect({reply::AnswerKind::TreeStore, corpus ? *corpus : engine::Corpus(), encoding, corpus ? 2 : 1,
                        false, treeStores_.Expect()});
    pane_->EnableButtons(false);
    // The expectation is registered before the send, since the reader thread may parse the answer
    // before this call returns. If the send fails it is cleared again, or the next reply would be
    // taken for this store's answer.
    if (pane_->SendCommand(this, request)) return true;
    dispatcher_.Clear();
    UpdateButtons();
    return false;
}

void CChildFrame::RelayWordStructure(const std::string& line) {
    WordStructureRelay::Viewer().Relay(line, this);
}

// The export's window goes first, then the run is stopped, and only then do the buttons and the
// list show the idle state. AbortExport also comes through here.
void CChildFrame::OnAbort() {
    EndExport();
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
    commands_->ShowCorpus(corpus);
}

void CChildFrame::ToggleCompoundMode(bool display) {
    kwicoption::AppSettings& settings = kwicoption::GetAppSettings();
    const kwicoption::SettingKey<bool>& key =
        display ? kwicoption::setting::CompoundWordDispMode : kwicoption::setting::CompoundWordQueryMode;
    // The flipped setting is stored before SendModes, so that the engine is told the new value. A
    // change of the query mode ends there; the display mode goes on to offer a re-read of the rows
    // already listed.
    const bool mode = !settings.Get(key);
    settings.Set(key, mode);
    runs_->SendModes();
    if (!display) return;
    const auto answer = platform::ui::Prompt::Message(
        QMessageBox::Question, QStringLiteral("Re-read Kwic items from DB?"), QMessageBox::Yes | QMessageBox::No, this);
    if (answer != QMessageBox::Yes) return;
    std::vector<long long> positions;
    engine::Corpus* corpus = nullptr;
    for (int row = 0; row < document_->ItemCount(); ++row) {
        const engine::KwicItem* item = document_->GetItem(row);
        // The first row whose corpus is found in the search bar decides the corpus, and just the
        // rows of that corpus are collected. Rows of A, B and A give the positions of the first
        // and third.
        if (!corpus) corpus = bar_->FindCorpus(item->GetTargetName());
        if (corpus && item->GetTargetName() == corpus->corpusName) positions.push_back(item->position);
    }
    if (!corpus) return;
    RereadItems(*corpus, positions);
}

void CChildFrame::WriteLastSearch() {
    const QString error = conditionFiles_.WriteLastSearch();
    if (!error.isEmpty()) SetStatusText(error);
}

void CChildFrame::SaveConditions() {
    conditionFiles_.Save();
}

void CChildFrame::LoadConditions() {
    conditionFiles_.Load();
    UpdateButtons();
}

void CChildFrame::MoveCurrent(int step) {
    const int next = document_->CurrentItem() + step;
    // A step past either end is ignored, not cut to the end: with 10 items and the last one, 9,
    // current, a step of 1 gives 10 and changes nothing.
    if (next >= 0 && next < document_->ItemCount()) document_->SetCurrentItem(next);
}

// On the console's reader thread, under its listener lock: parse, and hand the batch over without waiting.
void CChildFrame::OnReceiveLines(std::span<const std::string_view> lines) {
    std::uint64_t generation = 0;
    // Parse also hands out the generation that the lines belong to, which is compared again when
    // the batch runs on the main thread. The batch is shared because the queued call outlives this
    // one.
    auto batch = std::make_shared<ReplyBatch>(dispatcher_.Parse(lines, &generation));
    if (batch->empty()) return;
    // A wait for a stored tree hears its answer here, since the main thread runs nothing while it waits.
    for (const reply::Event& event : *batch) {
        const auto* end = std::get_if<reply::End>(&event);
        if (end && end->kind == reply::AnswerKind::TreeStore) treeStores_.Heard(end->ticket, end->accepted);
    }
    // A batch still queued when the user aborts belongs to the answer that was given up, and is dropped.
    QMetaObject::invokeMethod(
        this,
        [this, batch, generation] {
            if (generation == dispatcher_.Generation()) replies_.Apply(*batch);
        },
        Qt::QueuedConnection);
}

// On the reader thread when the engine died, on the main thread when it was stopped.
void CChildFrame::OnEngineStopped() {
    // Called directly and not queued: the main thread may be blocked in a wait for a stored tree,
    // and a queued call would not run until that wait ended.
    treeStores_.Stopped();
    QMetaObject::invokeMethod(
        this,
        [this] {
            runs_->ForgetOpenCorpus();
            replies_.ReplaceItems(false);
            EndExport();
            // An engine that stops with no answer outstanding is no news to the user. Otherwise
            // the expectations are cleared and the buttons given back before the warning, which
            // holds this function up until it is answered.
            if (!dispatcher_.Waiting()) return;
            dispatcher_.Clear();
            UpdateButtons();
            Refresh();
            platform::ui::Prompt::Warning(QStringLiteral("The engine has stopped before it answered."), this);
        },
        Qt::QueuedConnection);
}

void CChildFrame::OnWordCount() {
    if (!mainFrame_) return;
    CZenkoViewGrid* grid = mainFrame_->NewGridDocument()->View();
    // The new grid becomes the target before the request is sent, so that the first counts already
    // find it.
    replies_.CountInto(grid);
    pane_->EnableButtons(false);
    if (!RunWordCount(*bar_, *pane_, dispatcher_, *this, *grid)) UpdateButtons();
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
    items.reserve(platform::ToIndex(document_->ItemCount()));
    for (int i = 0; i < document_->ItemCount(); ++i) items.push_back(document_->GetItem(i));
    auto counter = createCollocationCounter(items, corpus, params);
    if (!counter) return;
    replies_.CountInto(mainFrame_->NewGridDocument()->View());
    pane_->EnableButtons(false);
    QStringList messages;
    // Messages are gathered while counting and shown after the wait cursor is gone; progress goes
    // straight to the status bar.
    counter->SetMessageSink([&messages](const QString& text) { messages << text; });
    counter->SetProgressSink([this](const QString& text) { SetStatusText(text); });
    replies_.Grid()->SetUpFromCounter(*counter, corpus);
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
        // The frequency source works on the same pane's engine during the count, so the link's
        // lines are directed to this frame again afterwards.
        pane_->Link().SetListener(this);
    }
    SetStatusText(QString());
    for (const QString& message : messages) platform::ui::Prompt::Warning(message, this);
    // The message sink refers to a local list, and the counter lives on in the grid after this
    // function returns, so both sinks are emptied before it is handed over.
    counter->SetMessageSink({});
    counter->SetProgressSink({});
    ListIntoGrid(std::move(counter));
}

// The grid's window may have been closed while the counter ran. The listing runs from the event loop, and this
// frame's buttons wait for its end.
void CChildFrame::ListIntoGrid(std::unique_ptr<CollocationCounter> counter) {
    CZenkoViewGrid* grid = replies_.Grid();
    if (!grid) return UpdateButtons();
    SetStatusText(QStringLiteral("Press Esc key to abort..."));
    // Connected before the listing starts, so its end cannot be missed, and for one signal only,
    // so that a later listing in the same grid does not touch this frame's buttons.
    connect(
        grid, &CZenkoViewGrid::listed, this,
        [this] {
            SetStatusText(QString());
            UpdateButtons();
        },
        Qt::SingleShotConnection);
    grid->FillFromCounter(std::move(counter));
}

void CChildFrame::ListOccurrences(const OccurrenceQuery& query) {
    if (query.corpora.empty()) return;
    bar_->ClearCorpora();
    for (const engine::Corpus& corpus : query.corpora) bar_->AddCorpus(corpus);
    replies_.CountInto(nullptr);
    // Without query lines the occurrences are known by sentence id, and these are fetched from the
    // first corpus alone.
    if (query.queries.empty()) {
        FetchSentences(query.corpora.front(), query.sentenceIds, true);
        return;
    }
    const kwicoption::AppSettings& settings = kwicoption::GetAppSettings();
    engine::Request request(query.encoding);
    QStringList names;
    // Corpus i goes with query i; where one list is longer, its surplus is passed over.
    for (std::size_t i = 0; i < query.corpora.size() && i < query.queries.size(); ++i) {
        const engine::Corpus& corpus = query.corpora[i];
        engine::commands::Open(request, {corpus.corpusName, corpus.server, corpus.user, corpus.password});
        engine::commands::Modes(request, settings.Get(kwicoption::setting::CompoundWordQueryMode),
                                settings.Get(kwicoption::setting::CompoundWordDispMode));
        engine::commands::CorpusSize(request, corpus.corpusName);
        engine::commands::NameTable(request, corpus.corpusName);
        const std::string& line = query.queries[i];
        // One trailing line feed is cut off because End closes the line itself: a query of 12
        // characters ending in a line feed is sent as its first 11.
        request.Raw(std::string_view(line).substr(0, line.size() - (line.ends_with('\n') ? 1 : 0))).End();
        // One search answer is expected per corpus, in the order of the requests. They all go out
        // in a single send below, so a failure there clears the whole set.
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
