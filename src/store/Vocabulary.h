#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "store/Records.h"

namespace store {

// The distinct words of a load, numbered as they appear, after the two boundary words.
class Vocabulary {
public:
    struct Tally {
        ByteCounts length;
        std::uint32_t frequency = 0;
    };

    Vocabulary();

    WordId Add(const Word& word);
    // The ids of a sentence's words, as Add gives them one by one, into `ids`.
    void Add(std::span<const Word> words, std::vector<WordId>& ids);
    WordId Size() const { return static_cast<WordId>(offsets_.size() - 1); }
    Word WordOf(WordId id) const;
    Tally& TallyOf(WordId id) { return tallies_.at(id); }
    const Tally& TallyOf(WordId id) const { return tallies_.at(id); }

private:
    // A word's place in the table. Its key is found without a look at the words, and its hash is kept, so that a
    // lookup mostly reads one slot and one key.
    struct Slot {
        std::uint32_t hash = 0;
        WordId id = kEmpty;
        std::uint32_t offset = 0;  // of the key in `keys_`
        std::uint32_t length = 0;
    };
    static constexpr WordId kEmpty = 0;  // the boundary words have no key, so no slot holds their ids

    static std::uint32_t HashOf(const Word& word);
    bool Matches(const Slot& slot, const Word& word) const;
    WordId Find(const Word& word, std::uint32_t hash);
    std::size_t FirstSlot(std::uint32_t hash) const { return hash & (slots_.size() - 1); }
    void Grow();

    // The words' keys, one after the other: each is the seven values with a separator after each, so that the
    // table holds no pointers and a known word is found without a copy of its values.
    std::string keys_;
    std::vector<std::uint32_t> offsets_;  // where each id's key begins, and one past the last
    std::vector<Slot> slots_;
    std::vector<Tally> tallies_;
    std::vector<std::uint32_t> sentenceHashes_;  // kept for its memory
};

}  // namespace store
