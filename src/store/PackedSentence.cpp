/*
 * Turns a sentence's words and phrases into three byte strings and back, and checks on both ways
 * that they agree. When unpacking, the order counts: the number of words is held against the
 * openings, the openings then set the number of phrases and their lengths, and the links fill in
 * heads and labels for just that many phrases.
 */
#include "store/PackedSentence.h"

#include <algorithm>
#include <charconv>

#include "store/Error.h"

namespace store {
namespace {

constexpr unsigned kMoreFollow = 0x80;

void Require(bool condition, const Sentence& sentence) {
    if (!condition) throw Error("The words and phrases of sentence " + std::to_string(sentence.id) + " do not agree");
}

void PackWords(const Sentence& sentence, std::string& bytes) {
    bytes.clear();
    for (WordId id : sentence.words) {
        // The cast keeps the lowest eight bits. Id 300 becomes the bytes 0xAC 0x02, and an id
        // below 128 takes one byte.
        for (; id >= kMoreFollow; id >>= 7) bytes += static_cast<char>(id | kMoreFollow);
        bytes += static_cast<char>(id);
    }
}

// Without branches, which the mix of short and long ids would make the processor guess wrong.
void UnpackWords(std::string_view bytes, std::vector<WordId>& words) {
    // Each id takes at least one byte, so this is room enough; the last resize cuts it to the ids
    // that were completed.
    words.resize(bytes.size());
    std::size_t count = 0;
    WordId id = 0;
    unsigned shift = 0;
    for (const unsigned char byte : bytes) {
        // For 0xAC 0x02 the first byte gives 0x2C with more to follow, so `count` stays and
        // `shift` becomes 7. The second adds 2 << 7, which makes 300, and then -more is 0 and
        // clears `id` and `shift` for the next id. The mask of 31 keeps the shift defined on an
        // overlong id.
        id |= (byte & ~kMoreFollow) << (shift & 31);
        words[count] = id;
        const unsigned more = byte >> 7;
        count += 1 - more;
        id &= -more;
        shift = (shift + 7) & -more;
    }
    words.resize(count);
}

void UnpackLinks(std::string_view links, Sentence& sentence) {
    const char* next = links.data();
    const char* const end = next + links.size();
    for (Phrase& phrase : sentence.phrases) {
        const char* const blank = std::from_chars(next, end, phrase.head).ptr;
        const char* const lineEnd = std::find(blank, end, '\n');
        Require(blank != lineEnd && lineEnd != end && phrase.head <= sentence.phrases.size(), sentence);
        phrase.label.assign(blank + 1, lineEnd - blank - 1);
        next = lineEnd + 1;
    }
}

void UnpackOpenings(std::string_view openings, Sentence& sentence) {
    sentence.phrases.resize(std::ranges::count(openings, '1'));
    if (sentence.phrases.empty()) return;
    // Without an opening at the first word, `opened` would still be 0 below and the index would
    // wrap.
    Require(openings.front() == '1', sentence);
    std::size_t opened = 0;
    std::uint32_t length = 0;
    for (const char mark : openings) {
        const bool opens = mark == '1';
        opened += opens;
        // Starts again at 1 on each opening, so "10110" gives phrases of 2, 1 and 2 words.
        length = length * !opens + 1;
        sentence.phrases[opened - 1].wordCount = length;
    }
}

}  // namespace

void Pack(const Sentence& sentence, PackedSentence& packed) {
    PackWords(sentence, packed.words);
    packed.openings.assign(sentence.words.size(), '0');
    packed.links.clear();
    std::size_t first = 0;
    for (const Phrase& phrase : sentence.phrases) {
        // Must come before openings[first] is written. A phrase that runs past the last word is
        // caught here on the next phrase, or by the check after the loop.
        Require(phrase.wordCount > 0 && first < sentence.words.size(), sentence);
        Require(phrase.head <= sentence.phrases.size() && phrase.label.find('\n') == std::string::npos, sentence);
        packed.openings[first] = '1';
        packed.links.append(std::to_string(phrase.head)).append(1, ' ').append(phrase.label).append(1, '\n');
        first += phrase.wordCount;
    }
    Require(!sentence.words.empty() && (sentence.phrases.empty() || first == sentence.words.size()), sentence);
}

void Unpack(std::string_view words, std::string_view openings, std::string_view links, Sentence& sentence) {
    UnpackWords(words, sentence.words);
    Require(!openings.empty() && sentence.words.size() == openings.size(), sentence);
    UnpackOpenings(openings, sentence);
    UnpackLinks(links, sentence);
}

}  // namespace store
