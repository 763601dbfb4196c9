#pragma once

namespace vetrix {

// One arrow of a tree: the phrase at `source` depends on the phrase at `target` (both numbered from 1), with a
// one-byte label; a blank is none.
struct Dependency {
    int source = 0;
    int target = 0;
    char label = ' ';

    bool operator==(const Dependency&) const = default;
};

}  // namespace vetrix
