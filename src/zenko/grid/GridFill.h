#pragma once

#include <QString>
#include <QStringList>

#include <vector>

#include "engine/model/Corpus.h"

namespace zenko {

class CollocationCounter;
class CZenkoDocGrid;

// The layouts of the three kinds of grid. Each returns the columns to hide.
namespace grid_fill {

// Attributes, one count column per corpus, "All" and "Ratio"; the attributes the first corpus lacks are hidden.
std::vector<bool> SetUpWordCount(CZenkoDocGrid& document, const QStringList& corpusNames, const engine::Corpus* first);
// Attributes and the counter's columns; n-grams and sequences show one "pattern" column.
std::vector<bool> SetUpFromCounter(CZenkoDocGrid& document, const CollocationCounter& counter);
// A word count whose count columns are titled with the sources, followed by room for "All" and "Ratio".
void SetUpMerge(CZenkoDocGrid& document, const QStringList& sourceTitles);

}  // namespace grid_fill
}  // namespace zenko
