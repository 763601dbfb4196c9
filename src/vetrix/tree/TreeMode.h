#pragma once

namespace vetrix {

// How a tree is drawn: its phrases in one row with arcs above them, or down a staircase with arrows at the side.
enum class TreeMode { Horizontal, Diagonal };

// The mode that a stored "DispMode" number means: 1 is the staircase, any other number the row.
constexpr TreeMode TreeModeOf(int stored) {
    return stored == 1 ? TreeMode::Diagonal : TreeMode::Horizontal;
}

constexpr int StoredTreeMode(TreeMode mode) {
    return mode == TreeMode::Diagonal ? 1 : 0;
}

}  // namespace vetrix
