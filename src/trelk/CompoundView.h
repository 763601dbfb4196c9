#pragma once

#include <vector>

#include "store/Records.h"
#include "trelk/CorpusData.h"
#include "trelk/Hit.h"

namespace trelk {

// The corpus as compound mode reads it: within a phrase, each run of words whose surfaces spell a compound's
// leaves, leftmost and longest first, is one word. Its morph is their surfaces run together, its other values are
// the compound's. It is a second CorpusData, so every search runs on it unchanged; the compounds take the ids after
// the plain lexicon's. It costs a copy of the word ids and of the lexicon, made only when a mode asks for it.
class CompoundView {
public:
    // `compounds` in the order of the lexicon file, which breaks ties between runs of one length.
    CompoundView(const CorpusData& plain, const std::vector<store::Compound>& compounds);

    const CorpusData& Data() const { return data_; }

private:
    struct Candidate {
        std::vector<std::string> leaves;  // surfaces, in UTF-8
        store::WordId id = 0;
    };

    void AddCompound(const store::Compound& compound);
    void IndexCandidates(const CorpusData& plain);
    void ReadSentence(const CorpusData& plain, const SentenceData& sentence, SentenceData& read);
    bool Spells(const CorpusData& plain, std::span<const store::WordId> words, std::span<const std::uint32_t> phrases,
                std::size_t at, const Candidate& candidate) const;

    CorpusData data_;
    std::vector<Candidate> candidates_;
    // For each plain word id, the candidates whose first leaf is its surface, longest first.
    std::vector<std::vector<std::uint32_t>> startingWith_;
};

// Where a hit found in one reading of a sentence lies in another reading of it: the words of `to` that overlap
// the hit's words in `from`.
Hit Reread(const CorpusData& from, const CorpusData& to, const Hit& hit);

}  // namespace trelk
