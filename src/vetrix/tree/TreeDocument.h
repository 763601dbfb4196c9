#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "vetrix/tree/LabelList.h"
#include "vetrix/tree/StructureHistory.h"
#include "vetrix/tree/StructureModel.h"
#include "vetrix/tree/TreeText.h"

namespace vetrix {

// One tree being edited: its model, its origin, its labels and its own history. Every edit records a snapshot;
// undo and redo read one back. Knows no window: the tree window paints it and turns the mouse into these calls.
class TreeDocument {
public:
    explicit TreeDocument(engine::Encoding encoding) : text_(std::move(encoding)) {}

    // Replaces the tree with the record's and records its first snapshot; the history is not emptied first.
    std::optional<engine::ListFormatException> Load(std::string_view record);
    // The tree text of the store command.
    std::string WriteSentence() const { return text_.WriteTree(header_, model_); }
    std::string WriteSnapshot() const { return text_.WriteSnapshot(header_, model_); }

    // Each edit returns whether the tree changed; only a change is recorded.
    bool SetHead(int arrow, int target);
    bool SplitPhrase(int phrase, int word);
    bool ConcatenatePhrases(int phrase);
    // Gives the arrow the label at `index` of the list; the label "-" leaves the words without one.
    bool ChooseLabel(int arrow, int index);

    bool Undo();
    bool Redo();
    void ClearHistory();
    // Keeps the snapshot shown as the only one.
    void ResetHistory();
    const StructureHistory& History() const { return history_; }
    bool IsModified() const { return history_.Index() > 0; }

    // Called after every change of the history.
    void SetHistoryListener(std::function<void()> listener) { listener_ = std::move(listener); }

    const StructureModel& Model() const { return model_; }
    const TreeHeader& Header() const { return header_; }
    LabelList& Labels() { return labels_; }
    const LabelList& Labels() const { return labels_; }
    const engine::Encoding& GetEncoding() const { return text_.GetEncoding(); }
    // A new encoding applies from the next load.
    void SetEncoding(engine::Encoding encoding) { text_ = TreeText(std::move(encoding)); }

private:
    void PushHistory();
    void Show(const std::string& snapshot);

    TreeText text_;
    TreeHeader header_;
    StructureModel model_;
    StructureHistory history_;
    LabelList labels_;
    std::function<void()> listener_;
};

}  // namespace vetrix
