/*
 * Answers requests about one place in a corpus by reading a few sentences through a snapshot and
 * building the payload text of the reply. A request first finds its sentence, then loads that
 * sentence's words and makes a record in which index 0 is BOS and the last index is EOS. Byte
 * positions become word indices by adding word lengths to the record's start. Nothing is kept
 * between calls, and a request that fits no sentence or no whole words leaves by a thrown Refusal,
 * so no partial payload is returned.
 */
#include "trelk/SentenceReplies.h"

#include "trelk/RecordSentences.h"
#include "trelk/Refusal.h"

namespace trelk {
namespace {

using store::Charset;

// The record is made from the sentence and the words beside it, so the three are filled in that
// order and travel together.
struct Fetched {
    store::Sentence sentence;
    std::unordered_map<store::WordId, store::Word> words;
    RecordSentence record;
};

// The optional must hold a sentence, since it is dereferenced unchecked; both callers throw a
// Refusal for an empty one first.
Fetched Fetch(store::Snapshot& snapshot, const std::optional<store::Sentence>& sentence, Charset charset) {
    Fetched fetched{*sentence, snapshot.Words(sentence->words), {}};
    fetched.record = MakeRecordSentence(fetched.sentence, fetched.words, charset);
    return fetched;
}

Fetched FetchAt(store::Snapshot& snapshot, Charset charset, std::uint32_t position) {
    const std::optional<store::Sentence> sentence = snapshot.SentenceAt(position, charset);
    if (!sentence) throw Refusal("The position " + std::to_string(position) + " lies outside the corpus's text");
    return Fetch(snapshot, sentence, charset);
}

// The index of the word that holds the byte: a boundary word holds none but EOS, which holds the last.
std::size_t WordAt(const RecordSentence& record, std::uint32_t position) {
    // The sum is kept in 64 bits, so that adding lengths to a start near the top of the 32-bit
    // range cannot wrap. With start 100 and lengths 3 and 4, the ends are 103 and 107: byte 102
    // gives word 1, byte 103 word 2, and byte 107 falls through to EOS.
    std::uint64_t end = record.start;
    for (std::size_t i = 1; i + 1 < record.words.size(); ++i) {
        end += record.words[i].length;
        if (position < end) return i;
    }
    return record.words.size() - 1;
}

// The index of the word that starts at the byte, or none.
std::optional<std::size_t> WordStartingAt(const RecordSentence& record, std::uint32_t position) {
    std::uint64_t start = record.start;
    // The loop takes in EOS, unlike the one in WordAt(), so that the byte just after the last word
    // is found too and can close a span. With start 100 and lengths 3 and 4, byte 107 gives index
    // 3, the EOS, while byte 104 gives none.
    for (std::size_t i = 1; i < record.words.size(); ++i) {
        if (start == position) return i;
        start += record.words[i].length;
    }
    return std::nullopt;
}

std::string Record(store::Snapshot& snapshot, RecordWriter& records, const std::string& corpus, const Fetched& fetched,
                   std::size_t centre) {
    std::string payload;
    // The centre is passed as a half-open range of one word.
    records.AppendRecord(payload, corpus, snapshot.SourceById(fetched.sentence.source).name, fetched.record, centre,
                         centre + 1);
    return payload;
}

// The surfaces of the words, boundary words left out.
std::string Text(const RecordSentence& record, std::size_t begin, std::size_t end, bool blanks) {
    std::string text;
    for (std::size_t i = begin; i < end; ++i) {
        // Skipping by id lets callers pass ranges that run over EOS; a centre that is EOS gives an
        // empty text.
        if (record.words[i].id <= store::kEos) continue;
        if (blanks && !text.empty()) text += ' ';
        text += record.words[i].word[store::kMorph];
    }
    return text;
}

// An empty piece adds no blank either, so blanks never double or trail.
void Join(std::string& text, const std::string& more, bool blanks) {
    if (more.empty()) return;
    if (blanks && !text.empty()) text += ' ';
    text += more;
}

}  // namespace

std::string SentenceByPosition(store::Snapshot& snapshot, RecordWriter& records, const std::string& corpus,
                               Charset charset, std::uint32_t position) {
    const Fetched fetched = FetchAt(snapshot, charset, position);
    return Record(snapshot, records, corpus, fetched, WordAt(fetched.record, position));
}

// The centre is index 0, as an id points at no word in particular.
std::string SentenceById(store::Snapshot& snapshot, RecordWriter& records, const std::string& corpus, Charset charset,
                         std::uint32_t id) {
    const std::optional<store::Sentence> sentence = snapshot.SentenceById(id);
    if (!sentence) throw Refusal("The corpus has no sentence " + std::to_string(id));
    return Record(snapshot, records, corpus, Fetch(snapshot, sentence, charset), 0);
}

// Reads the neighbours within the same source, sorts their texts into those before and after, then
// fills five slots around the centre word. When words are asked for, the same counts first limit
// the sentences read, and the words are trimmed afterwards.
std::string ContextOf(store::Snapshot& snapshot, const RecordWriter& records, Charset charset, std::uint32_t position,
                      const ContextUnits& units) {
    const bool blanks = snapshot.Info().spacing == store::Spacing::English;
    const Fetched here = FetchAt(snapshot, charset, position);
    const std::size_t centre = WordAt(here.record, position);
    const store::Source source = snapshot.SourceById(here.sentence.source);
    const std::uint32_t id = here.sentence.id;
    // Signed 64-bit arithmetic lets the difference go below zero instead of wrapping: id 3 with 5
    // before gives -2, and the source's first sentence wins.
    const std::uint32_t first = std::max<std::int64_t>(source.firstSentence, std::int64_t{id} - units.before);
    // In a source of 5 sentences that starts at 10, id 13 with 3 after would reach 16 and is held
    // to 14.
    const std::uint32_t last = std::min<std::uint64_t>(std::uint64_t{source.firstSentence} + source.sentenceCount - 1,
                                                       std::uint64_t{id} + units.after);
    std::vector<std::string> before, after;  // the texts of the neighbouring sentences, or their words
    std::vector<store::Sentence> neighbours;
    snapshot.ForEachSentenceBetween(first, last, [&](const store::Sentence& s) {
        if (s.id != id) neighbours.push_back(s);
    });
    // The ids of all neighbours are gathered first, so that one call looks up their words rather
    // than one call for each sentence.
    std::vector<store::WordId> ids;
    for (const store::Sentence& s : neighbours) ids.insert(ids.end(), s.words.begin(), s.words.end());
    const auto words = snapshot.Words(ids);
    for (const store::Sentence& s : neighbours) {
        auto& side = s.id < id ? before : after;
        if (units.words) {
            for (const store::WordId w : s.words) side.push_back(words.at(w)[store::kMorph]);
        } else {
            std::string text;
            for (const store::WordId w : s.words) Join(text, words.at(w)[store::kMorph], blanks);
            side.push_back(text);
        }
    }
    // In order: the sentences before, the centre's sentence up to the word, the word, the rest of
    // its sentence, the sentences after. In words mode the first and last stay empty, and slots 1
    // and 3 may run across sentence borders.
    std::string texts[5];
    texts[2] = Text(here.record, centre, centre + 1, blanks);
    if (units.words) {
        // These go behind the words of earlier sentences, so the end of the list is what stands
        // nearest the centre. Index 1 leaves out BOS.
        for (std::size_t i = 1; i < centre; ++i) before.emplace_back(here.record.words[i].word[store::kMorph]);
        // The centre sentence's words after the centre come before those of the sentences that follow it.
        std::vector<std::string> rest;
        for (std::size_t i = centre + 1; i + 1 < here.record.words.size(); ++i)
            rest.emplace_back(here.record.words[i].word[store::kMorph]);
        after.insert(after.begin(), std::make_move_iterator(rest.begin()), std::make_move_iterator(rest.end()));
        // Keeps the nearest words: of 8 with 5 asked for, from is 3 and words 3 to 7 remain. The
        // comparison guards the unsigned subtraction when there are fewer than asked for.
        const std::size_t from = before.size() > units.before ? before.size() - units.before : 0;
        for (std::size_t i = from; i < before.size(); ++i) Join(texts[1], before[i], blanks);
        for (std::size_t i = 0; i < after.size() && i < units.after; ++i) Join(texts[3], after[i], blanks);
    } else {
        for (const std::string& text : before) Join(texts[0], text, blanks);
        texts[1] = Text(here.record, 1, centre, blanks);
        texts[3] = Text(here.record, centre + 1, here.record.words.size(), blanks);
        for (const std::string& text : after) Join(texts[4], text, blanks);
    }
    std::string payload = "(";
    for (const std::string& text : texts) {
        records.AppendString(payload, text);
        payload += ' ';
    }
    payload += ')';
    return payload;
}

// Both ends are looked up in the sentence that holds the beginning, so an end in another sentence
// finds no word and is refused. With start 100 and lengths 3 and 4, the span 100 to 107 gives
// indices 1 and 3 and so words 1 and 2; 100 to 105 cuts a word and is refused.
std::string WordsOfSpan(store::Snapshot& snapshot, RecordWriter& records, const std::string& corpus, Charset charset,
                        std::uint32_t begin, std::uint32_t end) {
    const Fetched fetched = FetchAt(snapshot, charset, begin);
    const std::optional<std::size_t> first = WordStartingAt(fetched.record, begin);
    const std::optional<std::size_t> last = WordStartingAt(fetched.record, end);
    const std::size_t eos = fetched.record.words.size() - 1;
    // An empty or reversed span is refused as well, and one that begins at EOS, which is no word
    // of the text.
    if (!first || !last || *first >= *last || *first == eos || *last > eos)
        throw Refusal("The span from " + std::to_string(begin) + " to " + std::to_string(end) +
                      " is not whole words of one sentence");
    std::string payload = "(";
    records.AppendString(payload, corpus);
    payload += ' ' + std::to_string(begin) + ' ' + std::to_string(end) + " (";
    for (std::size_t i = *first; i < *last; ++i) {
        records.AppendWord(payload, fetched.record.words[i]);
        payload += ' ';
    }
    payload += "))";
    return payload;
}

// A surface without entries is no error: the reply then holds the surface and an empty list. The
// entries keep the order in which the snapshot gives them.
std::string CandidatesOf(store::Snapshot& snapshot, RecordWriter& records, Charset charset,
                         const std::string& surface) {
    std::string payload = "(";
    records.AppendString(payload, surface);
    payload += " (";
    for (const store::LexiconEntry& entry : snapshot.WordsWithSurface(surface, charset)) {
        records.AppendWord(payload, {ViewOf(entry.word), entry.id});
        payload += ' ';
    }
    payload += "))";
    return payload;
}

}  // namespace trelk
