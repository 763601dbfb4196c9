#pragma once

#include <cstdint>
#include <vector>

#include "engine/model/KwicProperty.h"

namespace engine {

// Numbers the distinct sets of values that words share, in the order they are first met: an open table by the
// address of the shared values, small enough to stay in cache where a node-based map would miss once per word.
class SharedValuesIndex {
public:
    // The number of the word's values, and the word kept as their representative when they are new.
    std::uint32_t Of(const KwicProperty& word) {
        const void* identity = &word.GetValue(Morph);
        Slot& slot = Find(identity);
        if (slot.identity) return slot.index;
        const auto index = static_cast<std::uint32_t>(words_.size());
        slot = {identity, index};
        words_.push_back(&word);
        if (words_.size() * 2 > slots_.size()) Grow();
        return index;
    }
    // Starts bringing the word's place in the table into the cache, for a lookup soon after.
    void Prefetch(const KwicProperty& word) const { __builtin_prefetch(&slots_[Home(&word.GetValue(Morph))]); }
    // One word for each number.
    const std::vector<const KwicProperty*>& Words() const { return words_; }

private:
    struct Slot {
        const void* identity = nullptr;
        std::uint32_t index = 0;
    };

    std::size_t Home(const void* identity) const {
        return (reinterpret_cast<std::uintptr_t>(identity) * 0x9E3779B97F4A7C15u >> 32) & (slots_.size() - 1);
    }
    Slot& Find(const void* identity) {
        const std::size_t mask = slots_.size() - 1;
        std::size_t at = Home(identity);
        while (slots_[at].identity && slots_[at].identity != identity) at = (at + 1) & mask;
        return slots_[at];
    }
    void Grow() {
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        for (const Slot& slot : old) {
            if (slot.identity) Find(slot.identity) = slot;
        }
    }

    std::vector<Slot> slots_ = std::vector<Slot>(1024);
    std::vector<const KwicProperty*> words_;
};

}  // namespace engine
