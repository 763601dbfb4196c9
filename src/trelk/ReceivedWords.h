#pragma once

#include <cstdint>
#include <vector>

#include "store/Records.h"

namespace trelk {

// The lexicon as an engine in one encoding receives it back: the values that plain conditions compare with. Nearly
// every word comes back as it was stored, so only the others are copied, and the rest are read from the lexicon
// itself: in UTF-8 none is copied.
class ReceivedWords {
public:
    // The lexicon must outlive this, and may grow.
    explicit ReceivedWords(const std::vector<store::Word>& lexicon) : lexicon_(&lexicon) {}

    std::size_t size() const { return lexicon_->size(); }
    const store::Word& operator[](std::size_t id) const {
        const std::uint32_t slot = id < slots_.size() ? slots_[id] : 0;
        return slot == 0 ? (*lexicon_)[id] : changed_[slot - 1];
    }

    // How many words of the lexicon have been looked at.
    std::size_t Covered() const { return slots_.size(); }
    // The next word of the lexicon comes back as it was stored.
    void AddSame() { slots_.push_back(0); }
    // The next word of the lexicon comes back as `received`.
    void AddChanged(store::Word received) {
        changed_.push_back(std::move(received));
        slots_.push_back(static_cast<std::uint32_t>(changed_.size()));
    }

private:
    const std::vector<store::Word>* lexicon_;
    // For each word looked at, 0 when it comes back unchanged, else its index in changed_ plus one.
    std::vector<std::uint32_t> slots_;
    std::vector<store::Word> changed_;
};

}  // namespace trelk
