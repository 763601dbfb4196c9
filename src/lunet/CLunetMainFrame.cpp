/*
 * Runs the window that ties the sentence view, the candidate table and the guide to an engine
 * process. Start opens the corpus and fetches the sentence; after that the view's and table's
 * signals drive the work, most of them ending in FillCandidateGrid, which asks the engine for a
 * word's candidates when that word first needs them. Edits stay in the sentence held by the
 * structure until Ok sends them through CommitUpdate. Queries go through Ask, which reopens the
 * corpus if the engine has stopped, and a reply's first letter tells its kind.
 */
#include "lunet/CLunetMainFrame.h"

#include <QCloseEvent>
#include <QDockWidget>
#include <QMenuBar>
#include <QScrollArea>
#include <QSettings>
#include <QStatusBar>

#include "engine/link/Commands.h"
#include "engine/link/EngineCommand.h"
#include "engine/link/EngineEncoding.h"
#include "engine/link/Request.h"
#include "engine/model/KwicPortion.h"
#include "engine/text/ListFormatException.h"
#include "kwicoption/AppSettings.h"
#include "lunet/CDlgCommand.h"
#include "lunet/CLunetGrid.h"
#include "lunet/CStructure.h"
#include "lunet/Commands.h"
#include "lunet/Icons.h"
#include "platform/Profile.h"
#include "platform/ui/Prompt.h"
#include "widgets/CPropertyGuideBar.h"
#include "widgets/CShellCtrl.h"
#include "widgets/Command.h"
#include "widgets/POSMenus.h"
#include "widgets/ReplyWaiter.h"

namespace lunet {
namespace {

using platform::ui::Prompt;

// Both waits are in milliseconds.
constexpr int kOpenWait = 1000;
constexpr int kQueryWait = 30000;

QSettings OwnProfile() {
    return QSettings(QString::fromUtf8(platform::kOrganisation), QStringLiteral("Lunet"));
}

// Drops the two leading characters of a reply, so "f (x" gives "(x"; a reply of two characters or
// fewer gives an empty view. The view points into the reply, which must outlive it.
std::string_view Tail(const std::string& reply) {
    return reply.size() > 2 ? std::string_view(reply).substr(2) : std::string_view();
}

}  // namespace

// The initialisers lean on the order of the members: the waiter takes the console's link, and the
// structure takes the encoding and a reference to this frame's own copy of the corpus.
CLunetMainFrame::CLunetMainFrame(const engine::Corpus& corpus, std::vector<Span> spans)
    : corpus_(corpus),
      spans_(std::move(spans)),
      encoding_(engine::EngineEncoding()),
      console_(new widgets::CShellCtrl(
          engine::EditorEngineSetup(kwicoption::GetAppSettings().Get(kwicoption::setting::EngineTagCmd)), this)),
      waiter_(std::make_unique<widgets::ReplyWaiter>(console_->Link(), this)),
      view_(new QScrollArea(this)),
      structure_(new CStructure(encoding_, corpus_)) {
    setWindowTitle(QStringLiteral("Lunet"));
    setWindowIcon(Icon(QStringLiteral("lunet")));
    console_->setObjectName(widgets::IdName(kConsole));
    console_->resize(100, 100);
    console_->hide();
    MakeActions(this);
    // The action is checked before Connect hooks up its toggled signal, so this does not write the
    // setting back; the structure is therefore told the mode directly on the next line.
    FindAction(this, kViewWordDetail)->setChecked(kwicoption::GetAppSettings().Get(kwicoption::setting::DetailMode));
    structure_->SetDetailMode(kwicoption::GetAppSettings().Get(kwicoption::setting::DetailMode));
    // The scroll area takes ownership of the structure, which was made without a parent.
    view_->setWidget(structure_);
    view_->setWidgetResizable(false);
    view_->setBackgroundRole(QPalette::Base);
    view_->setStyleSheet(QStringLiteral("QScrollArea { background: rgb(245,245,220); }"));
    view_->setContextMenuPolicy(Qt::ActionsContextMenu);
    for (int id : {kZoomIn, kZoomOut, kZoomOne}) view_->addAction(FindAction(this, id));
    setCentralWidget(view_);
    // A click on the empty part of the view, below or beside the words, gives the focus to the words, so that the
    // arrow keys go on moving between them instead of scrolling.
    view_->setFocusProxy(structure_);
    setFocusProxy(structure_);
    // The docks come first: MakeMenus looks two of them up by object name, and Connect uses the
    // grid made here.
    MakeDocks();
    MakeMenus();
    Connect();
    UpdateUndoRedoButtons();
    resize(960, 560);
    const QSettings own = OwnProfile();
    // Restored last, because restoreState matches docks by object name and needs them to exist;
    // the size set above holds when nothing was saved.
    restoreGeometry(own.value(QStringLiteral("Frame/Geometry")).toByteArray());
    restoreState(own.value(QStringLiteral("Frame/State")).toByteArray());
}

// The child widgets still live while this body runs, so the column widths can be read from the
// grid. The waiter goes before the link it was built on is stopped.
CLunetMainFrame::~CLunetMainFrame() {
    QSettings own = OwnProfile();
    own.setValue(QStringLiteral("Frame/Geometry"), saveGeometry());
    own.setValue(QStringLiteral("Frame/State"), saveState());
    kwicoption::GetAppSettings().Set(kwicoption::setting::CandidatesColWidths, grid_->ColumnWidths());
    waiter_.reset();
    console_->Link().Stop();
}

void CLunetMainFrame::MakeDocks() {
    auto* command = new QDockWidget(QStringLiteral("Main Command Bar"), this);
    command->setObjectName(widgets::IdName(kCommandDock));
    bar_ = new CDlgCommand(*this, command);
    command->setWidget(bar_);
    // Movable alone: this dock can be neither closed nor floated, which is why the View menu has
    // no toggle for it.
    command->setFeatures(QDockWidget::DockWidgetMovable);
    command->setAllowedAreas(Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea);

    auto* candidates = new QDockWidget(QStringLiteral("Candidates"), this);
    candidates->setObjectName(widgets::IdName(kCandidatesDock));
    grid_ = new CLunetGrid(corpus_, candidates);
    candidates->setWidget(grid_);
    addDockWidget(Qt::BottomDockWidgetArea, candidates);

    guide_ = new widgets::CPropertyGuideBar(this);
    guide_->setObjectName(widgets::IdName(kGuideDock));
    guide_->SetAttributes(&corpus_);
    addDockWidget(Qt::BottomDockWidgetArea, guide_);
    // Splitting needs the candidates dock to be in the window already; the guide then stands to
    // its right.
    splitDockWidget(candidates, guide_, Qt::Horizontal);
    addDockWidget(Qt::BottomDockWidgetArea, command, Qt::Vertical);
    resizeDocks({candidates, guide_}, {620, 260}, Qt::Horizontal);
    resizeDocks({candidates}, {200}, Qt::Vertical);
    statusBar()->setObjectName(widgets::IdName(widgets::ids::kStatusBar));
}

void CLunetMainFrame::MakeMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(FindAction(this, kOk));
    file->addAction(FindAction(this, kCancel));
    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    edit->addAction(FindAction(this, kUndo));
    edit->addAction(FindAction(this, kRedo));
    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    view->addAction(FindAction(this, kViewWordDetail));
    for (int id : {kZoomIn, kZoomOut, kZoomOne}) view->addAction(FindAction(this, id));
    view->addSeparator();
    for (int id : {kCandidatesDock, kGuideDock}) {
        view->addAction(findChild<QDockWidget*>(widgets::IdName(id))->toggleViewAction());
    }
    // The menu bar is hidden at the end of this method, and this toggle is the way to bring it
    // back.
    view->addAction(widgets::MakeMenuBarToggle(*this, widgets::IdName(widgets::ids::kMenuBar)));
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->addAction(FindAction(this, kAbout));
    menuBar()->hide();
    // Every command stays at hand without the menu bar: the frame's context menu offers it.
    for (QAction* action : menuBar()->actions()) view_->addAction(action);
}

void CLunetMainFrame::Connect() {
    const auto on = [this](int id, auto slot) { connect(FindAction(this, id), &QAction::triggered, this, slot); };
    on(kOk, [this] { Ok(); });
    on(kCancel, [this] { Cancel(); });
    // The structure's Undo and Redo emit currentChanged but not historyChanged, so these handlers
    // refresh the buttons themselves.
    on(kUndo, [this] {
        structure_->Undo();
        UpdateUndoRedoButtons();
    });
    on(kRedo, [this] {
        structure_->Redo();
        UpdateUndoRedoButtons();
    });
    on(kZoomIn, [this] { structure_->SetZoom(structure_->Zoom() + 0.1); });
    // The lower bound keeps the zoom above zero, as the structure divides by it: from 0.35 a step
    // down gives 0.3, not 0.25.
    on(kZoomOut, [this] { structure_->SetZoom(std::max(0.3, structure_->Zoom() - 0.1)); });
    on(kZoomOne, [this] { structure_->SetZoom(1.0); });
    on(kAbout, [this] {
        Prompt::Message(QStringLiteral("バージョン情報 Lunet"), QMessageBox::Information,
                        QStringLiteral("Lunet Version 2.0"), QMessageBox::Ok, this);
    });
    connect(FindAction(this, kViewWordDetail), &QAction::toggled, this, [this](bool detail) {
        kwicoption::GetAppSettings().Set(kwicoption::setting::DetailMode, detail);
        structure_->SetDetailMode(detail);
    });
    connect(structure_, &CStructure::currentChanged, this, &CLunetMainFrame::FillCandidateGrid);
    connect(structure_, &CStructure::historyChanged, this, &CLunetMainFrame::UpdateUndoRedoButtons);
    connect(structure_, &CStructure::wordHovered, this,
            [this](const engine::KwicProperty& word) { guide_->ShowWord(word, true); });
    connect(grid_, &CLunetGrid::headerClicked, this, &CLunetMainFrame::OnHeaderClicked);
    connect(grid_, &CLunetGrid::cellEdited, this, &CLunetMainFrame::OnCellEdited);
    connect(grid_, &CLunetGrid::posChosen, this, &CLunetMainFrame::OnPosCommand);
}

void CLunetMainFrame::Start() {
    statusBar()->showMessage(QStringLiteral("Corpus=[%1]").arg(corpus_.corpusName));
    if (Open()) Fetch();
    // Loading a sentence does not emit currentChanged, so the table is filled here; without a
    // current word it is emptied.
    FillCandidateGrid();
    raise();
    activateWindow();
    structure_->setFocus();
}

bool CLunetMainFrame::Open() {
    engine::commands::Login login{corpus_.corpusName, corpus_.server, corpus_.user, corpus_.password};
    engine::Request open(encoding_);
    engine::commands::Open(open, login);
    // The request that is sent keeps the real password. The text handed to the waiter beside it
    // comes from a second request, built after the password was masked.
    login.password = QStringLiteral("********");
    engine::Request shown(encoding_);
    engine::commands::Open(shown, login);
    const auto reply = waiter_->SendAndWait(open, kOpenWait, Decoded(shown.Bytes()).trimmed());
    // Set even when no reply came, since it records that an open was sent; from now on Ask opens
    // the corpus again if the engine is not running.
    opened_ = true;
    if (!reply || reply->empty() || reply->front() == 'y') return true;
    Prompt::Message(QMessageBox::Warning, QStringLiteral("コマンド実行エラー：\n\n  %1").arg(Decoded(*reply)),
                    QMessageBox::Ok | QMessageBox::Cancel, this);
    return reply->front() == 'n';
}

// An engine that died is started again by the next command; it must open the corpus first.
std::optional<std::string> CLunetMainFrame::Ask(const engine::Request& request, int timeoutMs) {
    // Open talks to the waiter directly and not through Ask, so this cannot recurse. Before the
    // first Open the flag is false and nothing extra is sent.
    if (opened_ && !console_->Link().Started()) Open();
    return waiter_->SendAndWait(request, timeoutMs, Decoded(request.Bytes()).trimmed());
}

void CLunetMainFrame::Unexpected(const engine::Request& request, const std::string& reply) {
    Prompt::Message(QMessageBox::Warning,
                    QStringLiteral("Unexpected reply:\nquery=[%1]\nreply=[%2]")
                        .arg(Decoded(request.Bytes()).trimmed(), Decoded(reply)),
                    QMessageBox::Ok | QMessageBox::Cancel, this);
}

// Reads the first span alone, although CommitUpdate stores to all of them; the spans must not be
// empty. Without a reply the sentence stays as it was.
void CLunetMainFrame::Fetch() {
    engine::Request query(encoding_);
    engine::commands::FetchSentence(query, corpus_.corpusName, spans_.front().first, spans_.front().second);
    const auto reply = Ask(query, kQueryWait);
    if (!reply) return;
    if (reply->starts_with('d')) {
        structure_->Load(Tail(*reply));
    } else {
        Unexpected(query, *reply);
    }
}

// Needs a current word, which the caller has checked. Rebuilds its list as the engine's candidates
// followed by one editable row, then ties the word's present analysis to a row.
void CLunetMainFrame::QueryCandidates() {
    TagWord& word = *structure_->Sentence().CurrentWord();
    CandidateList& list = word.Candidates();
    list.Clear();
    const QString surface = word.GetText();
    // Nothing to ask for; the list stays empty, without even the editable row, and counts as
    // fetched.
    if (surface.isEmpty()) {
        list.fetched = true;
        return;
    }
    engine::Request query(encoding_);
    engine::commands::Candidates(query, corpus_.corpusName, surface);
    if (const auto reply = Ask(query, kQueryWait); reply && reply->starts_with('f')) {
        engine::StreamReader reader(Tail(*reply), encoding_);
        engine::KwicPortion words;
        try {
            QString echoed;
            // The reply repeats the surface before the candidates, so that string is read and
            // dropped. A syntax error is reported and the method goes on, so the word still gets
            // its editable row.
            reader.ReadOpenParen().ReadString(echoed);
            words.Read(reader);
        } catch (const engine::ListFormatException& error) {
            Prompt::Message(QMessageBox::Warning,
                            QStringLiteral("構文エラー: %1\nコマンド: f, 位置: %2\n\n%3")
                                .arg(error.Message())
                                .arg(error.Position())
                                .arg(Decoded(*reply)),
                            QMessageBox::Ok | QMessageBox::Cancel, this);
        }
        list.candidates = std::move(words.Words());
    } else if (reply) {
        Unexpected(query, *reply);
    }
    // The editable row starts with just the morph and goes last: after three candidates at 0 to 2
    // it has index 3.
    engine::KwicProperty editable;
    editable.SetValue(engine::Morph, surface);
    list.candidates.push_back(editable);
    // An analysis marked unmatched is looked up among the new candidates, so one equal to the
    // second candidate selects index 1; with no match it stays as it is. Otherwise the third value
    // is taken as a row index, if the list has such a row.
    if (word.Chosen() && word.Chosen()->Third() == TagWord::kUnmatched) {
        if (const int found = list.Find(*word.Chosen()); found >= 0) word.SelectCandidate(found);
    } else if (word.Chosen() && list.Has(word.Chosen()->Third())) {
        list.current = word.Chosen()->Third();
    }
    // Set after a failed query too, so that filling the table again does not repeat the request
    // until the list is cleared.
    list.fetched = true;
}

// Fetches the candidates on the first visit to a word and reuses them later. The structure is
// repainted because the fetch may have selected a candidate, which changes the box's colour.
void CLunetMainFrame::FillCandidateGrid() {
    TagWord* word = structure_->Sentence().CurrentWord();
    if (word && !word->Candidates().fetched) QueryCandidates();
    grid_->Fill(word ? &word->Candidates() : nullptr);
    structure_->update();
}

void CLunetMainFrame::OnHeaderClicked(int row) {
    if (!structure_->Sentence().CurrentWord()) return;
    grid_->clearSelection();
    // The header counts from 1 and the sentence from 0, so button 3 chooses candidate 2. The
    // choice bypasses the structure's signals, hence the layout and button updates below.
    structure_->Sentence().Choose(row - 1);
    FillCandidateGrid();
    structure_->Layout();
    UpdateUndoRedoButtons();
}

void CLunetMainFrame::OnCellEdited(int attribute, const QString& text) {
    TagWord* word = structure_->Sentence().CurrentWord();
    // The morph column is refused because the surface belongs to the sentence text, which changes
    // by splitting and joining.
    if (!word || attribute == engine::Morph) return;
    word->SetEditableValue(attribute, text);
    // The table is refilled once the edit that reported this has finished with its cell.
    QMetaObject::invokeMethod(
        this,
        [this] {
            FillCandidateGrid();
            structure_->Layout();
        },
        Qt::QueuedConnection);
}

void CLunetMainFrame::OnPosCommand(int leaf) {
    TagWord* word = structure_->Sentence().CurrentWord();
    if (!word) return;
    QString pos = widgets::POSPath(corpus_.corpusName, leaf);
    // With this type of corpus just the last part of the path is stored: "a-b-c" becomes "c". A
    // path without a hyphen, or with its only one in front, is kept whole.
    if (corpus_.posType == 1 && pos.lastIndexOf(u'-') > 0) pos = pos.mid(pos.lastIndexOf(u'-') + 1);
    word->SetEditableValue(engine::Pos, pos);
    // Refilled at once, unlike in OnCellEdited, as no cell edit is under way here.
    FillCandidateGrid();
    structure_->Layout();
}

// An empty text means nothing is sent. Otherwise one request carries the words and all spans, and
// success needs a reply starting with 'y'; no reply counts as failure. Failures are reported here
// before returning false.
bool CLunetMainFrame::CommitUpdate() {
    const std::string words = structure_->Sentence().WriteText(false);
    if (words.empty()) {
        Prompt::Message(QMessageBox::Warning, QStringLiteral("Please select a row for each word."), QMessageBox::Ok,
                        this);
        return false;
    }
    engine::Request store(encoding_);
    engine::commands::StoreWords(store, corpus_.corpusName, spans_, words);
    const auto reply = Ask(store, kQueryWait);
    if (reply && reply->starts_with('y')) return true;
    Prompt::Message(
        QMessageBox::Warning,
        QStringLiteral("コマンド:\n%1\n返答:%2").arg(Decoded(store.Bytes()), reply ? Decoded(*reply) : QString()),
        QMessageBox::Ok, this);
    return false;
}

void CLunetMainFrame::Ok() {
    if (CommitUpdate()) {
        // Must be set before close, which runs closeEvent at once and would otherwise ask about
        // unsaved changes.
        stored_ = true;
        close();
        return;
    }
    Prompt::Message(QMessageBox::Warning, QStringLiteral("Update failed"), QMessageBox::Ok, this);
}

void CLunetMainFrame::Cancel() {
    close();
}

// Goes by the position in the history, so undoing back to index 0 counts as unmodified.
bool CLunetMainFrame::Modified() const {
    return structure_->Sentence().History().Index() > 0;
}

void CLunetMainFrame::closeEvent(QCloseEvent* event) {
    // The question comes up only if the words were not stored and the history has moved; any
    // answer but Yes keeps the window open.
    if (stored_ || !Modified() ||
        Prompt::Message(QMessageBox::Question, QStringLiteral("Quit without saving?"),
                        QMessageBox::Yes | QMessageBox::No, this) == QMessageBox::Yes) {
        event->accept();
        return;
    }
    event->ignore();
}

// To be called after whatever moves the history without emitting historyChanged, or the two
// actions show an old state.
void CLunetMainFrame::UpdateUndoRedoButtons() {
    const vetrix::StructureHistory& history = structure_->Sentence().History();
    FindAction(this, kUndo)->setEnabled(history.CanUndo());
    FindAction(this, kRedo)->setEnabled(history.CanRedo());
}

}  // namespace lunet
