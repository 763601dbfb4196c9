/*
 * Shows one sentence's dependency tree for editing and exchanges it with the engine as request and
 * reply. The constructor builds the actions, view, command bar and menus; Start then opens the
 * corpus and loads the first sentence. Commands arrive as triggered actions, and requests go
 * through Ask, whose reply is judged by its first byte. Leaving a changed tree passes through
 * OfferToSave, which can call SaveSentence and can hold the move back. The id of the sentence on
 * screen changes only once its tree has been loaded.
 */
#include "borvo/CBorvoMainFrame.h"

#include <QCloseEvent>
#include <QDockWidget>
#include <QLoggingCategory>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>

#include <algorithm>

#include "borvo/CDlgCommand.h"
#include "borvo/Commands.h"
#include "borvo/Icons.h"
#include "borvo/WordTipSchedule.h"
#include "engine/link/Commands.h"
#include "engine/link/EngineCommand.h"
#include "engine/link/EngineEncoding.h"
#include "engine/link/Request.h"
#include "kwicoption/AppSettings.h"
#include "platform/Profile.h"
#include "platform/ui/Prompt.h"
#include "vetrix/tree/CBaseFormView.h"
#include "widgets/CShellCtrl.h"
#include "widgets/CWordTip.h"
#include "widgets/Command.h"
#include "widgets/ReplyWaiter.h"

namespace borvo {
namespace {

// Off unless asked for ("borvo.sentence.info=true" in QT_LOGGING_RULES): tells on standard error when a sentence is
// on screen, so that the time from the program's start can be taken from outside.
Q_LOGGING_CATEGORY(lcSentence, "borvo.sentence", QtWarningMsg)

using platform::ui::Prompt;

// Milliseconds to wait for a reply: one second for opening the corpus, thirty for loading or
// storing a sentence.
constexpr int kOpenWait = 1000;
constexpr int kQueryWait = 30000;
const QString kNoMore = QStringLiteral("No more sentence exists.");

// The text of a reply without its first two bytes: a five-byte reply gives its last three,
// decoded, and one of two bytes or fewer gives an empty string.
QString Tail(const engine::Encoding& encoding, const std::string& reply) {
    return reply.size() > 2 ? encoding.Decode(std::string_view(reply).substr(2)) : QString();
}

}  // namespace

// The member order in the class matters here: the view takes the encoding, the waiter takes the
// console's link and the schedule takes the tip, so each must be declared after what it uses. The
// raw pointers are children of the frame, and Qt deletes them with it.
CBorvoMainFrame::CBorvoMainFrame(const engine::Corpus& corpus, int sentenceId, bool talk)
    : corpus_(corpus),
      sentenceId_(sentenceId),
      talk_(talk),
      encoding_(engine::EngineEncoding()),
      console_(new widgets::CShellCtrl(
          engine::EditorEngineSetup(kwicoption::GetAppSettings().Get(kwicoption::setting::EngineTagCmd)), this)),
      waiter_(std::make_unique<widgets::ReplyWaiter>(console_->Link(), this)),
      view_(new vetrix::CBaseFormView(encoding_, this)),
      tip_(new widgets::CWordTip(this)),
      tipSchedule_(new WordTipSchedule(
          *tip_, [this](QSize size) { return TipCorner(size); }, this)) {
    setWindowTitle(QStringLiteral("Borvo"));
    setWindowIcon(Icon(QStringLiteral("borvo")));
    console_->setObjectName(widgets::IdName(kConsole));
    console_->hide();
    // The actions must exist before the command bar, the menus and Connect, since all three look
    // them up by id.
    MakeActions(this);
    view_->Structure().Document().Labels().SetLabels(corpus_.dependencyLabels);
    view_->Structure().SetDisplayMode(
        vetrix::TreeModeOf(kwicoption::GetAppSettings().Get(kwicoption::setting::DispMode)));
    setCentralWidget(view_);

    auto* dock = new QDockWidget(QStringLiteral("Main Command Bar"), this);
    dock->setObjectName(widgets::IdName(kCommandDock));
    bar_ = new CDlgCommand(*this, view_->Structure().DisplayMode(), dock);
    dock->setWidget(bar_);
    dock->setFeatures(QDockWidget::DockWidgetMovable);
    dock->setAllowedAreas(Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea);
    addDockWidget(Qt::BottomDockWidgetArea, dock);
    statusBar()->setObjectName(widgets::IdName(widgets::ids::kStatusBar));
    MakeMenus();
    Connect();
    UpdateUndoRedoButtons();
    tip_->SetAttributes(&corpus_);
    resize(900, 560);
    // The stored layout comes last: restoreState finds the dock by its object name, so the dock
    // must be named and added by now. On a first run nothing is stored, and the size of 900 by 560
    // stays.
    const QSettings own(QString::fromUtf8(platform::kOrganisation), QStringLiteral("Borvo"));
    restoreGeometry(own.value(QStringLiteral("Frame/Geometry")).toByteArray());
    restoreState(own.value(QStringLiteral("Frame/State")).toByteArray());
}

CBorvoMainFrame::~CBorvoMainFrame() {
    // The keys must match those the constructor reads. The docks are still alive here, so their
    // state can be taken.
    QSettings own(QString::fromUtf8(platform::kOrganisation), QStringLiteral("Borvo"));
    own.setValue(QStringLiteral("Frame/Geometry"), saveGeometry());
    own.setValue(QStringLiteral("Frame/State"), saveState());
}

void CBorvoMainFrame::MakeMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(FindAction(this, kExit));
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->addAction(FindAction(this, kAbout));
    menuBar()->setObjectName(QString::number(kToggleMenuBar));
    menuBar()->hide();
    widgets::MakeMenuBarToggle(*this, QStringLiteral("toggleMenuBar"));
}

// Ties each command id to its work, so a button and a menu entry with the same action behave
// alike. The lambdas keep the view and its structure, which live as long as the frame, and the
// frame as context ends the connections with it.
void CBorvoMainFrame::Connect() {
    vetrix::CBaseFormView* view = view_;
    vetrix::CStructure& structure = view_->Structure();
    const auto on = [this](int id, auto slot) { connect(FindAction(this, id), &QAction::triggered, this, slot); };
    on(kUndo, [this, &structure] {
        structure.Undo();
        UpdateUndoRedoButtons();
    });
    on(kRedo, [this, &structure] {
        structure.Redo();
        UpdateUndoRedoButtons();
    });
    on(kZoomIn, [view] { view->ZoomIn(); });
    on(kZoomOut, [view] { view->ZoomOut(); });
    on(kZoomOne, [view] { view->SetZoom(1.0); });
    on(kAutoFit, [view] { view->AutoFit(); });
    on(kSnap, [view] { view->SnapToClipboard(); });
    on(kSave, [this] { SaveSentence(); });
    on(kPrevious, [this] { Previous(); });
    on(kNext, [this] { Next(); });
    on(kClose, [this] { close(); });
    on(kExit, [this] { close(); });
    on(kAbout, [this] { About(); });
    connect(bar_, &CDlgCommand::modeChanged, this, &CBorvoMainFrame::SetDisplayMode);
    connect(&structure, &vetrix::CStructure::historyChanged, this, &CBorvoMainFrame::UpdateUndoRedoButtons);
    connect(&structure, &vetrix::CStructure::wordHovered, this,
            [this](const engine::KwicProperty& word) { tipSchedule_->Hover(word); });
    connect(&structure, &vetrix::CStructure::wordLeft, tipSchedule_, &WordTipSchedule::Hide);
}

void CBorvoMainFrame::Start() {
    ShowStatus();
    if (!talk_ || corpus_.corpusName.isEmpty()) return;
    engine::commands::Login login{corpus_.corpusName, corpus_.server, corpus_.user, corpus_.password};
    engine::Request open(encoding_);
    engine::commands::Open(open, login);
    // The request is built a second time with a masked password, and only that copy is decoded for
    // the text passed along with it; the engine gets the bytes of the first.
    login.password = QStringLiteral("********");
    engine::Request shown(encoding_);
    engine::commands::Open(shown, login);
    const auto reply = Ask(open.Bytes(), kOpenWait, encoding_.Decode(shown.Bytes()).trimmed());
    // An answer of 'y' goes straight on to the sentence. An answer of 'n' is reported and the
    // sentence is still tried, while any other first byte is reported and ends the start. No
    // reply, or an empty one, also leads on to the load.
    if (reply && !reply->empty() && reply->front() != 'y') {
        Prompt::Message(QMessageBox::Warning,
                        QStringLiteral("コマンド実行エラー：\n\n  %1").arg(encoding_.Decode(*reply)),
                        QMessageBox::Ok | QMessageBox::Cancel, this);
        if (reply->front() != 'n') return;
    }
    LoadSentence(sentenceId_);
}

// Wraps finished bytes in a request again, so that a caller can send one thing and pass another as
// its text. Callers take an empty optional as no reply.
std::optional<std::string> CBorvoMainFrame::Ask(const std::string& bytes, int timeoutMs, const QString& shown) {
    engine::Request request(encoding_);
    request.Raw(bytes);
    return waiter_->SendAndWait(request, timeoutMs, shown);
}

bool CBorvoMainFrame::LoadSentence(int id) {
    return Load(id) == Loaded::Shown;
}

// The tip is a window of its own, placed on the screen, so that the window's edge never cuts it off; a window
// that reaches past the screen's edge still shows it whole.
QPoint CBorvoMainFrame::TipCorner(QSize size) const {
    // The tip keeps 40 pixels from the window's right edge: in a window 900 wide, a tip of 200
    // starts at 660.
    QPoint corner = mapToGlobal(QPoint(width() - size.width() - 40, 20));
    if (const QScreen* shown = screen()) {
        const QRect room = shown->availableGeometry();
        // The inner max keeps the upper bound from falling below the lower one, which clamp does
        // not allow, when the tip is wider than the screen. On a screen from 0 to 1919, a tip of
        // 200 can start at 1720 at most.
        corner.setX(std::clamp(corner.x(), room.left(), std::max(room.left(), room.right() + 1 - size.width())));
        corner.setY(std::clamp(corner.y(), room.top(), std::max(room.top(), room.bottom() + 1 - size.height())));
    }
    return corner;
}

void CBorvoMainFrame::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // The event comes for gaining the focus as well, hence the second test.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) tipSchedule_->Hide();
}

// Asks for the sentence and sorts the reply: 'R' carries a tree and gives Shown, 'n' gives
// Refused, and anything else, or no reply, gives Failed. Unsaved changes are not looked at, so
// callers that may leave a changed tree go through OfferToSave first.
CBorvoMainFrame::Loaded CBorvoMainFrame::Load(int id) {
    tipSchedule_->Hide();  // its word may be gone with the tree
    engine::Request query(encoding_);
    engine::commands::SentenceById(query, corpus_.corpusName, id);
    const QString queryText = encoding_.Decode(query.Bytes()).trimmed();
    const auto reply = Ask(query.Bytes(), kQueryWait, queryText);
    Loaded loaded = Loaded::Failed;
    if (reply && reply->starts_with('R')) {
        view_->ResetScroll();
        view_->Structure().Document().ClearHistory();
        // The size test guards substr, which throws for a start past the end, as with a reply of
        // the single byte 'R'.
        view_->LoadStructure(reply->size() > 2 ? std::string_view(*reply).substr(2) : std::string_view());
        view_->ResetScroll();  // the new tree's size moved the bars
        // Set only on success: when sentence 42 is refused, the id stays 41 and still names the
        // tree on screen.
        sentenceId_ = id;
        loaded = Loaded::Shown;
        qCInfo(lcSentence, "sentence %d shown", id);
    } else if (reply && reply->starts_with('n')) {
        loaded = Loaded::Refused;
    } else if (reply) {
        Prompt::Message(QMessageBox::Warning,
                        QStringLiteral("Unexpected reply:\nquery=[%1]\nreply=[%2]")
                            .arg(queryText, QString::fromLocal8Bit(reply->data(), qsizetype(reply->size()))),
                        QMessageBox::Ok | QMessageBox::Cancel, this);
    }
    UpdateUndoRedoButtons();
    ShowStatus();
    return loaded;
}

bool CBorvoMainFrame::SaveSentence() {
    vetrix::CStructure& structure = view_->Structure();
    // Crossing dependencies are the user's choice, asked before anything is sent; declining counts
    // as not saved.
    if (structure.CheckCrossing() &&
        Prompt::Message(QMessageBox::Question, QStringLiteral("Found dependency crossing(s).  Save anyway?"),
                        QMessageBox::Yes | QMessageBox::No, this) != QMessageBox::Yes) {
        return false;
    }
    engine::Request store(encoding_);
    engine::commands::StoreTree(store, structure.Document().WriteSentence());
    const auto reply = Ask(store.Bytes(), kQueryWait, QStringLiteral("v"));
    if (reply && reply->starts_with('y')) {
        // The stored tree is now the one to come back to: nothing is left to save, and no undo goes behind it.
        structure.Document().ResetHistory();
        UpdateUndoRedoButtons();
        return true;
    }
    // Reached by a refusal and by a missing reply alike. The history is left as it was, so the
    // changes still count as unsaved.
    QString text = QStringLiteral("Failed to update database.");
    if (reply && reply->size() > 2) text += QStringLiteral("\n\n") + Tail(encoding_, *reply);
    Prompt::Message(QMessageBox::Information, text, QMessageBox::Ok, this);
    return false;
}

// Answering No lets the caller go on and lose the changes. After Yes the result is that of the
// save, so a failed save keeps the user on the tree.
bool CBorvoMainFrame::OfferToSave() {
    if (!talk_ || !view_->Structure().Document().IsModified()) return true;
    const auto answer = Prompt::Message(QMessageBox::Question, QStringLiteral("Save changes before proceed?"),
                                        QMessageBox::Yes | QMessageBox::No, this);
    return answer != QMessageBox::Yes || SaveSentence();
}

void CBorvoMainFrame::Previous() {
    // Zero is the lowest id, so there is nowhere to go and no reason to ask about saving.
    if (sentenceId_ == 0) {
        Prompt::Message(QMessageBox::Information, kNoMore, QMessageBox::Ok, this);
        return;
    }
    if (OfferToSave()) Load(sentenceId_ - 1);
}

// The last id is not known here, so the engine's refusal marks the end of the corpus. A failed
// load does not, and so brings no such message.
void CBorvoMainFrame::Next() {
    if (!OfferToSave()) return;
    if (Load(sentenceId_ + 1) == Loaded::Refused)
        Prompt::Message(QMessageBox::Information, kNoMore, QMessageBox::Ok, this);
}

// The Close and Exit commands call close() and arrive here too, so they ask about unsaved changes
// just as the window's own close button does.
void CBorvoMainFrame::closeEvent(QCloseEvent* event) {
    if (!OfferToSave()) {
        event->ignore();
        return;
    }
    view_->Structure().Document().ClearHistory();
    event->accept();
}

void CBorvoMainFrame::UpdateUndoRedoButtons() {
    const auto& history = view_->Structure().Document().History();
    FindAction(this, kUndo)->setEnabled(history.CanUndo());
    FindAction(this, kRedo)->setEnabled(history.CanRedo());
}

// The choice goes into the shared settings as well as the view, and the constructor takes its
// starting mode from there.
void CBorvoMainFrame::SetDisplayMode(vetrix::TreeMode mode) {
    kwicoption::GetAppSettings().Set(kwicoption::setting::DispMode, vetrix::StoredTreeMode(mode));
    view_->SetDisplayMode(mode);
}

void CBorvoMainFrame::ShowStatus() {
    statusBar()->showMessage(
        QStringLiteral("Corpus=[%1], Sentence ID = %2\n").arg(corpus_.corpusName).arg(sentenceId_));
}

void CBorvoMainFrame::About() {
    Prompt::Message(QStringLiteral("バージョン情報 Borvo"), QMessageBox::Information,
                    QStringLiteral("Borvo Version 1.0"), QMessageBox::Ok, this);
}

}  // namespace borvo
