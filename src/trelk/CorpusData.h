#pragma once

#include <array>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "store/Records.h"
#include "store/Snapshot.h"
#include "trelk/MappedArray.h"
#include "trelk/MappedFile.h"
#include "trelk/PackedLexicon.h"
#include "trelk/PhraseLinks.h"
#include "trelk/ReceivedWords.h"
#include "trelk/SurfaceFinder.h"
#include "trelk/SurfaceText.h"
#include "trelk/WordPostings.h"

namespace trelk {

// A sentence as the searches read it. Its words, boundary words included, are `size` ids of CorpusData::Words()
// from `first` on, and its phrases `phraseCount` links from `firstPhrase` on, of CorpusData's packed phrases or, if
// `widePhrases`, of its phrases in full.
struct SentenceData {
    std::uint32_t source = 0;
    store::ByteCounts start;
    std::uint32_t first = 0;
    std::uint32_t size = 0;
    std::uint32_t firstPhrase = 0;
    std::uint32_t phraseCount : 31 = 0;
    std::uint32_t widePhrases : 1 = 0;
};

// A whole corpus in memory. Every word id of every sentence stands in one flat array, each sentence between its
// BOS and EOS, so that a search is a scan over one buffer: four bytes a word, plus the lexicon, and the indexes
// below, built when a search first needs them. Read from a corpus image (CorpusImage), the arrays and the indexes
// that the image holds are read in place from its mapping, shared with every engine that maps it, and copied only
// where a refresh changes them.
class CorpusData {
public:
    // Reads everything the snapshot shows.
    explicit CorpusData(store::Snapshot& snapshot);
    // What it holds points into itself.
    CorpusData(const CorpusData&) = delete;
    CorpusData& operator=(const CorpusData&) = delete;

    // Brings the data up to the snapshot, which must show the same load: only what changed is read again.
    void Refresh(store::Snapshot& snapshot);

    const store::CorpusInfo& Info() const { return info_; }
    // Each source's name, by its id.
    const PackedStrings& Sources() const { return sources_; }
    std::span<const SentenceData> Sentences() const { return sentences_.View(); }
    // At least one past the highest source id that a sentence has.
    std::uint32_t SourceEnd() const { return sourceEnd_; }
    // Every sentence's words, boundary words included, in corpus order.
    std::span<const store::WordId> Words() const { return words_.View(); }
    // A sentence's words without its boundary words.
    std::span<const store::WordId> InnerWords(const SentenceData& sentence) const {
        return {words_.data() + sentence.first + 1, sentence.size < 2 ? 0 : sentence.size - 2};
    }
    // The sentence whose words hold index `place` of Words(), looking from sentence `from` on.
    // Walking places in order, most steps stay in the sentence or move to the next one, and take no search.
    std::uint32_t SentenceOf(std::uint32_t place, std::uint32_t from = 0) const {
        for (std::uint32_t id = from; id < from + 2 && id < sentences_.size(); ++id) {
            if (sentences_[id].first <= place && place < sentences_[id].first + sentences_[id].size) return id;
        }
        return SearchSentence(place, from);
    }
    PhraseLinks Phrases(const SentenceData& sentence) const {
        if (sentence.widePhrases) return {widePhrases_.data() + sentence.firstPhrase, sentence.phraseCount};
        return {phrases_.data() + sentence.firstPhrase, sentence.phraseCount};
    }
    const PackedLexicon& Lexicon() const { return lexicon_; }
    const std::string& Label(std::uint32_t index) const { return labels_[index]; }
    // How often each word occurs, boundary words included.
    std::span<const std::uint32_t> Frequencies() const { return frequencies_.View(); }
    // The bytes of each word's surface in the encoding; 0 for the boundary words.
    std::span<const std::uint32_t> Lengths(store::Charset charset) const;
    // The lexicon as an engine in that encoding receives it back: the values that plain conditions compare with.
    const ReceivedWords& Received(store::Charset charset) const;
    // The bytes of each word's surface as received in that encoding, in UTF-8; 0 for the boundary words.
    std::span<const std::uint32_t> SurfaceLengths(store::Charset charset) const;
    // The running text of every sentence as received in that encoding, built when first asked for and again after
    // a sentence changed. Only the latest encoding's is kept.
    const SurfaceText& Text(store::Charset charset) const;
    // The surfaces as received in that encoding, to find strings in; it holds until the lexicon grows.
    SurfaceFinder Surfaces(store::Charset charset) const;
    // Where each word id stands in Words(), built when first asked for. The boundary words have none: where they
    // stand follows from the sentences.
    const WordPostings& Postings() const;
    // The ids, in order, of the words whose value of `attribute` is `value` as received in that encoding. The
    // index of one attribute and encoding is built when first asked for: the ids sorted by that value, four bytes
    // a word.
    std::span<const store::WordId> WithValue(store::Charset charset, std::size_t attribute,
                                             const std::string& value) const;
    // The ids, in order of their values, of the words whose value of `attribute` starts with `prefix`, from the same
    // index as WithValue().
    std::span<const store::WordId> WithPrefix(store::Charset charset, std::size_t attribute,
                                              const std::string& prefix) const;
    // For each word id, its place among the distinct words as received in that encoding, in the order of their
    // values: ids that come back the same share one. Built when first asked for, and brought up to date when the
    // lexicon grows.
    const std::vector<std::uint32_t>& ReceivedRanks(store::Charset charset) const;

    // In the compound reading (CompoundView), the ids from CompoundFirst() on are compounds, each standing for
    // Width() words of the plain reading; in the plain reading there are none.
    bool IsCompound(store::WordId id) const { return id >= compoundFirst_; }
    bool IsCompoundReading() const { return compoundFirst_ != std::numeric_limits<store::WordId>::max(); }
    std::uint32_t Width(store::WordId id) const { return IsCompound(id) ? widths_[id - compoundFirst_] : 1; }

private:
    friend class CompoundView;
    friend class CorpusImage;
    CorpusData() = default;

    std::uint32_t SearchSentence(std::uint32_t place, std::uint32_t from) const;
    void ReadWords(store::Snapshot& snapshot, store::WordId first);
    void Append(const store::Sentence& sentence, std::vector<store::WordId>& words, SentenceData& data);
    // Adds a sentence's phrases after those held, packed if they all fit.
    void AddPhrases(std::span<const PhraseLink> links, SentenceData& data);
    std::uint32_t InternLabel(const std::string& label);
    std::span<const store::WordId> ValueIndex(store::Charset charset, std::size_t attribute) const;
    // Whether the text in that encoding is the image's, which then becomes text_.
    bool TakeMappedText(store::Charset charset) const;
    void Count(std::span<const store::WordId> words, int sign);

    // The image that the arrays read in place, if any.
    std::shared_ptr<const MappedFile> image_;
    store::CorpusInfo info_;
    PackedStrings sources_;
    MappedArray<SentenceData> sentences_;
    std::uint32_t sourceEnd_ = 0;
    MappedArray<store::WordId> words_;
    // Every sentence's phrases in one array, in corpus order, packed: one allocation per sentence would cost half as
    // much again, and a phrase in full three times as much. The rare sentence whose phrases do not pack has them in
    // the second.
    MappedArray<std::uint32_t> phrases_;
    MappedArray<PhraseLink> widePhrases_;
    std::vector<PhraseLink> links_;  // a sentence's phrases while it is added
    PackedLexicon lexicon_;
    MappedArray<std::uint32_t> frequencies_;
    std::vector<std::string> labels_;
    std::unordered_map<std::string, std::uint32_t> labelIndexes_;
    std::array<MappedArray<std::uint32_t>, store::kCharsets.size()> lengths_;
    // Filled when first asked for, and extended when the lexicon grows.
    mutable std::array<ReceivedWords, store::kCharsets.size()> received_{
        ReceivedWords(lexicon_), ReceivedWords(lexicon_), ReceivedWords(lexicon_)};
    // The received surfaces run together, from which Text() copies and in which Surfaces() finds strings: only the
    // surfaces, where the packed lexicon holds every value. An image holds the UTF-8 one.
    struct SurfacePool {
        MappedArray<std::uint32_t> lengths;  // one per id
        MappedArray<char> bytes;
        MappedArray<std::uint32_t> starts;  // one per id, and the end
    };
    // Extended to the lexicon's size first.
    const SurfacePool& Pool(store::Charset charset) const;
    mutable std::array<SurfacePool, store::kCharsets.size()> surfacePools_;
    // About as large as the word ids: one byte a byte of text, and four a sentence.
    mutable std::unique_ptr<SurfaceText> text_;
    mutable store::Charset textCharset_ = store::Charset::Utf8;
    // The running text in UTF-8 that an image holds, read in place once its own checksum has passed: the rest of an
    // image is checked as it is mapped, this part only when a string search first needs it.
    struct MappedText {
        SurfaceText text;
        std::span<const std::byte> bytes;  // what the checksum covers
        std::uint64_t checksum = 0;
        bool checked = false;
    };
    mutable std::optional<MappedText> mappedText_;
    // Built when first asked for, and dropped when a sentence changes.
    mutable std::unique_ptr<WordPostings> postings_;
    // Brought up to date when the lexicon grows, which only adds words.
    mutable std::map<std::pair<store::Charset, std::size_t>, MappedArray<store::WordId>> valueIndexes_;
    struct RankedWords {
        std::vector<store::WordId> order;  // the ids sorted by their received words
        std::vector<std::uint32_t> ranks;
    };
    mutable std::map<store::Charset, RankedWords> receivedRanks_;
    store::WordId compoundFirst_ = std::numeric_limits<store::WordId>::max();
    std::vector<std::uint32_t> widths_;
};

}  // namespace trelk
