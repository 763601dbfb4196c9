#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "store/Snapshot.h"

namespace trelk {

// A sentence read from the database with its words' values, and where each word starts in one encoding. What the
// commands that work on one sentence without the corpus in memory need.
class StoredSentence {
public:
    StoredSentence(store::Sentence sentence, std::unordered_map<store::WordId, store::Word> words,
                   store::Charset charset);

    // The sentence that holds the byte, its closing extra byte included; none outside the text.
    static std::optional<StoredSentence> At(store::Snapshot& snapshot, std::uint32_t position, store::Charset charset);

    const store::Sentence& Sentence() const { return sentence_; }
    std::size_t Size() const { return sentence_.words.size(); }
    const store::Word& WordAt(std::size_t index) const { return words_.at(sentence_.words[index]); }
    const std::unordered_map<store::WordId, store::Word>& Words() const { return words_; }
    // The first byte of the word, or for Size() the sentence's closing byte.
    std::uint32_t Start(std::size_t index) const { return starts_[index]; }
    // The index of the word that starts at the byte, or Size() for the closing byte; none between.
    std::optional<std::size_t> IndexStartingAt(std::uint32_t position) const;
    // The index of the word that holds the byte, or Size() for the closing byte.
    std::size_t IndexHolding(std::uint32_t position) const;
    // For each word, the index of its phrase; none when the sentence has no phrases.
    std::vector<std::size_t> PhraseIndexes() const;

private:
    store::Sentence sentence_;
    std::unordered_map<store::WordId, store::Word> words_;
    std::vector<std::uint32_t> starts_;
};

}  // namespace trelk
