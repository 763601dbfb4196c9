/*
 * Builds the record form of a sentence, either from the corpus in memory or from a sentence read
 * from the database. Both ways put a boundary word at each end and the sentence's own words
 * between, then hand their phrases to AddPhrases in one common shape. The values are views, so the
 * lexicon or word map must outlive the record.
 */
#include "trelk/RecordSentences.h"

#include "store/Charsets.h"
#include "trelk/RecordWriter.h"

namespace trelk {
namespace {

using store::WordId;

// Fills in the phrases: `phraseAt(i)` gives the word count, head and label of phrase i.
template <class PhraseAt>
void AddPhrases(RecordSentence& record, std::size_t phraseCount, PhraseAt phraseAt) {
    // Index 0 is the opening boundary word, and the loop's bound stops before the closing one.
    // With five words, boundaries included, and phrases of 2 and 1 words, words 1 and 2 get phrase
    // 1 and word 3 gets phrase 2. Counts that run past the sentence are cut off there, and
    // boundary words keep phrase 0.
    std::size_t word = 1;
    for (std::size_t p = 0; p < phraseCount; ++p) {
        const auto [wordCount, head, label] = phraseAt(p);
        for (std::uint32_t i = 0; i < wordCount && word + 1 < record.words.size(); ++i, ++word) {
            RecordWord& target = record.words[word];
            target.phrase = static_cast<std::uint32_t>(p + 1);
            target.head = head;
            target.relation = RelationOf(*label);
        }
    }
}

store::Word MakeBoundary(WordId id) {
    store::Word word;
    word[store::kMorph] = word[store::kPos] = id == store::kBos ? "BOS" : "EOS";
    return word;
}

}  // namespace

// The words are static because records hold views of their values. Any id other than kBos gives
// the closing word.
const store::Word& BoundaryWord(WordId id) {
    static const store::Word bos = MakeBoundary(store::kBos);
    static const store::Word eos = MakeBoundary(store::kEos);
    return id == store::kBos ? bos : eos;
}

RecordSentence MakeRecordSentence(const CorpusData& data, std::uint32_t id, store::Charset charset) {
    const SentenceData& sentence = data.Sentences()[id];
    const auto& lengths = data.Lengths(charset);
    RecordSentence record{id, sentence.start[charset], sentence.source, {}};
    record.words.reserve(sentence.size);
    record.words.push_back({data.Lexicon()[store::kBos], store::kBos});
    for (const WordId word : data.InnerWords(sentence))
        record.words.push_back({data.Lexicon()[word], word, lengths[word], data.IsCompound(word) ? kCompoundFlag : 0});
    record.words.push_back({data.Lexicon()[store::kEos], store::kEos});
    const PhraseLinks phrases = data.Phrases(sentence);
    // The label goes by address, so it is not copied for each phrase.
    AddPhrases(record, phrases.size(), [&](std::size_t p) {
        const PhraseLink link = phrases[p];
        return std::tuple(link.wordCount, link.head, &data.Label(link.label));
    });
    return record;
}

RecordSentence MakeRecordSentence(const store::Sentence& sentence, const std::unordered_map<WordId, store::Word>& words,
                                  store::Charset charset) {
    RecordSentence record{sentence.id, sentence.start[charset], sentence.source, {}};
    record.words.push_back({ViewOf(BoundaryWord(store::kBos)), store::kBos});
    for (const WordId id : sentence.words) {
        // A word id that the map lacks throws std::out_of_range.
        const store::Word& word = words.at(id);
        record.words.push_back({ViewOf(word), id, store::EncodedLengths(word[store::kMorph])[charset]});
    }
    record.words.push_back({ViewOf(BoundaryWord(store::kEos)), store::kEos});
    AddPhrases(record, sentence.phrases.size(), [&](std::size_t p) {
        const store::Phrase& phrase = sentence.phrases[p];
        return std::tuple(phrase.wordCount, phrase.head, &phrase.label);
    });
    return record;
}

}  // namespace trelk
