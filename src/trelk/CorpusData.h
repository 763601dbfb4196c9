#pragma once

#include <array>
#include <unordered_map>
#include <vector>

#include "store/Records.h"
#include "store/Snapshot.h"

namespace trelk {

struct PhraseLink {
    std::uint32_t wordCount = 0;
    std::uint32_t head = 0;   // from 1; 0 is none
    std::uint32_t label = 0;  // an index into CorpusData::labels
};

// A sentence without its boundary words, as the searches read it.
struct SentenceData {
    std::uint32_t source = 0;
    store::ByteCounts start;
    std::vector<store::WordId> words;
    std::vector<PhraseLink> phrases;
};

// A whole corpus in memory: about four bytes a word, plus the lexicon. Searches read it without the database.
class CorpusData {
public:
    // Reads everything the snapshot shows.
    explicit CorpusData(store::Snapshot& snapshot);

    // Brings the data up to the snapshot, which must show the same load: only what changed is read again.
    void Refresh(store::Snapshot& snapshot);

    const store::CorpusInfo& Info() const { return info_; }
    const std::vector<store::Source>& Sources() const { return sources_; }
    const std::vector<SentenceData>& Sentences() const { return sentences_; }
    const std::vector<store::Word>& Lexicon() const { return lexicon_; }
    const std::string& Label(std::uint32_t index) const { return labels_[index]; }
    // How often each word occurs, boundary words included.
    const std::vector<std::uint32_t>& Frequencies() const { return frequencies_; }
    // The bytes of each word's surface in the encoding; 0 for the boundary words.
    const std::vector<std::uint32_t>& Lengths(store::Charset charset) const;
    // The lexicon as an engine in that encoding receives it back: the values that plain conditions compare with.
    const std::vector<store::Word>& Received(store::Charset charset) const;

private:
    void ReadWords(store::Snapshot& snapshot, store::WordId first);
    void Store(const store::Sentence& sentence, SentenceData& data);
    std::uint32_t InternLabel(const std::string& label);
    void Count(const SentenceData& sentence, int sign);

    store::CorpusInfo info_;
    std::vector<store::Source> sources_;
    std::vector<SentenceData> sentences_;
    std::vector<store::Word> lexicon_;
    std::vector<std::uint32_t> frequencies_;
    std::vector<std::string> labels_;
    std::unordered_map<std::string, std::uint32_t> labelIndexes_;
    std::array<std::vector<std::uint32_t>, store::kCharsets.size()> lengths_;
    // Filled when first asked for, and extended when the lexicon grows.
    mutable std::array<std::vector<store::Word>, store::kCharsets.size()> received_;
};

}  // namespace trelk
