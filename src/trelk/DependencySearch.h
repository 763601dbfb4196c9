#pragma once

#include <cstdint>
#include <vector>

#include "trelk/DependencyQuery.h"
#include "trelk/Hit.h"
#include "trelk/RecordWord.h"
#include "trelk/ResultFilter.h"
#include "trelk/SearchScope.h"

namespace trelk {

// The dependency search: each query phrase takes a phrase of its own in one sentence, each box a word of its own
// in that phrase, under the separators, brackets and links. Every word that the centre box can take is a hit.
//
// The words of a phrase are fitted first, for each query phrase and sentence phrase apart, since separators and
// brackets never look past a phrase; the phrases are then fitted to the query's. Both are searches by trial, so
// they run under a budget of steps for each sentence, past which the query is refused: a blow-up of trials in one
// sentence, never the size of the corpus, refuses it.
class DependencySearch {
public:
    // Steps of trial for one sentence, a fraction of a second's worth.
    static constexpr std::uint64_t kStepBudget = 20'000'000;

    // Throws Refusal for a query that DependencyQuery::Check refuses.
    explicit DependencySearch(DependencyQuery query, std::uint64_t stepBudget = kStepBudget);

    // Throws Refusal when the query would take too long.
    void Run(const SearchScope& scope, ResultFilter& hits);
    // Numbers the phrases that one match of the hit takes, and flags the words that met a condition.
    void Mark(const Hit& hit, RecordSentence& sentence);

private:
    class SentenceFit;

    std::vector<std::uint64_t> WordBoxes(const CorpusData& data) const;
    const std::uint8_t* RareBox(const CorpusData& data) const;
    void AddHits(SentenceFit& fit, std::uint32_t id, std::size_t phrase, ResultFilter& hits);

    DependencyQuery query_;
    std::uint64_t stepBudget_;
    const CorpusData* data_ = nullptr;
    std::vector<std::uint64_t> wordBoxes_;   // by word id, which boxes the word meets; see WordBoxes()
    std::vector<std::uint32_t> phraseHits_;  // the centre words of one phrase, while they are found
};

}  // namespace trelk
