#pragma once

#include <QSharedDataPointer>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/model/WordValues.h"

namespace engine {

// The words already read on this thread, by the bytes that carried their seven values, so that a word read again
// costs a lookup and shares the values read the first time. Each thread has its own table (the console's reader
// parses replies, the main thread worksheets), so none needs a lock; the values it hands out are shared safely
// across threads. It forgets everything when the encoding changes or when it holds kMaxWords words.
//
// An open-addressing table of hashes over one buffer of keys: a lookup touches one slot, one key and the values.
class WordCache {
public:
    static constexpr std::size_t kMaxWords = 1 << 18;

    static WordCache& ForThisThread();

    // The hash of a word's bytes that places and tags its slot.
    static std::uint32_t Tag(std::string_view bytes);

    // The values that these bytes gave before in that encoding, or null. The table holds a count on them.
    WordValues* Find(std::string_view encoding, std::string_view bytes) { return Find(encoding, bytes, Tag(bytes)); }
    // The same, with the tag that Prefetch gave for these bytes.
    WordValues* Find(std::string_view encoding, std::string_view bytes, std::uint32_t tag);
    // Asks for the slot that these bytes would take to be loaded, and gives their tag. A hint only: the table may
    // change before the lookup.
    std::uint32_t Prefetch(std::string_view bytes) const;
    // After Prefetch: asks for the key and the values of the word in that slot, if any.
    void PrefetchEntry(std::uint32_t tag) const;
    void Add(std::string_view bytes, const QSharedDataPointer<WordValues>& values);
    void Clear();
    std::size_t Size() const { return values_.size(); }

private:
    // Sixteen bytes, so that the table of a worksheet's words stays small enough for the caches.
    struct Slot {
        // The hash's upper half, whose low bits also place the slot.
        std::uint32_t tag = 0;
        // Where the key's length (four bytes) and then its bytes stand in keys_.
        std::uint32_t keyOffset = 0;
        // Null in an empty slot; values_ holds the count that keeps them.
        WordValues* values = nullptr;
    };

    std::size_t Home(std::uint32_t tag) const { return tag & (slots_.size() - 1); }
    Slot* Probe(std::uint32_t tag, std::string_view bytes);
    void Grow();

    std::string encoding_;
    std::vector<Slot> slots_;
    std::string keys_;
    // The counts that keep the slots' values alive.
    std::vector<QSharedDataPointer<WordValues>> values_;
    // The last lookup's tag, so that Add does not hash again.
    std::uint32_t lastTag_ = 0;
};

}  // namespace engine
