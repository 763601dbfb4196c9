/*
 * Shows the dependency tree of the document's current record in a control made by a class factory,
 * and sends edited trees back to the corpus. Row changes, new rows and the pane's becoming visible
 * all lead to OnUpdate, which asks about unsaved edits before it replaces the tree. A save goes
 * out through store_, and its result is handled in OnTreeStored, which OnSaveTree calls itself
 * when it waits. shownRow_, stale_, corpus_ and sent_ describe the tree on show and must change
 * with it. Without the control, a label takes its place and the actions are disabled.
 */
#include "zenko/tree/CZenkoBorvoView.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QVBoxLayout>

#include "engine/link/EngineEncoding.h"
#include "engine/model/KwicItem.h"
#include "engine/text/StreamWriter.h"
#include "platform/ui/Prompt.h"
#include "widgets/CPropertyGuideBar.h"
#include "widgets/Command.h"
#include "widgets/Ids.h"
#include "zenko/conditions/CCorpusHolder.h"
#include "zenko/ids/CommandIds.h"
#include "zenko/ids/ControlIds.h"
#include "zenko/tree/TreeRecord.h"
#include "zenko/tree/VetrixLoader.h"
#include "zenko/worksheet/CZenkoDoc.h"

namespace zenko {
namespace {

using platform::ui::Prompt;

// The longest that a save made from the question may wait for its answer; after that it counts as
// not saved.
constexpr int kStoreTimeoutMs = 5000;

}  // namespace

CZenkoBorvoView::CZenkoBorvoView(CZenkoDoc* document, CCorpusHolder* corpora, widgets::CPropertyGuideBar* guideBar,
                                 Store store, AwaitStore await, QWidget* parent)
    : QWidget(parent),
      document_(document),
      corpora_(corpora),
      guideBar_(guideBar),
      store_(std::move(store)),
      await_(std::move(await)) {
    setObjectName(QStringLiteral("DependencyView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Stays empty when the factory is there but creates nothing; the label then falls back to its
    // general text.
    QString error;
    if (vetrix::IVetrixClassFactory* factory = VetrixLoader::Factory(&error)) {
        control_ = factory->CreateInstance(QLatin1String(vetrix::kVetrixControlClassId), this);
    }
    if (control_) {
        control_->Window()->setObjectName(widgets::IdName(ids::tree_view::kControlWindow));
        control_->SetEngineEncoding(QString::fromStdString(engine::EngineEncoding().Name()));
        control_->Advise(this);
        layout->addWidget(control_->Window());
    } else {
        auto* missing =
            new QLabel(error.isEmpty() ? QStringLiteral("The tree control could not be created.") : error, this);
        missing->setAlignment(Qt::AlignCenter);
        missing->setWordWrap(true);
        layout->addWidget(missing);
    }
    // Needs control_ to be settled, since it decides whether the actions are connected or
    // disabled.
    CreateActions();
    connect(document_, &CZenkoDoc::currentItemChanged, this, [this] { OnUpdate(); });
    // The rows are new: the tree shown is none of theirs, even where its row number comes again.
    connect(document_, &CZenkoDoc::rowsReset, this, [this] {
        stale_ = true;
        OnUpdate();
    });
}

// Takes back the Advise of the constructor. The control's window is a child that QWidget's
// destructor deletes later, and by then the control must not call a view that is gone.
CZenkoBorvoView::~CZenkoBorvoView() {
    if (control_) control_->Unadvise(this);
}

QAction* CZenkoBorvoView::Action(const QString& id) const {
    return widgets::FindAction(actions_, id);
}

void CZenkoBorvoView::CreateActions() {
    // The tree's commands, in the order of its menu; id 0 is a separator.
    const widgets::Command table[] = {
        {ids::kTreeUndo, "&Undo", "Undo the last edit of the tree"},
        {ids::kTreeRedo, "&Redo", "Redo the edit undone last"},
        {},
        {ids::kDiagonalMode, "&Diagonal Mode", "Show the tree as a staircase", {}, {}, {}, true},
        {ids::kHorizontalMode, "&Horizontal Mode", "Show the tree as arcs over a row", {}, {}, {}, true},
        {},
        {ids::kTreeZoomIn, "Zoom &In", "Zoom in"},
        {ids::kTreeZoomOut, "Zoom &Out", "Zoom out"},
        {ids::kTreeDefaultSize, "De&fault Size", "Show the tree at its default size"},
        {ids::kTreeAutofit, "&Autofit", "Fit the tree into the pane"},
        {},
        {ids::kSaveTree, "&Save Current Tree", "Store the tree in the corpus"},
        {},
        {ids::kSnapToClipboard, "Snap to &Clipboard", "Copy the picture of the tree"},
    };
    actions_ = widgets::MakeActions(table, this);
    // The actions exist even without a control, so that Action still finds them by id.
    if (!control_) {
        for (QAction* action : actions_) action->setEnabled(false);
        return;
    }
    // The lambdas keep this pointer by value, so control_ must not be replaced once they are
    // connected.
    vetrix::IVetrixControl* control = control_;
    // Undo, redo and the two modes change what UpdateActions shows and so call it at once. Zooming
    // changes none of that.
    connect(Action(ids::kTreeUndo), &QAction::triggered, this, [this, control] { control->Undo(), UpdateActions(); });
    connect(Action(ids::kTreeRedo), &QAction::triggered, this, [this, control] { control->Redo(), UpdateActions(); });
    connect(Action(ids::kDiagonalMode), &QAction::triggered, this,
            [this, control] { control->SetDisplayMode(1), UpdateActions(); });
    connect(Action(ids::kHorizontalMode), &QAction::triggered, this,
            [this, control] { control->SetDisplayMode(0), UpdateActions(); });
    connect(Action(ids::kTreeZoomIn), &QAction::triggered, this, [control] { control->MagUp(); });
    connect(Action(ids::kTreeZoomOut), &QAction::triggered, this, [control] { control->MagDown(); });
    connect(Action(ids::kTreeDefaultSize), &QAction::triggered, this, [control] { control->MagInitialize(); });
    connect(Action(ids::kTreeAutofit), &QAction::triggered, this, [control] { control->MagAutoFit(); });
    connect(Action(ids::kSaveTree), &QAction::triggered, this, [this] { OnSaveTree(); });
    connect(Action(ids::kSnapToClipboard), &QAction::triggered, this, [control] { control->SnapToClipboard(); });
    UpdateActions();
}

// Reads every state from the control instead of keeping its own. A click flips the mark of a
// checkable action by itself, so a click on the mode already on would uncheck it; setting both
// marks from DisplayMode puts that right.
void CZenkoBorvoView::UpdateActions() {
    if (!control_) return;
    Action(ids::kTreeUndo)->setEnabled(control_->CanUndo());
    Action(ids::kTreeRedo)->setEnabled(control_->CanRedo());
    Action(ids::kDiagonalMode)->setChecked(control_->DisplayMode() == 1);
    Action(ids::kHorizontalMode)->setChecked(control_->DisplayMode() == 0);
}

void CZenkoBorvoView::SetDependencyTypes(const engine::Corpus* corpus) {
    if (!corpus || !control_) return;
    QString labels;
    // Each label ends with a line feed, the last one too: the labels A and B give "A\nB\n".
    for (const QString& label : corpus->dependencyLabels) labels += label + QLatin1Char('\n');
    control_->SetDependencyTypes(labels);
}

// Catches up on the row changes that OnUpdate ignored while the pane was hidden.
void CZenkoBorvoView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    OnUpdate();
}

void CZenkoBorvoView::OnUpdate() {
    if (!isVisible() || !control_) return;
    const int row = document_->CurrentItem();
    // Also ends the way back after a Cancel: setting the item to shownRow_ again arrives here and
    // asks no second time.
    if (row == shownRow_ && !stale_) return;
    const engine::KwicItem* item = document_->GetItem(row);
    const engine::Corpus* corpus = item ? corpora_->FindCorpus(item->GetTargetName()) : nullptr;
    if (!OfferToSave()) {
        // The edited tree stays, and so the list goes back to its row once the move that asked is over; rows that
        // were replaced have none of its own.
        if (!stale_) QTimer::singleShot(0, this, [this] { document_->SetCurrentItem(shownRow_); });
        return;
    }
    if (!corpus) return ClearTree();
    // A copy, so that a later save goes to the corpus this tree came from, even when the list of
    // corpora has changed.
    corpus_ = *corpus;
    // The dependencies are read into an item of the view's own; the document's item stays as it
    // is.
    engine::KwicItem shown = TreeItem(*item);
    ReadDependencies(shown, *corpus);
    const engine::Encoding encoding = engine::EngineEncoding();
    std::string record;
    engine::StreamWriter writer(record, encoding);
    writer.SetQuote(true);
    shown.Write(writer);
    // Asked for anew with each tree, so that the control has the name of the encoding that this
    // record was written in.
    control_->SetEngineEncoding(QString::fromStdString(encoding.Name()));
    control_->SetRawData(encoding.Decode(record));
    shownRow_ = row;
    stale_ = false;
    // A save still awaiting its answer was for the tree before. With sent_ empty, OnTreeStored
    // ignores that answer and does not measure it against the new tree.
    sent_.reset();
    UpdateActions();
}

// True means that the tree may be replaced. An undo step counts as an unsaved edit, so a tree
// whose edits were all undone is not asked about. No gives the edits up; Yes lets go of the tree
// only if the save is confirmed.
bool CZenkoBorvoView::OfferToSave() {
    if (!control_ || !control_->CanUndo()) return true;
    const auto answer =
        Prompt::Message(QMessageBox::Warning, QStringLiteral("The tree has been modified.  Save it now?"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    if (answer == QMessageBox::Cancel) return false;
    // A save that is refused or not answered keeps the edited tree.
    return answer != QMessageBox::Yes || OnSaveTree(true);
}

// Without an item, or with one whose corpus is no longer listed, the pane shows no tree rather than another
// sentence's.
void CZenkoBorvoView::ClearTree() {
    control_->SetRawData(QStringLiteral("(0 \"\" 0 ()()())"));
    corpus_.reset();
    sent_.reset();
    // No valid row equals -1, so the next OnUpdate looks for the corpus again, and the tree
    // appears once it is listed.
    shownRow_ = -1;
    stale_ = false;
    UpdateActions();
}

// Returns true only for a save that was waited for, accepted and not followed by further edits.
// The menu's save does not wait, so it returns false even when the tree was sent; its result comes
// later through OnTreeStored.
bool CZenkoBorvoView::OnSaveTree(bool wait) {
    if (!control_) return false;
    short crossing = 0;
    control_->CheckCrossDep(&crossing);
    if (crossing) {
        const auto answer =
            Prompt::Message(QMessageBox::Warning, QStringLiteral("Found dependency crossing(s).  Save anyway?"),
                            QMessageBox::Yes | QMessageBox::No, this);
        if (answer != QMessageBox::Yes) return false;
    }
    // Warns but goes on: store_ gets a null corpus and its return value decides.
    if (!corpus_) Prompt::Warning(QStringLiteral("Warning: Corpus name not found."), this);
    const QString tree = control_->RawData();
    if (!store_ || !store_(corpus_ ? &*corpus_ : nullptr, engine::EngineEncoding().Encode(tree))) return false;
    // Kept as the text that was sent, for OnTreeStored to compare with the tree as it is when the
    // answer comes.
    sent_ = tree;
    if (!wait || !await_) return false;
    const std::optional<bool> accepted = await_(kStoreTimeoutMs);
    // No answer in time. sent_ stays set, so a late one can still be handled by OnTreeStored.
    if (!accepted) return false;
    OnTreeStored(*accepted);
    // If the tree was edited during the wait, OnTreeStored kept its history, and the undo step
    // left over holds the tree in the pane.
    return *accepted && !control_->CanUndo();
}

// Edits made after the tree was sent are not what was stored, and keep counting as edits.
void CZenkoBorvoView::OnTreeStored(bool accepted) {
    if (!sent_ || !control_) return;
    const bool same = control_->RawData() == *sent_;
    sent_.reset();
    // The history goes only when the stored text is the one on show. After a refusal it stays, so
    // the tree still counts as edited and can be saved again.
    if (accepted && same) control_->ResetHistory();
    UpdateActions();
    emit treeSaved(accepted);
}

// The control passes the word as text, which is parsed here for the guide bar; without a bar there
// is nothing to do.
void CZenkoBorvoView::OnWordHover(const QString& props) {
    if (!guideBar_) return;
    engine::KwicProperty word;
    word.FromText(props);
    guideBar_->ShowWord(word, false);
}

void CZenkoBorvoView::OnHistoryChanged() {
    UpdateActions();
}

void CZenkoBorvoView::OnContextMenu(int x, int y) {
    UpdateActions();
    QMenu menu(this);
    menu.setObjectName(widgets::IdName(ids::tree_view::kContextMenu));
    for (int i = 0; i < actions_.size(); ++i) {
        menu.addAction(actions_[i]);
        // The frame's moves between sentences stand before the save.
        if (actions_[i]->objectName() == widgets::IdName(ids::kTreeAutofit)) {
            menu.addSeparator();
            for (int id : {ids::kPreviousSentence, ids::kNextSentence}) {
                // These actions belong to the window and are found by object name; one that it
                // lacks is left out. With both, the menu reads Autofit, a separator, the two
                // moves, and then the rest of the table.
                if (QAction* move = window()->findChild<QAction*>(widgets::IdName(id))) menu.addAction(move);
            }
        }
    }
    // exec takes screen coordinates, so x and y must come as such. It returns once the menu is
    // closed, which lets the menu live on the stack.
    menu.exec(QPoint(x, y));
}

}  // namespace zenko
