/*
 * Passes each edit to the model and, if it succeeds, stores the resulting tree as a snapshot and
 * tells the listener. Undo and redo go the other way: the history moves its index and the snapshot
 * there is read back into the header and the model.
 */
#include "vetrix/tree/TreeDocument.h"

#include "platform/Positions.h"

namespace vetrix {

std::optional<engine::ListFormatException> TreeDocument::Load(std::string_view record) {
    std::optional<engine::ListFormatException> error = text_.ReadRecord(record, header_, model_);
    // Recorded even when an error is returned, so the history matches what the model now holds.
    PushHistory();
    return error;
}

bool TreeDocument::SetHead(int arrow, int target) {
    if (!model_.SetHead(arrow, target)) return false;
    PushHistory();
    return true;
}

bool TreeDocument::SplitPhrase(int phrase, int word) {
    if (!model_.SplitPhrase(phrase, word)) return false;
    PushHistory();
    return true;
}

bool TreeDocument::ConcatenatePhrases(int phrase) {
    if (!model_.ConcatenatePhrases(phrase)) return false;
    PushHistory();
    return true;
}

bool TreeDocument::ChooseLabel(int arrow, int index) {
    const std::optional<char> label = labels_.LabelChar(index, GetEncoding());
    // Checked here because SetLabel takes its index as valid.
    if (!label || arrow < 0 || arrow >= platform::IntSize(model_.Arrows())) return false;
    model_.SetLabel(arrow, *label, *label == '-' ? ' ' : *label);
    PushHistory();
    return true;
}

bool TreeDocument::Undo() {
    // StepBack lowers the index without a check of its own.
    if (!history_.CanUndo()) return false;
    Show(history_.StepBack());
    return true;
}

bool TreeDocument::Redo() {
    if (!history_.CanRedo()) return false;
    Show(history_.StepForward());
    return true;
}

void TreeDocument::ClearHistory() {
    history_.Clear();
    if (listener_) listener_();
}

void TreeDocument::ResetHistory() {
    history_.KeepCurrent();
    if (listener_) listener_();
}

void TreeDocument::PushHistory() {
    history_.Push(WriteSnapshot());
    if (listener_) listener_();
}

// A snapshot was written by this document, so it parses; the end position is not in it and stays.
void TreeDocument::Show(const std::string& snapshot) {
    // Read back without a push, which would drop the snapshots that a redo needs.
    text_.ReadSnapshot(snapshot, header_, model_);
    if (listener_) listener_();
}

}  // namespace vetrix
