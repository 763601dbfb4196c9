#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "store/Records.h"
#include "trelk/PackedStrings.h"

namespace trelk {

// A word's values, borrowed from wherever the word is kept; they compare as the stored words do.
using WordView = std::array<std::string_view, store::kAttributeCount>;

inline WordView ViewOf(const store::Word& word) {
    WordView view;
    for (std::size_t a = 0; a < word.size(); ++a) view[a] = word[a];
    return view;
}

// The words of a lexicon with all their values run together in one buffer, seven a word: a lexicon of 200,000
// words in about a third of the memory that seven strings a word take. Views of it hold until it grows.
class PackedLexicon {
public:
    PackedLexicon() = default;
    // The words whose values are `bytes`, ending at `ends`: both as Bytes() and Ends() gave them, read in place.
    PackedLexicon(std::span<const char> bytes, std::span<const std::uint32_t> ends) : values_(bytes, ends) {}

    std::size_t size() const { return values_.size() / store::kAttributeCount; }
    void push_back(const store::Word& word);
    void reserve(std::size_t words) { values_.reserve(words * store::kAttributeCount); }

    std::string_view Value(std::size_t id, std::size_t attribute) const {
        return values_[id * store::kAttributeCount + attribute];
    }
    WordView operator[](std::size_t id) const;
    store::Word Word(std::size_t id) const;
    std::span<const char> Bytes() const { return values_.Bytes(); }
    std::span<const std::uint32_t> Ends() const { return values_.Ends(); }

private:
    PackedStrings values_;
};

}  // namespace trelk
