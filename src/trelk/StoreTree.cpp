/*
 * Replaces the phrase structure of one stored sentence with that of a received tree, leaving its
 * words as they are. A tree word may span several stored words, so the tree's words are first
 * matched against the stored surfaces, and the counts from that match turn the tree's phrases into
 * phrases of stored words. Heads and labels are then set on a copy of the sentence and checked for
 * cycles. The copy reaches the transaction only at the end, so a refused tree replaces nothing.
 */
#include "trelk/StoreTree.h"

#include <iterator>

#include "store/Charsets.h"
#include "trelk/RecordWriter.h"
#include "trelk/Refusal.h"
#include "trelk/StoredSentence.h"

namespace trelk {
namespace {

using store::Charset;

struct TreePhrase {
    std::uint32_t wordCount = 0;  // of stored words
    std::int64_t head = 0;
    char relation = ' ';
    std::size_t lastWord = 0;  // the index of its last stored word
};

// For each word of the tree, how many stored words it covers.
std::vector<std::size_t> Cover(const StoredSentence& stored, Charset charset, const std::vector<SentWord>& words) {
    std::vector<std::size_t> counts;
    std::size_t next = 0;
    for (const SentWord& word : words) {
        const std::string& surface = word.word[store::kMorph];
        std::string received;
        std::size_t count = 0;
        // The first stored word is taken whatever the sizes, so that one whose surface takes no
        // byte can still be matched. Stored "ab", "c", "d" against tree words "abc", "d" gives the
        // counts 2 and 1; a tree word "a" would take all of "ab" and be refused.
        while (next < stored.Size() && (count == 0 || received.size() < surface.size())) {
            const std::string& morph = stored.WordAt(next++)[store::kMorph];
            received += charset == Charset::Utf8 ? morph : store::AsReceived(morph, charset);
            ++count;
        }
        if (received != surface) throw Refusal("The tree's words are not whole words of its sentence");
        counts.push_back(count);
    }
    if (next != stored.Size()) throw Refusal("The tree's words do not cover the whole sentence");
    return counts;
}

// Head and relation come from the first word of each phrase; those of its later words are not
// read. Counts 2, 1, 1 with phrase numbers 1, 1, 2 give word counts 3 and 1, and last words 2 and
// 3.
std::vector<TreePhrase> Phrases(const std::vector<SentWord>& words, const std::vector<std::size_t>& counts) {
    std::vector<TreePhrase> phrases;
    std::size_t stored = 0;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const SentWord& word = words[i];
        if (phrases.empty() || word.phrase != std::ssize(phrases)) {
            if (word.phrase != std::ssize(phrases) + 1)
                throw Refusal("The tree's phrases are not numbered 1, 2, 3 … in word order");
            phrases.push_back({0, word.head, word.relation, 0});
        }
        phrases.back().wordCount += static_cast<std::uint32_t>(counts[i]);
        stored += counts[i];
        phrases.back().lastWord = stored - 1;
    }
    return phrases;
}

void RequireNoCycle(const std::vector<store::Phrase>& phrases) {
    for (std::size_t start = 0; start < phrases.size(); ++start) {
        std::size_t steps = 0;
        for (std::uint32_t p = phrases[start].head; p != 0; p = phrases[p - 1].head) {
            // A walk can enter a loop that its start is not part of, as when 1 depends on 2, 2 on
            // 3 and 3 on 2; only the step count ends that one.
            if (p == start + 1 || ++steps > phrases.size())
                throw Refusal("The tree's heads form a cycle through phrase " + std::to_string(start + 1));
        }
    }
}

}  // namespace

void StoreTree(store::Transaction& transaction, Charset charset, std::uint32_t position,
               const std::vector<SentWord>& words) {
    const std::optional<StoredSentence> stored = StoredSentence::At(transaction, position, charset);
    if (!stored) throw Refusal("The position " + std::to_string(position) + " lies outside the corpus's text");
    const std::vector<TreePhrase> tree = Phrases(words, Cover(*stored, charset, words));
    const std::vector<std::size_t> oldPhraseOf = stored->PhraseIndexes();
    const std::vector<store::Phrase>& old = stored->Sentence().phrases;
    store::Sentence sentence = stored->Sentence();
    sentence.phrases.clear();
    for (const TreePhrase& phrase : tree) {
        // Any head outside 1 to the number of phrases is stored as 0, which also ends the walks of
        // RequireNoCycle.
        const bool inSentence = phrase.head > 0 && phrase.head <= std::ssize(tree);
        const std::string sent(1, phrase.relation);
        std::string label = RelationOf(sent) == ' ' ? "" : sent;
        // A label of more than one character travels as its first: keep the stored one when it is what was sent.
        if (!old.empty()) {
            // The new phrases may be cut differently from the old ones, so the old phrase is the
            // one that held the new phrase's last stored word.
            const std::string& kept = old[oldPhraseOf[phrase.lastWord]].label;
            if (RelationOf(kept) == phrase.relation) label = kept;
        }
        sentence.phrases.push_back({phrase.wordCount, inSentence ? static_cast<std::uint32_t>(phrase.head) : 0, label});
    }
    RequireNoCycle(sentence.phrases);
    transaction.Replace(sentence);
}

}  // namespace trelk
