/*
 * Puts one list of words in place of the words of each given span, in as many sentences as the
 * spans touch. Every span is first checked against the text as it stood and filed under its
 * sentence; only then is each sentence rewritten, once, with all its spans. Rewriting recuts the
 * stored characters at the new word borders, finds or adds a lexicon word for each piece, and
 * carries the phrases over to the new words. An overlap is found only when its sentence's turn
 * comes, after others may have been replaced, so the caller must not commit after a Refusal.
 */
#include "trelk/StoreWords.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <map>

#include "store/Charsets.h"
#include "trelk/StoredSentence.h"

namespace trelk {
namespace {

using store::Charset;
using store::kMorph;

// The sentence as it was read, before any change. The ranges index its words and keep that meaning
// until Apply has worked through them all.
struct SentenceEdit {
    StoredSentence stored;
    std::vector<std::pair<std::size_t, std::size_t>> ranges;  // word indexes, the end excluded
};

// The text as stored, not in the engine's encoding, so its length is no measure of the span's
// positions.
std::string SpanText(const StoredSentence& stored, std::size_t first, std::size_t last) {
    std::string text;
    for (std::size_t i = first; i < last; ++i) text += stored.WordAt(i)[kMorph];
    return text;
}

// The stored characters, cut where each sent surface ends once both are in the encoding, so that characters
// that the encoding lacks are kept as they were.
std::vector<std::string> Pieces(const std::string& stored, const std::vector<SentWord>& words, Charset charset) {
    std::vector<std::string> pieces;
    std::int32_t offset = 0;
    const auto length = static_cast<std::int32_t>(stored.size());
    for (const SentWord& word : words) {
        const std::string& target = word.word[kMorph];
        std::string piece, received;
        // Whole characters are taken until the encoded length is reached, so a word that ends
        // inside a character overshoots and is refused below. A character that takes no byte in
        // the encoding, standing between two words, goes to the later one, since the loop has
        // already stopped for the earlier.
        while (received.size() < target.size() && offset < length) {
            const std::int32_t from = offset;
            UChar32 c = 0;
            U8_NEXT(stored.data(), offset, length, c);
            const std::string character = stored.substr(from, offset - from);
            piece += character;
            received += charset == Charset::Utf8 ? character : store::AsReceived(character, charset);
        }
        if (received != target) throw Refusal("The words do not spell the text of the span");
        pieces.push_back(std::move(piece));
    }
    // Characters that take no byte in the encoding, at the very end, stay with the last word.
    pieces.back() += stored.substr(offset);
    return pieces;
}

// A word that equals a known word as the engine sent that one is that word.
store::WordId Choose(store::Transaction& transaction, Charset charset, const std::string& piece,
                     const store::Word& sent) {
    for (const store::LexiconEntry& known : transaction.WordsWithSurface(sent[kMorph], charset)) {
        // The surface is compared in its stored form, because two different stored surfaces can
        // look alike once encoded. The other attributes are known only as the engine sent them, so
        // they are compared in the encoding.
        bool same = known.word[kMorph] == piece;
        for (std::size_t a = kMorph + 1; same && a < store::kAttributeCount; ++a)
            same = store::AsReceived(known.word[a], charset) == sent[a];
        if (same) return known.id;
    }
    // A new word takes its surface from the stored text, so that adding it changes no character of
    // the sentence.
    store::Word word = sent;
    word[kMorph] = piece;
    return transaction.AddWord(word);
}

// Phrases that lost all their words join the phrase before them, which took them: the joined phrase depends where
// the last of them did, and what depended on any of them depends on it.
std::vector<store::Phrase> Regroup(const std::vector<store::Phrase>& old, const std::vector<std::size_t>& phraseOf) {
    std::vector<std::uint32_t> counts(old.size());
    for (const std::size_t p : phraseOf) ++counts[p];
    std::vector<store::Phrase> phrases;
    std::vector<std::size_t> joined(old.size()), from;
    // With 2, 0 and 1 words left in three phrases, the second joins the first: joined becomes 0,
    // 0, 1 and from becomes 1, 2. The first new phrase thus takes the head and label of old phrase
    // 2, and a head of 3 there becomes 2.
    for (std::size_t p = 0; p < old.size(); ++p) {
        if (counts[p] > 0) {
            phrases.push_back({counts[p], 0, ""});
            from.push_back(p);
        }
        if (phrases.empty()) throw Refusal("The first phrase of the sentence has lost its words");
        joined[p] = phrases.size() - 1;
        from.back() = p;
    }
    for (std::size_t q = 0; q < phrases.size(); ++q) {
        const store::Phrase& source = old[from[q]];
        // Heads count from 1, and one that names no phrase of the sentence becomes 0.
        const bool inSentence = source.head > 0 && source.head <= old.size();
        phrases[q].head = inSentence ? static_cast<std::uint32_t>(joined[source.head - 1] + 1) : 0;
        phrases[q].label = source.label;
    }
    return phrases;
}

void Apply(store::Transaction& transaction, Charset charset, SentenceEdit& edit, const std::vector<SentWord>& words) {
    // Once sorted, only neighbours need comparing. The end is excluded, so 2 to 4 and 4 to 5 may
    // touch, while the same span given twice counts as an overlap.
    std::ranges::sort(edit.ranges);
    for (std::size_t i = 1; i < edit.ranges.size(); ++i) {
        if (edit.ranges[i].first < edit.ranges[i - 1].second)
            throw Refusal("Two spans of sentence " + std::to_string(edit.stored.Sentence().id) + " overlap");
    }
    store::Sentence sentence = edit.stored.Sentence();
    // Kept in step with sentence.words through every replacement below, since Regroup counts the
    // words of each phrase from it.
    std::vector<std::size_t> phraseOf = edit.stored.PhraseIndexes();
    const bool phrased = !sentence.phrases.empty();
    // From the last span back, so that the word indexes of the others stay valid.
    for (auto range = edit.ranges.rbegin(); range != edit.ranges.rend(); ++range) {
        const auto [first, last] = *range;
        const std::string text = SpanText(edit.stored, first, last);
        const std::vector<std::string> pieces = Pieces(text, words, charset);
        std::vector<store::WordId> ids;
        std::vector<std::size_t> phrases;
        // Offsets here are bytes of the stored text from the span's start, and holderEnd is where
        // the words before holder end. If stored words of 3 and 6 bytes become pieces of 6 and 3,
        // the pieces start at 0 and 6 and take the phrases of the first and the second stored
        // word.
        std::size_t holder = first, holderEnd = 0, offset = 0;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            ids.push_back(Choose(transaction, charset, pieces[i], words[i].word));
            // The phrase of the word that holds the new word's first character.
            while (holderEnd <= offset && holder < last) holderEnd += edit.stored.WordAt(holder++)[kMorph].size();
            if (phrased) phrases.push_back(phraseOf[holder - 1]);
            offset += pieces[i].size();
        }
        const auto at = static_cast<std::ptrdiff_t>(first);
        const auto to = static_cast<std::ptrdiff_t>(last);
        sentence.words.erase(sentence.words.begin() + at, sentence.words.begin() + to);
        sentence.words.insert(sentence.words.begin() + at, ids.begin(), ids.end());
        if (phrased) {
            phraseOf.erase(phraseOf.begin() + at, phraseOf.begin() + to);
            phraseOf.insert(phraseOf.begin() + at, phrases.begin(), phrases.end());
        }
    }
    if (phrased) sentence.phrases = Regroup(sentence.phrases, phraseOf);
    transaction.Replace(sentence);
}

}  // namespace

std::vector<Span> ReadSpans(Arguments& arguments) {
    std::vector<Span> spans;
    arguments.Open();
    while (arguments.PeekIs('(')) {
        arguments.Open();
        Span& span = spans.emplace_back();
        span.begin = arguments.Position();
        span.end = arguments.Position();
        arguments.Close();
    }
    arguments.Close();
    return spans;
}

void StoreWords(store::Transaction& transaction, Charset charset, const std::vector<Span>& spans,
                const std::vector<SentWord>& words) {
    if (spans.empty()) throw Refusal("No span to store the words in");
    if (words.empty()) throw Refusal("No words to store");
    std::string spelled;
    for (const SentWord& word : words) {
        // An empty surface would take up no text, and the comparison of the joined text could not
        // notice it.
        if (word.word[kMorph].empty()) throw Refusal("Every word needs a surface");
        spelled += word.word[kMorph];
    }
    std::map<std::uint32_t, SentenceEdit> edits;
    for (const Span& span : spans) {
        const std::string where = " from " + std::to_string(span.begin) + " to " + std::to_string(span.end);
        std::optional<StoredSentence> stored = StoredSentence::At(transaction, span.begin, charset);
        if (!stored) throw Refusal("The span" + where + " lies outside the corpus's text");
        // Read before the sentence is moved into the map, where later spans of the same sentence
        // find it and add their ranges.
        const std::uint32_t id = stored->Sentence().id;
        auto found = edits.find(id);
        if (found == edits.end()) found = edits.emplace(id, SentenceEdit{std::move(*stored), {}}).first;
        const StoredSentence& sentence = found->second.stored;
        const auto first = sentence.IndexStartingAt(span.begin);
        const auto last = sentence.IndexStartingAt(span.end);
        // The closing byte counts as a start, so a span may run to the sentence's end. An empty or
        // reversed span fails the comparison, and an end in another sentence is no start in this
        // one.
        if (!first || !last || *first >= *last)
            throw Refusal("The span" + where + " is not whole words of one sentence");
        const std::string text = SpanText(sentence, *first, *last);
        if ((charset == Charset::Utf8 ? text : store::AsReceived(text, charset)) != spelled)
            throw Refusal("The words do not spell the text of the span" + where);
        found->second.ranges.emplace_back(*first, *last);
    }
    // Starts only after every span has been looked up, because replacing words may shift the
    // positions that the spans are given in.
    for (auto& [id, edit] : edits) Apply(transaction, charset, edit, words);
}

}  // namespace trelk
