/*
 * Edits the live corpus within the transaction that the base class opens. AddWord and Replace
 * write their rows at once but only note changes of frequency, which Commit applies before it
 * stores the totals. Without Commit, the base destructor rolls everything back.
 */
#include "store/Transaction.h"

#include <algorithm>

#include "store/LexiconWriter.h"
#include "store/PackedSentence.h"
#include "store/Schema.h"

namespace store {

using std::to_string;

WordId Transaction::AddWord(const Word& word) {
    if (word[kMorph].empty()) throw Error("A word needs a surface");
    // The surface only narrows the search; all values must agree for a word to count as known. A
    // word added earlier in this transaction is found too.
    for (const LexiconEntry& known : WordsWithSurface(word[kMorph], Charset::Utf8)) {
        if (known.word == word) return known.id;
    }
    LexiconWriter writer(connection_, schema::kLive);
    writer.Add(info_.lexiconSize, word, 0);
    writer.Flush();
    // The old size is the new word's id: with a size of 500 the word becomes 500 and the size 501.
    // Its frequency starts at 0 until a sentence uses it.
    return info_.lexiconSize++;
}

void Transaction::Replace(const Sentence& sentence) {
    const std::string id = to_string(sentence.id);
    const std::optional<Sentence> stored = SentenceById(sentence.id);
    if (!stored) throw Error("The corpus has no sentence " + id);
    if (stored->words != sentence.words) RequireSameText(*stored, sentence);
    if (sentence.words.size() > stored->words.size()) ExtendOrdinals(sentence.words.size());

    PackedSentence packed;
    Pack(sentence, packed);
    connection_.Execute("UPDATE tavik_sentences SET words = " + connection_.Quote(packed.words) +
                        ", openings = " + connection_.Quote(packed.openings) +
                        ", links = " + connection_.Quote(packed.links) + " WHERE id = " + id);
    // Uses the revision that Commit will store: at revision 7, both write 8. A second edit of the
    // sentence replaces its row.
    connection_.Execute("REPLACE INTO tavik_edits VALUES (" + id + "," + to_string(info_.revision + 1) + ")");
    // A word in both the old and the new list cancels out, and Commit skips it.
    for (const WordId word : stored->words) --frequencyChanges_[word];
    for (const WordId word : sentence.words) ++frequencyChanges_[word];
}

void Transaction::Commit() {
    // Must precede the UPDATE, because ApplyFrequencyChange adjusts the counts it writes.
    for (const auto& [id, change] : frequencyChanges_) {
        if (change != 0) ApplyFrequencyChange(id, change);
    }
    connection_.Execute("UPDATE tavik_corpus SET revision = " + to_string(++info_.revision) + ", words = " +
                        to_string(info_.wordCount) + ", distinct_words = " + to_string(info_.distinctWordCount) +
                        ", lexicon_size = " + to_string(info_.lexiconSize));
    connection_.Execute("COMMIT");
}

// Positions in saved worksheets, and the stored starts of all later sentences, rest on this.
void Transaction::RequireSameText(const Sentence& stored, const Sentence& sentence) {
    const auto text = [this](const std::vector<WordId>& ids) {
        const auto words = Words(ids);
        std::string surfaces;
        for (const WordId id : ids) surfaces += words.at(id)[kMorph];
        return surfaces;
    };
    // Boundary words are refused whatever their surface. Otherwise only the joined text counts, so
    // "ab" + "c" may become "a" + "bc".
    const bool holdsBoundary = std::ranges::any_of(sentence.words, [](WordId id) { return id <= kEos; });
    if (holdsBoundary || text(stored.words) != text(sentence.words)) {
        throw Error("The new words do not spell the text of sentence " + to_string(sentence.id));
    }
}

void Transaction::ExtendOrdinals(std::size_t wordCount) {
    Inserter ordinals(connection_, schema::kLive, "ordinals");
    const std::uint64_t last = connection_.QueryNumber("SELECT MAX(n) FROM tavik_ordinals");
    // The view needs one number beyond the last word. If the highest is 40 and the sentence has 42
    // words, 41, 42 and 43 are added; if there are enough, none.
    for (std::uint64_t n = last + 1; n <= wordCount + 1; ++n) ordinals.Add(n);
    ordinals.Flush();
}

void Transaction::ApplyFrequencyChange(WordId id, std::int64_t change) {
    const std::string where = " WHERE id = " + to_string(id);
    const auto before =
        static_cast<std::int64_t>(connection_.QueryNumber("SELECT frequency FROM tavik_lexicon" + where));
    connection_.Execute("UPDATE tavik_lexicon SET frequency = " + to_string(before + change) + where);
    info_.wordCount += change;
    // Changes only when a word comes into use or falls out of it: 0 to 2 adds 1, 3 to 0 takes 1
    // away, 3 to 1 leaves the count alone.
    info_.distinctWordCount += (before + change > 0) - (before > 0);
}

}  // namespace store
