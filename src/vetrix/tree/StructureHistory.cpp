/*
 * Keeps the snapshots in a vector and moves an index over them, so stepping back leaves the later
 * ones in place for a redo until the next push.
 */
#include "vetrix/tree/StructureHistory.h"

#include <utility>

namespace vetrix {

void StructureHistory::Push(std::string snapshot) {
    // With four snapshots and index 1, the last two go and the new one gets index 2.
    snapshots_.erase(snapshots_.begin() + (index_ + 1), snapshots_.end());
    snapshots_.push_back(std::move(snapshot));
    index_ = Count() - 1;
}

const std::string& StructureHistory::StepBack() {
    --index_;
    return snapshots_.at(Shown());
}

const std::string& StructureHistory::StepForward() {
    ++index_;
    return snapshots_.at(Shown());
}

void StructureHistory::Clear() {
    snapshots_.clear();
    index_ = -1;
}

void StructureHistory::KeepCurrent() {
    if (index_ < 0) return;
    // Moved out first, as clear() would destroy it.
    std::string shown = std::move(snapshots_[Shown()]);
    snapshots_.clear();
    snapshots_.push_back(std::move(shown));
    index_ = 0;
}

}  // namespace vetrix
