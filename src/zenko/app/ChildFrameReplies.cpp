/*
 * Sorts each event of a batch by its type and passes it to the pane, view or bar of the frame that
 * shows it. The signal that the batch is applied goes out next, and the collected messages are
 * shown last. The target grid, its current column and the replace flag outlive a batch, so one
 * answer may be spread over several. CountInto has to come before the rows it is meant for.
 */
#include "zenko/app/ChildFrameReplies.h"

#include <QDockWidget>

#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/Positions.h"
#include "platform/ui/Prompt.h"
#include "widgets/CKwicContextBar.h"
#include "zenko/app/CChildFrame.h"
#include "zenko/app/CMainFrame.h"
#include "zenko/conditions/KwicSearchBar.h"
#include "zenko/search/CShellDlg2.h"
#include "zenko/tree/CZenkoBorvoView.h"
#include "zenko/worksheet/CZenkoDoc.h"
#include "zenko/worksheet/CZenkoView.h"

namespace zenko {

void ChildFrameReplies::Apply(ReplyBatch& batch) {
    QStringList messages;
    for (reply::Event& event : batch) Apply(event, messages);
    emit frame_.repliesApplied();
    for (const QString& message : messages) {
        platform::ui::Prompt::Message(QMessageBox::Warning, message, QMessageBox::Ok | QMessageBox::Cancel, &frame_);
    }
}

// The column starts again at 0, so a count over several corpora needs this call once, before its
// first answer, and not between answers.
void ChildFrameReplies::CountInto(CZenkoViewGrid* grid) {
    grid_ = grid;
    gridColumn_ = 0;
}

void ChildFrameReplies::Apply(reply::Event& event, QStringList& messages) {
    CShellDlg2& pane = *frame_.EnginePane();
    CZenkoView& view = *frame_.View();
    if (auto* size = std::get_if<reply::CorpusSize>(&event)) {
        frame_.ShowWordTotals(size->nc, size->nd);
        pane.SetCorpusSize(size->nc, size->nd);
    } else if (auto* count = std::get_if<reply::HitCount>(&event)) {
        frame_.QueryBar()->show();
        pane.SetHitCount(count->hits);
        view.SetItemCount(frame_.Document()->ItemCount() + static_cast<int>(count->records));
        frame_.ShowHitCount(count->hits, grid_ != nullptr);
    } else if (auto* items = std::get_if<reply::Items>(&event)) {
        // The exchange clears the flag as it reads it, so only the first items empty the view and
        // later ones are added to it.
        if (std::exchange(replaceItems_, false)) view.DeleteAll();
        // The size is taken before the next statement moves the items away.
        pane.AddRetrieved(std::ssize(items->items));
        view.AddItems(std::move(items->items));
        // If the last record was number 120, the search bar is given 121.
        frame_.SearchBar()->AutoIncrementFrom(items->lastRecordNumber + 1);
    } else if (auto* info = std::get_if<reply::Info>(&event)) {
        pane.AddRetrieved(1);
        frame_.SearchBar()->AppendInfoText(info->text);
    } else if (auto* context = std::get_if<reply::Context>(&event)) {
        if (frame_.MainFrame()) frame_.MainFrame()->ContextBar()->ShowContext(context->texts);
    } else if (auto* row = std::get_if<reply::WordCountRow>(&event)) {
        AddWordCountRow(*row);
    } else if (auto* end = std::get_if<reply::End>(&event)) {
        // An answer that brought no items leaves the flag set; clearing it here keeps a later
        // answer from emptying the view.
        if (end->kind == reply::AnswerKind::Sentences) replaceItems_ = false;
        if (end->kind == reply::AnswerKind::Export) frame_.EndExport();
        if (end->kind == reply::AnswerKind::TreeStore && !frame_.TreeStores().Taken(end->ticket))
            frame_.TreeView()->OnTreeStored(end->accepted);
        if (end->kind == reply::AnswerKind::Search || end->kind == reply::AnswerKind::WordCount) pane.NextCorpusRow();
        // Regroup gets the column just filled, and the next answer's rows go to the one after it.
        if (end->kind == reply::AnswerKind::WordCount && grid_) grid_->Regroup(gridColumn_++);
        frame_.Refresh();
        if (end->last) frame_.UpdateButtons();
        emit frame_.answerEnded();
    } else if (auto* structure = std::get_if<reply::WordStructure>(&event)) {
        frame_.RelayWordStructure(structure->line);
    } else if (auto* message = std::get_if<reply::Message>(&event)) {
        messages << message->text;
    }
}

// The row counts as retrieved even when there is no grid, or when the grid has been destroyed and
// the guarded pointer is null.
void ChildFrameReplies::AddWordCountRow(reply::WordCountRow& row) {
    CShellDlg2& pane = *frame_.EnginePane();
    pane.AddRetrieved(1);
    if (!grid_) return;
    GridRow gridRow(std::max(1, pane.GetCorpusCount()));
    gridRow.keys = row.values;
    // A column beyond the row's counts is not written, but the row is still added with its keys.
    if (platform::HoldsIndex(gridRow.counts, gridColumn_)) {
        gridRow.counts[platform::ToIndex(gridColumn_)] = static_cast<std::int32_t>(row.count);
    }
    grid_->AddRow(std::move(gridRow));
}

}  // namespace zenko
