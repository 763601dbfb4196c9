#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace store {

// The encodings in which positions are counted.
enum class Charset { ShiftJis, EucJp, Utf8 };
inline constexpr std::array kCharsets{Charset::ShiftJis, Charset::EucJp, Charset::Utf8};

// An encoding's place in a table of one entry for each of kCharsets.
constexpr std::size_t CharsetSlot(Charset charset) {
    return static_cast<std::size_t>(charset);
}

// A position, or a length, in each of the encodings.
struct ByteCounts {
    std::array<std::uint32_t, kCharsets.size()> values{};

    std::uint32_t& operator[](Charset charset) { return values[CharsetSlot(charset)]; }
    std::uint32_t operator[](Charset charset) const { return values[CharsetSlot(charset)]; }
    bool operator==(const ByteCounts&) const = default;
};

// A word is its seven values, in UTF-8.
enum Attribute : std::size_t { kMorph, kReading, kPronunciation, kBase, kPos, kCtype, kCform, kAttributeCount };
using Word = std::array<std::string, kAttributeCount>;
// The longest value that the database keeps, in bytes.
inline constexpr std::size_t kMaxValueBytes = (std::size_t{1} << 24) - 1;

// Ids run from 0 without gaps. Within one load the lexicon only grows, and an id keeps its word.
using WordId = std::uint32_t;
inline constexpr WordId kBos = 0;
inline constexpr WordId kEos = 1;

struct LexiconEntry {
    WordId id = 0;
    Word word;
    // 0 for a word that only a lexicon file lists, or that has been edited away.
    std::uint32_t frequency = 0;
};

struct Phrase {
    std::uint32_t wordCount = 0;  // at least 1
    std::uint32_t head = 0;       // phrases count from 1; 0 is none
    std::string label;            // without line feeds

    bool operator==(const Phrase&) const = default;
};

struct Sentence {
    std::uint32_t id = 0;
    std::uint32_t source = 0;
    ByteCounts start;
    std::vector<WordId> words;    // at least one; without the boundary words
    std::vector<Phrase> phrases;  // none, or covering all the words in order

    bool operator==(const Sentence&) const = default;
};

// Ids run from 0 without gaps, in the order of the sentences. A source may hold no sentence.
struct Source {
    std::uint32_t id = 0;
    std::string name;
    std::uint32_t firstSentence = 0;
    std::uint32_t sentenceCount = 0;
};

// A node of a compound's tree. The root is the compound, and the leaves are its words.
struct Compound {
    Word word;
    std::vector<Compound> children;

    bool operator==(const Compound&) const = default;
};

enum class Spacing { English, Japanese };

struct CorpusInfo {
    std::uint64_t loadId = 0;    // differs from one load to the next
    std::uint64_t revision = 0;  // 0 after a load, and one more with each edit
    Spacing spacing = Spacing::Japanese;
    std::uint32_t sentenceCount = 0;
    std::uint32_t wordCount = 0;          // without the boundary words
    std::uint32_t distinctWordCount = 0;  // of those that occur; without the boundary words
    std::uint32_t lexiconSize = 0;        // the first id that is not in use
    ByteCounts textLength;                // the first position past the last sentence
};

}  // namespace store
