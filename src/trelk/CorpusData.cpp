/*
 * Holds a corpus in flat arrays and keeps them in step with a store's snapshots. The word ids of
 * all sentences lie end to end, each sentence between two boundary words, and a SentenceData says
 * where its words and phrases begin. Loading reads the lexicon before the sentences; Refresh
 * appends new words and lays the sentences out again when one has changed. The rest is worked out
 * on demand and kept: what depends on the lexicon catches up by comparing sizes, while text and
 * postings depend on the sentences and are dropped by Refresh. Const methods therefore write to
 * these stores.
 */
#include "trelk/CorpusData.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <numeric>
#include <utility>

#include "store/Charsets.h"
#include "store/Error.h"
#include "trelk/ImageChecksum.h"

namespace trelk {

using store::Charset;
using store::WordId;

namespace {

std::string MissingSentence(std::size_t id) {
    return "The corpus has no sentence " + std::to_string(id) + " of those it counts";
}

// Sorts the ids from ids.size() up to `size` and merges them into the ids before them, which are sorted: the same
// order as a stable sort of all of them, since the merge puts the earlier ids first among equals.
template <typename Less>
void AddSorted(std::vector<WordId>& ids, std::size_t size, Less less) {
    // Known ids are not compared afresh with one another, so their values must not have changed.
    // With ids 1, 0 and a size of 4, only 2 and 3 are sorted before the merge.
    const auto known = static_cast<std::ptrdiff_t>(ids.size());
    if (ids.size() >= size) return;
    ids.resize(size);
    std::iota(ids.begin() + known, ids.end(), static_cast<WordId>(known));
    std::stable_sort(ids.begin() + known, ids.end(), less);
    std::inplace_merge(ids.begin(), ids.begin() + known, ids.end(), less);
}

// The labels that InternLabel compares before it looks in its map.
constexpr std::uint32_t kLabelsCompared = 8;

}  // namespace

CorpusData::CorpusData(store::Snapshot& snapshot) : info_(snapshot.Info()) {
    for (const store::Source& source : snapshot.Sources()) sources_.push_back(source.name);
    // Interned before any sentence is read, so the empty label has index 0.
    InternLabel("");
    lexicon_.reserve(info_.lexiconSize);
    frequencies_.reserve(info_.lexiconSize);
    for (auto& lengths : lengths_) lengths.reserve(info_.lexiconSize);
    ReadWords(snapshot, 0);
    std::vector<SentenceData>& sentences = sentences_.Own();
    std::vector<WordId>& words = words_.Own();
    sentences.reserve(info_.sentenceCount);
    // Two boundary words are added to each sentence: 200 words in 10 sentences need 220 places.
    words.reserve(std::size_t{info_.wordCount} + 2 * std::size_t{info_.sentenceCount});
    // The searches rely on every id from 0 standing for a sentence, in the order of their words: a gap, which no
    // load or edit leaves, is refused rather than read as an empty sentence out of place.
    snapshot.ForEachSentence([&](const store::Sentence& sentence) {
        // Ids 0, 1, 3 stop at 3 with an error that names 2.
        if (sentence.id != sentences.size()) throw store::Error(MissingSentence(sentences.size()));
        Append(sentence, words, sentences.emplace_back());
    });
    // Sentences missing at the end leave no gap for the check above to meet, so the total is
    // compared as well.
    if (sentences.size() != info_.sentenceCount) throw store::Error(MissingSentence(sentences.size()));
    phrases_.Own().shrink_to_fit();
    widePhrases_.Own().shrink_to_fit();
    Count(words_.View(), 1);
}

void CorpusData::Refresh(store::Snapshot& snapshot) {
    // Either difference is enough to go on: a lexicon that has grown under the same revision still
    // has to be read.
    if (snapshot.Info().revision == info_.revision && snapshot.Info().lexiconSize == info_.lexiconSize) return;
    // New words come first, since counting a changed sentence needs a frequency slot for each of
    // its ids.
    ReadWords(snapshot, static_cast<WordId>(lexicon_.size()));
    std::map<std::uint32_t, store::Sentence> changed;
    // info_ still holds the old revision here, which is why it is replaced only after this pass.
    snapshot.ForEachSentenceChangedSince(info_.revision, [&](const store::Sentence& sentence) {
        if (sentence.id < sentences_.size()) changed.emplace(sentence.id, sentence);
    });
    info_ = snapshot.Info();
    if (changed.empty()) return;
    // A changed sentence may have another number of words, so the flat array is laid out again, and the arrays
    // read from an image become the engine's own.
    std::vector<WordId> words;
    words.reserve(words_.size());
    // AddPhrases appends to the members and takes its offsets from their size, so the old arrays
    // are moved aside and the members start empty. The words go the other way: words_ stays in
    // place to be read until the new array is complete.
    const MappedArray<std::uint32_t> oldPhrases = std::exchange(phrases_, {});
    const MappedArray<PhraseLink> oldWidePhrases = std::exchange(widePhrases_, {});
    std::vector<std::uint32_t>& phrases = phrases_.Own();
    std::vector<PhraseLink>& widePhrases = widePhrases_.Own();
    phrases.reserve(oldPhrases.size());
    std::vector<SentenceData>& sentences = sentences_.Own();
    for (std::uint32_t id = 0; id < sentences.size(); ++id) {
        SentenceData& sentence = sentences[id];
        const auto found = changed.find(id);
        if (found == changed.end()) {
            // Taken before sentence.first is overwritten, as it points into the old array. The
            // same goes for `from` below.
            const auto begin = words_.begin() + sentence.first;
            sentence.first = static_cast<std::uint32_t>(words.size());
            words.insert(words.end(), begin, begin + sentence.size);
            const std::uint32_t from = sentence.firstPhrase;
            if (sentence.widePhrases) {
                sentence.firstPhrase = static_cast<std::uint32_t>(widePhrases.size());
                widePhrases.insert(widePhrases.end(), oldWidePhrases.begin() + from,
                                   oldWidePhrases.begin() + from + sentence.phraseCount);
            } else {
                sentence.firstPhrase = static_cast<std::uint32_t>(phrases.size());
                phrases.insert(phrases.end(), oldPhrases.begin() + from,
                               oldPhrases.begin() + from + sentence.phraseCount);
            }
        } else {
            // The order matters: until Append runs, first and size describe the old words in
            // words_; afterwards they describe the new ones in `words`.
            Count({words_.data() + sentence.first, sentence.size}, -1);
            Append(found->second, words, sentence);
            Count({words.data() + sentence.first, sentence.size}, 1);
        }
    }
    words_ = std::move(words);
    // These were made from the old sentences. Stores that depend on the lexicon alone stay and
    // grow at their next use.
    postings_.reset();
    text_.reset();
    mappedText_.reset();
}

// Gallops from `from`: the places of a frequent word skip a few sentences, those of a rare one many.
std::uint32_t CorpusData::SearchSentence(std::uint32_t place, std::uint32_t from) const {
    // The sentence `from` must begin at or before `place`, and the loop keeps that true of `low`.
    // From 0 it probes 2, 6 and 14; if 14 begins too late, the binary search covers 6 to 13.
    std::size_t low = from;
    std::size_t step = 2;
    while (low + step < sentences_.size() && sentences_[low + step].first <= place) {
        low += step;
        step *= 2;
    }
    const auto high = sentences_.begin() + static_cast<std::ptrdiff_t>(std::min(low + step, sentences_.size()));
    const auto next =
        std::upper_bound(sentences_.begin() + static_cast<std::ptrdiff_t>(low), high, place,
                         [](std::uint32_t at, const SentenceData& sentence) { return at < sentence.first; });
    return static_cast<std::uint32_t>(next - sentences_.begin() - 1);
}

std::span<const std::uint32_t> CorpusData::Lengths(Charset charset) const {
    return lengths_[store::CharsetSlot(charset)].View();
}

const ReceivedWords& CorpusData::Received(Charset charset) const {
    ReceivedWords& received = received_[store::CharsetSlot(charset)];
    if (charset == Charset::Utf8) return received;
    // Starts at the first word not covered yet, so after a Refresh only the added words are
    // converted.
    while (received.Covered() < lexicon_.size()) {
        const store::Word stored = lexicon_.Word(received.Covered());
        store::Word word = stored;
        for (std::string& value : word) {
            // Values made of ASCII bytes alone skip the conversion.
            if (std::ranges::any_of(value, [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
                value = store::AsReceived(value, charset);
        }
        if (word == stored) {
            received.AddSame();
        } else {
            received.AddChanged(word);
        }
    }
    return received;
}

const CorpusData::SurfacePool& CorpusData::Pool(Charset charset) const {
    SurfacePool& pool = surfacePools_[store::CharsetSlot(charset)];
    const auto& received = Received(charset);
    if (pool.lengths.size() == received.size()) return pool;
    std::vector<std::uint32_t>& lengths = pool.lengths.Own();
    std::vector<char>& bytes = pool.bytes.Own();
    std::vector<std::uint32_t>& starts = pool.starts.Own();
    // One entry more than there are words: the surface of an id lies from starts[id] to starts[id
    // + 1].
    if (starts.empty()) starts.push_back(0);
    for (std::size_t id = lengths.size(); id < received.size(); ++id) {
        const std::string_view surface = received.Value(id, store::kMorph);
        // Boundary words get a length of 0 and no bytes but keep their entries, so the arrays can
        // be indexed by word id. Surfaces of 3 and 6 bytes behind them add the starts 3 and 9.
        lengths.push_back(id <= store::kEos ? 0 : static_cast<std::uint32_t>(surface.size()));
        if (id > store::kEos) bytes.insert(bytes.end(), surface.begin(), surface.end());
        starts.push_back(static_cast<std::uint32_t>(bytes.size()));
    }
    return pool;
}

std::span<const std::uint32_t> CorpusData::SurfaceLengths(Charset charset) const {
    return Pool(charset).lengths.View();
}

const SurfaceText& CorpusData::Text(Charset charset) const {
    if (text_ && textCharset_ == charset) return *text_;
    // Only one charset's text is kept, so a reference returned for another charset ends here.
    // Letting go first also avoids holding two texts at once.
    text_.reset();
    if (TakeMappedText(charset)) return *text_;
    const SurfacePool& pool = Pool(charset);
    const std::span<const std::uint32_t> lengths = pool.lengths.View();
    const std::span<const std::uint32_t> starts = pool.starts.View();
    const char* const surfaces = pool.bytes.data();
    auto text = std::make_unique<SurfaceText>();
    text->blanks = info_.spacing == store::Spacing::English;
    // Sized exactly, since it is one of the largest things the engine holds.
    std::size_t size = sentences_.size();
    // The newlines are counted already, one to a sentence. Words of 2, 3 and 4 bytes take 9, two
    // blanks between them where blanks are used, and the newline: 12 in all. The second pass
    // writes through a bare pointer, so both passes have to agree to the byte.
    for (const SentenceData& sentence : sentences_) {
        const auto words = InnerWords(sentence);
        if (text->blanks && !words.empty()) size += words.size() - 1;
        for (const WordId word : words) size += lengths[word];
    }
    std::vector<char>& bytes = text->bytes.Own();
    bytes.resize(size);
    text->starts.reserve(sentences_.size() + 1);
    char* at = bytes.data();
    const char* const begin = at;
    for (const SentenceData& sentence : sentences_) {
        text->starts.push_back(static_cast<std::uint32_t>(at - begin));
        bool firstWord = true;
        for (const WordId word : InnerWords(sentence)) {
            if (text->blanks && !firstWord) *at++ = ' ';
            const std::uint32_t length = starts[word + 1] - starts[word];
            std::memcpy(at, surfaces + starts[word], length);
            at += length;
            firstWord = false;
        }
        *at++ = '\n';
    }
    // A closing entry, so the last sentence has an end as the others do; each span includes its
    // newline.
    text->starts.push_back(static_cast<std::uint32_t>(at - begin));
    text_ = std::move(text);
    textCharset_ = charset;
    return *text_;
}

bool CorpusData::TakeMappedText(Charset charset) const {
    if (charset != Charset::Utf8 || !mappedText_) return false;
    // The checksum is computed at the first use only. On a mismatch the mapped text is dropped and
    // Text builds one from the words instead.
    if (!mappedText_->checked && Checksum(mappedText_->bytes) != mappedText_->checksum) {
        mappedText_.reset();
        return false;
    }
    mappedText_->checked = true;
    // mappedText_ stays, so a change to another charset and back takes it again without a second
    // checksum.
    text_ = std::make_unique<SurfaceText>(mappedText_->text);
    textCharset_ = charset;
    return true;
}

const WordPostings& CorpusData::Postings() const {
    if (!postings_) postings_ = std::make_unique<WordPostings>(words_.View(), lexicon_.size());
    return *postings_;
}

SurfaceFinder CorpusData::Surfaces(Charset charset) const {
    const SurfacePool& pool = Pool(charset);
    return {{pool.bytes.data(), pool.bytes.size()}, pool.starts.View()};
}

std::span<const WordId> CorpusData::ValueIndex(Charset charset, std::size_t attribute) const {
    MappedArray<WordId>& ids = valueIndexes_[{charset, attribute}];
    const auto& received = Received(charset);
    if (ids.size() < received.size()) {
        // Ids with equal values stay in ascending order, and words added since the last call are
        // merged in.
        AddSorted(ids.Own(), received.size(),
                  [&](WordId a, WordId b) { return received.Value(a, attribute) < received.Value(b, attribute); });
    }
    return ids.View();
}

std::span<const WordId> CorpusData::WithValue(Charset charset, std::size_t attribute, const std::string& value) const {
    const auto& received = Received(charset);
    const auto ids = ValueIndex(charset, attribute);
    const auto first =
        std::partition_point(ids.begin(), ids.end(), [&](WordId id) { return received.Value(id, attribute) < value; });
    // From `first` on no value is smaller, so the equal ones form a front run: b among a, b, b, c
    // gives 1 to 3.
    const auto last =
        std::partition_point(first, ids.end(), [&](WordId id) { return received.Value(id, attribute) == value; });
    return {first, last};
}

std::span<const WordId> CorpusData::WithPrefix(Charset charset, std::size_t attribute,
                                               const std::string& prefix) const {
    const auto& received = Received(charset);
    const auto ids = ValueIndex(charset, attribute);
    const auto first =
        std::partition_point(ids.begin(), ids.end(), [&](WordId id) { return received.Value(id, attribute) < prefix; });
    // Values sharing a prefix stand together and begin at the first one not less than it: "ab"
    // among "a", "ab", "abc", "b" gives 1 to 3.
    const auto last = std::partition_point(
        first, ids.end(), [&](WordId id) { return received.Value(id, attribute).starts_with(prefix); });
    return {first, last};
}

const std::vector<std::uint32_t>& CorpusData::ReceivedRanks(Charset charset) const {
    RankedWords& ranked = receivedRanks_[charset];
    std::vector<std::uint32_t>& ranks = ranked.ranks;
    const auto& received = Received(charset);
    if (ranks.size() == received.size()) return ranks;
    std::vector<WordId>& ids = ranked.order;
    AddSorted(ids, received.size(), [&](WordId a, WordId b) { return received[a] < received[b]; });
    // Every rank is assigned again, since a new word may fall between old ones; ranks from before
    // a growth of the lexicon do not compare with later ones. Equal words share a rank: x, y, y, z
    // get 0, 1, 1, 2.
    ranks.resize(ids.size());
    std::uint32_t rank = 0;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (i > 0 && received[ids[i - 1]] != received[ids[i]]) ++rank;
        ranks[ids[i]] = rank;
    }
    return ranks;
}

void CorpusData::ReadWords(store::Snapshot& snapshot, WordId first) {
    snapshot.ForEachWord(
        [&](const store::LexiconEntry& entry) {
            // An entry is taken only if its id is the next one, which keeps each word's id equal
            // to its index in the lexicon, the frequencies and the lengths.
            if (entry.id != lexicon_.size()) return;
            lexicon_.push_back(entry.word);
            frequencies_.push_back(0);
            const store::ByteCounts lengths =
                entry.id <= store::kEos ? store::ByteCounts{} : store::EncodedLengths(entry.word[store::kMorph]);
            for (const Charset charset : store::kCharsets)
                lengths_[store::CharsetSlot(charset)].push_back(lengths[charset]);
        },
        first);
}

void CorpusData::Append(const store::Sentence& sentence, std::vector<WordId>& words, SentenceData& data) {
    data.source = sentence.source;
    // One past the highest source met so far; replacing a sentence does not lower it.
    sourceEnd_ = std::max(sourceEnd_, sentence.source + 1);
    data.start = sentence.start;
    data.first = static_cast<std::uint32_t>(words.size());
    data.size = static_cast<std::uint32_t>(sentence.words.size() + 2);
    words.push_back(store::kBos);
    words.insert(words.end(), sentence.words.begin(), sentence.words.end());
    words.push_back(store::kEos);
    // A member reused from sentence to sentence, which spares an allocation for each; it has to be
    // emptied first.
    links_.clear();
    for (const store::Phrase& phrase : sentence.phrases)
        links_.push_back({phrase.wordCount, phrase.head, InternLabel(phrase.label)});
    AddPhrases(links_, data);
}

void CorpusData::AddPhrases(std::span<const PhraseLink> links, SentenceData& data) {
    data.phraseCount = static_cast<std::uint32_t>(links.size());
    data.widePhrases = false;
    data.firstPhrase = static_cast<std::uint32_t>(phrases_.size());
    for (const PhraseLink& link : links) {
        const auto packed = PhraseLinks::Pack(link);
        if (!packed) {
            // One link that cannot be packed sends the whole sentence to the wide array. If the
            // third of three fails, the two already packed are taken back and all three are stored
            // wide. The resize has to come before firstPhrase is given its new meaning.
            phrases_.Own().resize(data.firstPhrase);
            data.widePhrases = true;
            data.firstPhrase = static_cast<std::uint32_t>(widePhrases_.size());
            widePhrases_.Own().insert(widePhrases_.Own().end(), links.begin(), links.end());
            return;
        }
        phrases_.push_back(*packed);
    }
}

std::uint32_t CorpusData::InternLabel(const std::string& label) {
    // A corpus has a handful of labels, met millions of times as it loads: comparing with the first few costs
    // less than hashing.
    for (std::uint32_t index = 0; index < labels_.size() && index < kLabelsCompared; ++index) {
        if (labels_[index] == label) return index;
    }
    // The index offered is the place the label takes in labels_ if it is new, so map and list
    // agree and an index stays valid once given.
    const auto [entry, isNew] = labelIndexes_.try_emplace(label, static_cast<std::uint32_t>(labels_.size()));
    if (isNew) labels_.push_back(label);
    return entry->second;
}

void CorpusData::Count(std::span<const WordId> words, int sign) {
    std::vector<std::uint32_t>& frequencies = frequencies_.Own();
    // A sign of -1 becomes 4294967295 in unsigned arithmetic and the sum wraps around, so 5 turns
    // into 4.
    for (const WordId id : words) frequencies[id] += sign;
}

}  // namespace trelk
