/*
 * Builds a second corpus from a plain one by putting a single word where a run of words spells a
 * compound. The constructor takes over what both readings share, appends the compounds to the
 * lexicon, indexes them by first leaf and then rereads the sentences in order of id; each step
 * needs the one before it. Frequencies come last, counted over the finished words. Reread carries
 * a hit between two readings by measuring both in words of the plain one.
 */
#include "trelk/CompoundView.h"

#include <algorithm>
#include <unordered_map>

#include "store/Charsets.h"

namespace trelk {
namespace {

using store::WordId;

void CollectLeaves(const store::Compound& node, std::vector<std::string>& leaves) {
    if (node.children.empty()) {
        leaves.push_back(node.word[store::kMorph]);
        return;
    }
    for (const store::Compound& child : node.children) CollectLeaves(child, leaves);
}

// Where each word of a sentence begins, counted in words of the plain reading, and last the sentence's end.
std::vector<std::uint32_t> PlainStarts(const CorpusData& data, const SentenceData& sentence) {
    // Widths of 1, 1, 3 and 1 give the starts 0, 1, 2, 5 and the end 6.
    std::vector<std::uint32_t> starts;
    starts.reserve(sentence.size + 1);
    std::uint32_t at = 0;
    for (std::uint32_t w = 0; w < sentence.size; ++w) {
        starts.push_back(at);
        at += data.Width(data.Words()[sentence.first + w]);
    }
    starts.push_back(at);
    return starts;
}

}  // namespace

CompoundView::CompoundView(const CorpusData& plain, const std::vector<store::Compound>& compounds) {
    data_.image_ = plain.image_;
    data_.info_ = plain.info_;
    data_.sources_ = plain.sources_;
    data_.sourceEnd_ = plain.sourceEnd_;
    data_.labels_ = plain.labels_;
    data_.labelIndexes_ = plain.labelIndexes_;
    data_.lexicon_ = plain.lexicon_;
    data_.lengths_ = plain.lengths_;
    // Ids from here on are compounds, and widths_ is indexed by the id less this one, so it has to
    // be set before the first AddCompound.
    data_.compoundFirst_ = static_cast<WordId>(plain.lexicon_.size());
    for (const store::Compound& compound : compounds) AddCompound(compound);
    IndexCandidates(plain);
    data_.words_.reserve(plain.words_.size());
    data_.phrases_.reserve(plain.phrases_.size());
    data_.widePhrases_.reserve(plain.widePhrases_.size());
    std::vector<SentenceData>& sentences = data_.sentences_.Own();
    sentences.resize(plain.sentences_.size());
    for (std::size_t id = 0; id < plain.sentences_.size(); ++id)
        ReadSentence(plain, plain.sentences_[id], sentences[id]);
    data_.frequencies_.Own().assign(data_.lexicon_.size(), 0);
    data_.Count(data_.words_.View(), 1);
}

// Compounds with the same values and the same number of leaves are one word.
void CompoundView::AddCompound(const store::Compound& compound) {
    std::vector<std::string> leaves;
    // A compound without children yields one leaf, its own surface, and so becomes a candidate one
    // word wide.
    CollectLeaves(compound, leaves);
    if (leaves.empty() || std::ranges::any_of(leaves, &std::string::empty)) return;
    store::Word word = compound.word;
    word[store::kMorph].clear();
    for (const std::string& leaf : leaves) word[store::kMorph] += leaf;
    WordId id = static_cast<WordId>(data_.lexicon_.size());
    for (WordId known = data_.compoundFirst_; known < data_.lexicon_.size(); ++known) {
        // The width belongs to the id, so equal values split into two leaves and into three need
        // two ids.
        if (data_.lexicon_[known] == ViewOf(word) && data_.widths_[known - data_.compoundFirst_] == leaves.size())
            id = known;
    }
    if (id == data_.lexicon_.size()) {
        data_.lexicon_.push_back(word);
        data_.widths_.push_back(static_cast<std::uint32_t>(leaves.size()));
        const store::ByteCounts lengths = store::EncodedLengths(word[store::kMorph]);
        for (const store::Charset charset : store::kCharsets)
            data_.lengths_[store::CharsetSlot(charset)].push_back(lengths[charset]);
    }
    // Pushed even when the word was known: "ab" + "c" and "a" + "bc" may share an id, yet each
    // split has to be recognised in a sentence.
    candidates_.push_back({std::move(leaves), id});
}

void CompoundView::IndexCandidates(const CorpusData& plain) {
    std::unordered_map<std::string, std::vector<std::uint32_t>> byFirstLeaf;
    for (std::uint32_t c = 0; c < candidates_.size(); ++c) byFirstLeaf[candidates_[c].leaves.front()].push_back(c);
    for (auto& [surface, list] : byFirstLeaf) {
        // Stable, so candidates of one length keep the order they were given in: leaf counts of 2,
        // 3 and 2 for candidates 0, 1 and 2 give the order 1, 0, 2.
        std::ranges::stable_sort(list, std::greater{}, [&](std::uint32_t c) { return candidates_[c].leaves.size(); });
    }
    startingWith_.resize(plain.lexicon_.size());
    // Boundary words are left with an empty list, so no compound starts at one.
    for (WordId id = store::kEos + 1; id < plain.lexicon_.size(); ++id) {
        const auto found = byFirstLeaf.find(std::string(plain.lexicon_.Value(id, store::kMorph)));
        if (found != byFirstLeaf.end()) startingWith_[id] = found->second;
    }
}

void CompoundView::ReadSentence(const CorpusData& plain, const SentenceData& sentence, SentenceData& read) {
    read.source = sentence.source;
    read.start = sentence.start;
    read.first = static_cast<std::uint32_t>(data_.words_.size());
    const std::span<const WordId> words{plain.words_.data() + sentence.first, sentence.size};
    // The phrase of each word from 1; words that no phrase covers, boundary words among them, are in none.
    std::vector<std::uint32_t> phrases(sentence.size, 0);
    std::size_t at = 1;
    const PhraseLinks plainPhrases = plain.Phrases(sentence);
    // The same phrases, counting the words of this reading.
    std::vector<PhraseLink> readPhrases(plainPhrases.size());
    // Phrases of 3 and 1 words in a sentence of 6, boundaries included, give 0, 1, 1, 1, 2, 0.
    // Head and label carry over because the phrases keep their number and order; the word counts
    // start again from 0.
    for (std::uint32_t p = 0; p < plainPhrases.size(); ++p) {
        const PhraseLink link = plainPhrases[p];
        readPhrases[p] = {0, link.head, link.label};
        for (std::uint32_t i = 0; i < link.wordCount && at + 1 < sentence.size; ++i) phrases[at++] = p + 1;
    }
    data_.words_.push_back(store::kBos);
    for (std::size_t w = 1; w + 1 < sentence.size;) {
        WordId taken = words[w];
        std::size_t width = 1;
        // The list runs from longest to shortest, so the first candidate that spells is the one to
        // take.
        for (const std::uint32_t c : startingWith_[words[w]]) {
            if (!Spells(plain, words, phrases, w, candidates_[c])) continue;
            taken = candidates_[c].id;
            width = candidates_[c].leaves.size();
            break;
        }
        // A compound counts as one word of its phrase. Spells keeps a run inside one phrase, so
        // the phrase of its first word speaks for all of it.
        if (phrases[w] > 0) ++readPhrases[phrases[w] - 1].wordCount;
        data_.words_.push_back(taken);
        w += width;
    }
    data_.words_.push_back(store::kEos);
    read.size = static_cast<std::uint32_t>(data_.words_.size() - read.first);
    data_.AddPhrases(readPhrases, read);
}

bool CompoundView::Spells(const CorpusData& plain, std::span<const WordId> words,
                          std::span<const std::uint32_t> phrases, std::size_t at, const Candidate& candidate) const {
    // The run has to end before the closing boundary word: in a sentence of 6, two leaves fit at 3
    // and three do not.
    if (at + candidate.leaves.size() >= words.size()) return false;
    for (std::size_t k = 0; k < candidate.leaves.size(); ++k) {
        // Words in no phrase all carry 0, so neighbours among them can still form a run.
        if (phrases[at + k] != phrases[at] || plain.lexicon_.Value(words[at + k], store::kMorph) != candidate.leaves[k])
            return false;
    }
    return true;
}

Hit Reread(const CorpusData& from, const CorpusData& to, const Hit& hit) {
    if (&from == &to) return hit;
    const std::vector<std::uint32_t> fromStarts = PlainStarts(from, from.Sentences()[hit.sentence]);
    const std::vector<std::uint32_t> toStarts = PlainStarts(to, to.Sentences()[hit.sentence]);
    // The starts have one entry more than the sentence has words, so a hit that ends with the
    // sentence finds its end too.
    const std::uint32_t begin = fromStarts[hit.begin];
    const std::uint32_t end = fromStarts[hit.end];
    // The last word of `to` that begins at or before the hit, to the first that begins at or after its end.
    const auto first = std::upper_bound(toStarts.begin(), toStarts.end() - 1, begin) - toStarts.begin() - 1;
    // With starts 0, 1, 4, 5 and the end 6 in `to`, a hit on plain word 2 has begin 2 and end 3
    // and becomes words 1 to 2, the whole compound around it. The last entry is left out of the
    // search, so an end of 6 gives 4, the number of words.
    const auto last = std::lower_bound(toStarts.begin(), toStarts.end() - 1, end) - toStarts.begin();
    return {hit.sentence, static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(last)};
}

}  // namespace trelk
