#pragma once

#include <unordered_map>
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
    WordId Size() const { return static_cast<WordId>(packedWords_.size()); }
    Word WordOf(WordId id) const;
    Tally& TallyOf(WordId id) { return tallies_.at(id); }
    const Tally& TallyOf(WordId id) const { return tallies_.at(id); }

private:
    // A word is kept as one string, which takes a third of the memory of seven. The key of the last lookup is
    // kept too, so that a word that is known already costs no allocation.
    std::unordered_map<std::string, WordId> ids_;
    std::string key_;
    std::vector<const std::string*> packedWords_;
    std::vector<Tally> tallies_;
};

}  // namespace store
