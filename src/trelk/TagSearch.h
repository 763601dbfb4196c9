#pragma once

#include <span>
#include <vector>

#include "trelk/Hit.h"
#include "trelk/RecordWord.h"
#include "trelk/ResultFilter.h"
#include "trelk/SearchScope.h"
#include "trelk/WordCondition.h"

namespace trelk {

// The tag search: columns of word conditions, each with a range of distances from the centre word. A centre is a
// hit when every column can be given a word of its own within its range in the same sentence.
class TagSearch {
public:
    // Items with the same range form one column, in the order of first appearance. Throws Refusal for a range whose
    // start lies past its end, or a pattern that does not compile.
    explicit TagSearch(const std::vector<ConditionItem>& items);

    void Run(const SearchScope& scope, ResultFilter& hits);
    // How often each word id is a hit, for a search without columns, whose hits are every word but the boundary
    // words: one pass over the corpus, without listing them. Empty for any other search.
    std::vector<std::uint64_t> CountEveryWord(const SearchScope& scope) const;
    // Flags the words of a hit's sentence that met a condition in one of the hit's matches.
    void Mark(const Hit& hit, RecordSentence& sentence) const;

private:
    struct Column {
        std::int64_t from = 0;
        std::int64_t to = 0;
        WordCondition condition;
        std::vector<std::uint8_t> meets;
    };
    class Matching;

    void SentenceHits(const SearchScope& scope, std::uint32_t id, std::span<const std::uint32_t> places,
                      Matching& matching, std::vector<std::uint32_t>& around, ResultFilter& hits) const;
    // Whether every column has a single distance, and the centres are the hits.
    bool AllFixed() const;
    // Whether the centres are the hits and no two columns' ranges share a distance.
    bool RangesApart() const;
    bool PlacesAreHits() const;
    std::vector<std::uint32_t> CentresInReach(std::span<const store::WordId> words,
                                              std::span<const std::uint32_t> places) const;
    void AddPlaces(const SearchScope& scope, std::span<const std::uint32_t> places, std::int64_t shift,
                   ResultFilter& hits) const;
    std::size_t CheapestAnchor(const SearchScope& scope) const;
    std::span<const std::uint32_t> Candidates(const SearchScope& scope, std::vector<std::uint32_t>& storage) const;
    void DropMisfits(const Column& anchor, std::span<const store::WordId> words,
                     std::vector<std::uint32_t>& places) const;

    std::vector<Column> columns_;
    // The column whose words are the hits, or -1 when the hits are the centres themselves.
    int shown_ = -1;
    bool rangesApart_ = false;
    // The column whose words give the centres to try, chosen by Run once the columns' words are known.
    std::size_t anchor_ = 0;
    const CorpusData* data_ = nullptr;
};

}  // namespace trelk
