#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "trelk/PackedLexicon.h"

namespace trelk {

// The lexicon as an engine in one encoding receives it back: the values that plain conditions compare with. Nearly
// every word comes back as it was stored, so only the others are copied, and the rest are read from the lexicon
// itself: in UTF-8 none is copied.
class ReceivedWords {
public:
    // The lexicon must outlive this, and may grow.
    explicit ReceivedWords(const PackedLexicon& lexicon) : lexicon_(&lexicon) {}

    std::size_t size() const { return lexicon_->size(); }
    WordView operator[](std::size_t id) const {
        const std::uint32_t slot = Slot(id);
        return slot == 0 ? (*lexicon_)[id] : changed_[slot - 1];
    }
    std::string_view Value(std::size_t id, std::size_t attribute) const {
        const std::uint32_t slot = Slot(id);
        return slot == 0 ? lexicon_->Value(id, attribute) : changed_.Value(slot - 1, attribute);
    }

    // How many words of the lexicon have been looked at.
    std::size_t Covered() const { return slots_.size(); }
    // The next word of the lexicon comes back as it was stored.
    void AddSame() { slots_.push_back(0); }
    // The next word of the lexicon comes back as `received`.
    void AddChanged(const store::Word& received) {
        changed_.push_back(received);
        slots_.push_back(static_cast<std::uint32_t>(changed_.size()));
    }

private:
    std::uint32_t Slot(std::size_t id) const { return id < slots_.size() ? slots_[id] : 0; }

    const PackedLexicon* lexicon_;
    // For each word looked at, 0 when it comes back unchanged, else its index in changed_ plus one.
    std::vector<std::uint32_t> slots_;
    PackedLexicon changed_;
};

}  // namespace trelk
