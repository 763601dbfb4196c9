/*
 * Remembers the encoded bytes of shared values in a linear-probing table keyed by their address,
 * not their content. Find must come first, since it takes on the encoding; after a miss the caller
 * adds the bytes it made.
 */
#include "engine/model/WrittenWords.h"

#include <algorithm>
#include <climits>

namespace engine {
namespace {

std::size_t Hash(const WordValues* values) {
    // Aligned addresses have the same lowest bits, so these are dropped, and the shift after the
    // product keeps its better mixed upper bits.
    return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(values) >> 4) * 0x9e3779b97f4a7c15ull >> 20);
}

}  // namespace

WrittenWords& WrittenWords::ForThisThread() {
    thread_local WrittenWords words;
    return words;
}

WrittenWords::Slot* WrittenWords::Probe(const WordValues* values) {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = Hash(values) & mask;; i = (i + 1) & mask) {
        Slot& slot = slots_[i];
        if (slot.values == nullptr || slot.values == values) return &slot;
    }
}

std::optional<std::string_view> WrittenWords::Find(const QSharedDataPointer<WordValues>& values,
                                                   std::string_view encoding) {
    if (encoding != encoding_) {
        Clear();
        encoding_ = encoding;
    }
    if (slots_.empty()) return std::nullopt;
    const Slot* slot = Probe(values.constData());
    if (slot->values == nullptr) return std::nullopt;
    // The view points into bytes_, so it holds only until the next Add or Clear.
    return std::string_view(bytes_).substr(slot->offset, slot->length);
}

void WrittenWords::Add(const QSharedDataPointer<WordValues>& values, std::string_view bytes) {
    if (kept_.size() >= kMaxWords || bytes_.size() + bytes.size() > UINT32_MAX) {
        // Clear empties the encoding too; without putting it back, the next Find would see a
        // change and drop the entry added below.
        const std::string encoding = encoding_;
        Clear();
        encoding_ = encoding;
    }
    if ((kept_.size() + 1) * 2 > slots_.size()) Grow();
    Slot* slot = Probe(values.constData());
    slot->values = values.constData();
    slot->offset = static_cast<std::uint32_t>(bytes_.size());
    slot->length = static_cast<std::uint32_t>(bytes.size());
    bytes_.append(bytes);
    kept_.push_back(values);
}

void WrittenWords::Grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(std::max<std::size_t>(1024, old.size() * 2), Slot{});
    for (const Slot& slot : old) {
        // Offsets stay right because bytes_ is not touched.
        if (slot.values != nullptr) *Probe(slot.values) = slot;
    }
}

void WrittenWords::Clear() {
    slots_.clear();
    bytes_.clear();
    kept_.clear();
    encoding_.clear();
}

}  // namespace engine
