#pragma once

#include <string>
#include <vector>

#include "engine/link/DependencyDb.h"

namespace engine {
class Corpus;
class KwicItem;
}  // namespace engine

namespace zenko {

// The item as the tree shows it: without the empty words that a pivot shift adds at the ends of the sentence.
engine::KwicItem TreeItem(const engine::KwicItem& item);

// Gives the item's words, left, centre and right in order, the phrases, heads and labels of the rows, one row a
// word. False, with nothing changed, when the counts differ.
bool ApplyDependencies(engine::KwicItem& item, const std::vector<engine::DependencyRecord>& rows);

// Reads the rows of the item's sentence from the corpus's database and applies them; false when the database
// cannot be reached or the rows do not match.
bool ReadDependencies(engine::KwicItem& item, const engine::Corpus& corpus);

}  // namespace zenko
