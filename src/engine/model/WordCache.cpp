/*
 * Maps a word's encoded bytes to its shared values through a linear-probing table whose slots hold
 * only a tag, an offset and a raw pointer. A caller may prefetch several words first; then Find
 * looks each one up, and on a miss Add stores it under the tag that Find left behind. Slots, key
 * buffer and counts depend on one another, so they are emptied together.
 */
#include "engine/model/WordCache.h"

#include <cstring>

namespace engine {

WordCache& WordCache::ForThisThread() {
    thread_local WordCache cache;
    return cache;
}

// FNV-1a over eight bytes at a time, then mixed: the keys are short, and a lookup must cost little.
std::uint32_t WordCache::Tag(std::string_view bytes) {
    // The length goes into the seed because a short tail is padded with zeros: "a" and "a"
    // followed by a zero byte load the same tail, and only their lengths 1 and 2 tell them apart.
    std::uint64_t hash = 0xcbf29ce484222325ull ^ bytes.size();
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t chunk;
        std::memcpy(&chunk, bytes.data() + i, 8);
        hash = (hash ^ chunk) * 0x100000001b3ull;
        hash ^= hash >> 29;
    }
    if (i < bytes.size()) {
        // The last one to seven bytes in one load, overlapping the chunk before when there is one.
        std::uint64_t tail = 0;
        if (bytes.size() >= 8) {
            // For 11 bytes the loop took bytes 0 to 7, and this load takes bytes 3 to 10.
            std::memcpy(&tail, bytes.data() + bytes.size() - 8, 8);
        } else {
            std::memcpy(&tail, bytes.data() + i, bytes.size() - i);
        }
        hash = (hash ^ tail) * 0x100000001b3ull;
    }
    hash ^= hash >> 32;
    hash *= 0x9e3779b97f4a7c15ull;
    return static_cast<std::uint32_t>((hash ^ (hash >> 29)) >> 32);
}

WordCache::Slot* WordCache::Probe(std::uint32_t tag, std::string_view bytes) {
    const std::size_t mask = slots_.size() - 1;
    // The loop has no other end than a match or an empty slot, so the table must never be full;
    // Add keeps it at most half full. The mask needs a size that is a power of two.
    for (std::size_t i = Home(tag);; i = (i + 1) & mask) {
        Slot& slot = slots_[i];
        if (slot.values == nullptr) return &slot;
        if (slot.tag != tag) continue;
        const char* key = keys_.data() + slot.keyOffset;
        std::uint32_t length = 0;
        std::memcpy(&length, key, sizeof length);
        if (length == bytes.size() && std::memcmp(key + sizeof length, bytes.data(), bytes.size()) == 0) return &slot;
    }
}

WordValues* WordCache::Find(std::string_view encoding, std::string_view bytes, std::uint32_t tag) {
    if (encoding != encoding_) {
        Clear();
        encoding_ = encoding;
    }
    // Set even when the table is empty, since the Add that follows relies on it.
    lastTag_ = tag;
    if (slots_.empty()) return nullptr;
    return Probe(lastTag_, bytes)->values;
}

std::uint32_t WordCache::Prefetch(std::string_view bytes) const {
    const std::uint32_t tag = Tag(bytes);
    if (!slots_.empty()) __builtin_prefetch(&slots_[Home(tag)]);
    return tag;
}

// The key's length and its first bytes share a line, and the values' count stands at their start.
void WordCache::PrefetchEntry(std::uint32_t tag) const {
    if (slots_.empty()) return;
    const Slot& slot = slots_[Home(tag)];
    // Looks at the home slot only; a word that probing moved further on is simply not prefetched.
    if (slot.values == nullptr || slot.tag != tag) return;
    const char* key = keys_.data() + slot.keyOffset;
    __builtin_prefetch(key);
    __builtin_prefetch(key + 64);
    __builtin_prefetch(slot.values);
}

// After a Find of the same bytes that found nothing.
void WordCache::Add(std::string_view bytes, const QSharedDataPointer<WordValues>& values) {
    const std::uint32_t length = static_cast<std::uint32_t>(bytes.size());
    // Offsets have 32 bits, so the key buffer must stay within them. Clearing here leaves
    // encoding_ and lastTag_ as they are, and both still fit the word being added.
    if (values_.size() >= kMaxWords || keys_.size() + sizeof length + bytes.size() > UINT32_MAX) Clear();
    // Must come before Probe, which needs a table that is not empty and whose result Grow would
    // leave dangling. With 1024 slots, the 513th word makes 1026 and doubles the table.
    if ((values_.size() + 1) * 2 > slots_.size()) Grow();
    Slot* slot = Probe(lastTag_, bytes);
    slot->tag = lastTag_;
    slot->keyOffset = static_cast<std::uint32_t>(keys_.size());
    keys_.append(reinterpret_cast<const char*>(&length), sizeof length).append(bytes);
    values_.push_back(values);
    slot->values = const_cast<WordValues*>(values.constData());
}

void WordCache::Grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(std::max<std::size_t>(1024, old.size() * 2), Slot{});
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (slot.values == nullptr) continue;
        // The stored tag gives the new place without hashing again, and keys need no comparing
        // because they are already distinct.
        std::size_t i = slot.tag & mask;
        while (slots_[i].values != nullptr) i = (i + 1) & mask;
        slots_[i] = slot;
    }
}

void WordCache::Clear() {
    slots_.clear();
    keys_.clear();
    values_.clear();
}

}  // namespace engine
