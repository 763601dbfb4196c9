#pragma once

#include <string>
#include <vector>

#include "platform/Positions.h"

namespace vetrix {

// The undo memory of one tree: whole snapshot texts, oldest first, and the index of the one shown (-1 when
// empty). Each tree owns one, so two windows never undo into each other's sentence. A snapshot holds a sentence;
// there is no bound on their number.
class StructureHistory {
public:
    // Drops the redo tail and appends; the new snapshot is the one shown.
    void Push(std::string snapshot);
    // Callers check CanUndo and CanRedo first.
    const std::string& StepBack();
    const std::string& StepForward();
    void Clear();
    // Keeps only the snapshot shown, as the one loaded; afterwards nothing can be undone or redone. Used after a
    // save, so that an undo never shows a tree older than the one stored.
    void KeepCurrent();

    bool CanUndo() const { return index_ > 0; }
    bool CanRedo() const { return index_ + 1 < Count(); }
    // Above 0: edited since the load or since the last KeepCurrent.
    int Index() const { return index_; }
    int Count() const { return platform::IntSize(snapshots_); }
    const std::string& Current() const { return snapshots_.at(Shown()); }

private:
    std::size_t Shown() const { return platform::ToIndex(index_); }

    std::vector<std::string> snapshots_;
    int index_ = -1;
};

}  // namespace vetrix
