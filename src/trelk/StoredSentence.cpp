/*
 * Gives a stored sentence its words' values and byte positions in one encoding. The positions are
 * summed up once, on construction, from the sentence's start and the encoded lengths of its
 * surfaces, and both lookups search that sorted list.
 */
#include "trelk/StoredSentence.h"

#include <algorithm>

#include "store/Charsets.h"

namespace trelk {

StoredSentence::StoredSentence(store::Sentence sentence, std::unordered_map<store::WordId, store::Word> words,
                               store::Charset charset)
    : sentence_(std::move(sentence)), words_(std::move(words)) {
    // Surfaces of 4, 0 and 6 bytes from 100 on give the starts 100, 104, 104, 110, the last being
    // the closing byte. A word missing from the map makes at() throw.
    std::uint32_t position = sentence_.start[charset];
    for (const store::WordId id : sentence_.words) {
        starts_.push_back(position);
        position += store::EncodedLengths(words_.at(id)[store::kMorph])[charset];
    }
    starts_.push_back(position);
}

std::optional<StoredSentence> StoredSentence::At(store::Snapshot& snapshot, std::uint32_t position,
                                                 store::Charset charset) {
    std::optional<store::Sentence> sentence = snapshot.SentenceAt(position, charset);
    if (!sentence) return std::nullopt;
    // Must come before the sentence is moved from.
    auto words = snapshot.Words(sentence->words);
    return StoredSentence(std::move(*sentence), std::move(words), charset);
}

std::optional<std::size_t> StoredSentence::IndexStartingAt(std::uint32_t position) const {
    // A word whose surface takes no byte in the encoding shares its start with the next one: take the first.
    const auto found = std::ranges::lower_bound(starts_, position);
    if (found == starts_.end() || *found != position) return std::nullopt;
    return static_cast<std::size_t>(found - starts_.begin());
}

std::size_t StoredSentence::IndexHolding(std::uint32_t position) const {
    if (position >= starts_.back()) return Size();
    // Of words sharing a start, this finds the last, the one that really holds the byte: in a
    // sentence with starts 100, 104, 104, 110, byte 104 gives index 2, where IndexStartingAt gives
    // 1. A byte before the sentence gives 0.
    const auto after = std::ranges::upper_bound(starts_, position);
    return after == starts_.begin() ? 0 : static_cast<std::size_t>(after - starts_.begin()) - 1;
}

std::vector<std::size_t> StoredSentence::PhraseIndexes() const {
    std::vector<std::size_t> indexes;
    for (std::size_t p = 0; p < sentence_.phrases.size(); ++p)
        indexes.insert(indexes.end(), sentence_.phrases[p].wordCount, p);
    // Word counts 2 and 1 give 0, 0, 1.
    return indexes;
}

}  // namespace trelk
