#pragma once

#include <vector>

#include "engine/model/KwicProperty.h"

namespace quillo {

// One node of a word's structure: its word's seven values and its parts, in the order of the line.
struct WordNode {
    engine::KwicProperty word;
    std::vector<WordNode> children;
};

}  // namespace quillo
