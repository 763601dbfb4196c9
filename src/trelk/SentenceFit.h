#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "trelk/CorpusData.h"
#include "trelk/DependencyQuery.h"
#include "trelk/DependencySearch.h"
#include "trelk/PhraseLink.h"
#include "trelk/PhraseLinks.h"

namespace trelk {

// One sentence at a time: where its phrases lie, and the trials that fit the query to them. Its buffers serve
// every sentence of a search, so that a sentence costs no allocation.
class DependencySearch::SentenceFit {
public:
    // The bit of the box that is the query's `index`-th, counting every line's boxes in order; none past the 64th.
    static std::uint64_t BoxBit(unsigned index) { return index < 64 ? std::uint64_t{1} << index : 0; }

    // `wordBoxes` holds, for each word id, which boxes the word meets, as WordBoxes() gives them.
    SentenceFit(const DependencyQuery& query, const CorpusData& data, const std::vector<std::uint64_t>& wordBoxes,
                std::uint64_t budget);

    // Takes the next sentence to fit, with a budget of its own. Returns whether each box has a phrase that holds a
    // word meeting it, without which the sentence cannot match; one look at each word settles most sentences.
    bool Reset(const SentenceData& sentence);

    // Whether query phrase `line` can take sentence phrase `phrase`, found out when first asked: a link from a
    // chosen phrase leaves most pairs of the other lines unasked.
    bool Fits(std::size_t line, std::size_t phrase);

    // The phrases that the centre's line may take, judged from which boxes each phrase and the heads that its links
    // ask for hold words for, in a run without branches, which the processor would mispredict: most phrases are
    // settled here, and when Settled() all are.
    const std::vector<std::uint32_t>& Centres();
    // Whether a phrase that Centres() gives is a match, with no trial: two lines of one box each, the centre's
    // linked to the other, in any order.
    bool Settled() const { return settled_; }

    std::size_t PhraseCount() const { return phrases_.size(); }
    const store::WordId* Words() const { return words_; }  // of the sentence, BOS first
    // Whether query phrase `line` takes a word of a phrase that it fits as soon as the word meets its one box.
    bool OneWord(std::size_t line) const { return oneWord_[line] != 0; }
    std::pair<std::uint32_t, std::uint32_t> PhraseWords(std::size_t phrase) const { return phrases_[phrase]; }

    // Gives each box of query phrase `line` a word of sentence phrase `phrase`, the box `fixedBox` (if any) the
    // word `fixedAt`. The words, by box, are left in `taken`.
    bool FitWords(std::size_t line, std::size_t phrase, std::int64_t fixedBox, std::uint32_t fixedAt);
    const std::vector<std::uint32_t>& Taken() const { return taken_; }

    // Gives each query phrase a sentence phrase of its own that it fits, the centre's being `centre`. The
    // phrases, by line, are left in `chosen`.
    bool FitPhrases(std::size_t centre);
    const std::vector<std::size_t>& Chosen() const { return chosen_; }

private:
    // Declared inline, as they stood in the class body, so that the trials, which call them for each word and phrase
    // tried, keep them inlined; SentenceFit.cpp, their only caller, defines them.

    // Where the phrases of a sentence of `size` words lie, and their heads and labels. Marks in `opens_` where
    // each begins, for MeetBoxes(). A sentence costs no allocation once the buffers have grown, and no call to clear.
    inline void LayPhrases(const PhraseLinks& links, std::uint32_t size);

    // Which boxes the words of each phrase meet, and returns which boxes any of them meets. One run over the words
    // rather than one for each phrase, whose varied lengths the processor would mispredict: the phrases opened so
    // far name the phrase of a word, an empty phrase being opened where the next one opens.
    inline std::uint64_t MeetBoxes();

    inline void Step();

    // A phrase of one box, which has no order or group to try, takes the first word that it can: one look a word.
    inline bool FitOneBox(const DependencyQuery::Phrase& line, std::pair<std::uint32_t, std::uint32_t> words,
                          std::int64_t fixedBox, std::uint32_t fixedAt);

    inline bool NextWord(const DependencyQuery::Phrase& line, std::pair<std::uint32_t, std::uint32_t> words,
                         std::size_t box, std::int64_t fixedBox, std::uint32_t fixedAt);

    // The groups that end with `box` stand on words next to each other.
    inline bool GroupsHold(const DependencyQuery::Phrase& line, std::size_t box) const;

    inline bool NextPhrase(std::size_t centre);

    // The phrases that `line` may take: the centre's line takes the centre, and a link from a chosen phrase to it
    // leaves only that phrase's head, which spares a query of linked phrases a look at every phrase of the sentence
    // for each choice before it.
    inline std::pair<std::size_t, std::size_t> Candidates(std::size_t line, std::size_t centre) const;

    // Each link whose two phrases are chosen: the first depends on the second, with a label of that initial.
    inline bool LinksHold() const;

    // An empty label's first character is its terminating zero, which no link asks for.
    inline bool LabelHolds(const DependencyQuery::Link& link, const PhraseLink& dependent) const;

    // Whether each link from query phrase `line` may hold when it takes `phrase`: the phrase has a head, with the
    // label, that holds words for the boxes of the link's head. A phrase that fails is settled without a trial.
    inline bool HeadsMayFit(std::size_t line, std::size_t phrase) const;

    const DependencyQuery& query_;
    const CorpusData& data_;
    const std::vector<std::uint64_t>& wordBoxes_;
    const std::uint64_t budget_;
    std::uint64_t steps_ = 0;

    const store::WordId* words_ = nullptr;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> phrases_;  // words from, to (excluded), BOS as 0
    std::vector<PhraseLink> links_;  // the heads and labels of the phrases, unpacked once
    // Which boxes the words of each phrase meet, and which boxes are each line's and the query's.
    std::vector<std::uint64_t> phraseBoxes_;
    std::vector<std::uint32_t> opens_;  // by word, how many phrases open there; zero between sentences
    std::vector<std::uint64_t> lineBoxes_;
    std::uint64_t allBoxes_ = 0;
    std::vector<std::vector<std::size_t>> linksFrom_;  // by line, the links whose dependent it is
    std::vector<std::uint8_t> oneWord_;  // by line: a phrase fits as soon as a word of it meets the line's one box
    bool settled_ = false;
    std::vector<std::uint32_t> centres_;  // what Centres() last gave
    bool trials_ = false;  // whether a line needs more than one look at a phrase's words, kept in `fits_`
    std::vector<std::uint32_t> taken_;
    std::vector<std::size_t> chosen_;
    static constexpr std::uint8_t kUnknown = 2;
    // For each query phrase and sentence phrase, whether they fit, or kUnknown.
    std::vector<std::uint8_t> fits_;
};

}  // namespace trelk
