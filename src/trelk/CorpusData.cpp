#include "trelk/CorpusData.h"

#include <algorithm>

#include "store/Charsets.h"

namespace trelk {

using store::Charset;
using store::WordId;

CorpusData::CorpusData(store::Snapshot& snapshot) : info_(snapshot.Info()), sources_(snapshot.Sources()) {
    InternLabel("");
    ReadWords(snapshot, 0);
    sentences_.resize(info_.sentenceCount);
    snapshot.ForEachSentence([&](const store::Sentence& sentence) {
        if (sentence.id >= sentences_.size()) sentences_.resize(sentence.id + 1);
        Store(sentence, sentences_[sentence.id]);
        Count(sentences_[sentence.id], 1);
    });
}

void CorpusData::Refresh(store::Snapshot& snapshot) {
    if (snapshot.Info().revision == info_.revision && snapshot.Info().lexiconSize == info_.lexiconSize) return;
    ReadWords(snapshot, static_cast<WordId>(lexicon_.size()));
    snapshot.ForEachSentenceChangedSince(info_.revision, [&](const store::Sentence& sentence) {
        if (sentence.id >= sentences_.size()) return;
        Count(sentences_[sentence.id], -1);
        Store(sentence, sentences_[sentence.id]);
        Count(sentences_[sentence.id], 1);
    });
    info_ = snapshot.Info();
}

const std::vector<std::uint32_t>& CorpusData::Lengths(Charset charset) const {
    return lengths_[static_cast<std::size_t>(charset)];
}

const std::vector<store::Word>& CorpusData::Received(Charset charset) const {
    if (charset == Charset::Utf8) return lexicon_;
    auto& received = received_[static_cast<std::size_t>(charset)];
    while (received.size() < lexicon_.size()) {
        store::Word word = lexicon_[received.size()];
        for (std::string& value : word) {
            if (std::ranges::any_of(value, [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
                value = store::AsReceived(value, charset);
        }
        received.push_back(std::move(word));
    }
    return received;
}

void CorpusData::ReadWords(store::Snapshot& snapshot, WordId first) {
    snapshot.ForEachWord(
        [&](const store::LexiconEntry& entry) {
            if (entry.id != lexicon_.size()) return;
            lexicon_.push_back(entry.word);
            frequencies_.push_back(0);
            const store::ByteCounts lengths =
                entry.id <= store::kEos ? store::ByteCounts{} : store::EncodedLengths(entry.word[store::kMorph]);
            for (const Charset charset : store::kCharsets)
                lengths_[static_cast<std::size_t>(charset)].push_back(lengths[charset]);
        },
        first);
}

void CorpusData::Store(const store::Sentence& sentence, SentenceData& data) {
    data.source = sentence.source;
    data.start = sentence.start;
    data.words = sentence.words;
    data.phrases.clear();
    for (const store::Phrase& phrase : sentence.phrases)
        data.phrases.push_back({phrase.wordCount, phrase.head, InternLabel(phrase.label)});
}

std::uint32_t CorpusData::InternLabel(const std::string& label) {
    const auto [entry, isNew] = labelIndexes_.try_emplace(label, static_cast<std::uint32_t>(labels_.size()));
    if (isNew) labels_.push_back(label);
    return entry->second;
}

void CorpusData::Count(const SentenceData& sentence, int sign) {
    frequencies_[store::kBos] += sign;
    frequencies_[store::kEos] += sign;
    for (const WordId id : sentence.words) frequencies_[id] += sign;
}

}  // namespace trelk
