#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "trelk/PhraseLink.h"

namespace trelk {

// A sentence's phrases, read in place. Most sentences keep each phrase in four bytes, its word count, head and
// label packed together; a sentence with a phrase too large for that keeps all of its phrases in full.
class PhraseLinks {
public:
    static constexpr unsigned kCountBits = 10;
    static constexpr unsigned kHeadBits = 12;
    static constexpr unsigned kLabelBits = 32 - kCountBits - kHeadBits;

    // The four bytes of a phrase, if each of its fields fits.
    static std::optional<std::uint32_t> Pack(const PhraseLink& link) {
        if (link.wordCount >> kCountBits || link.head >> kHeadBits || link.label >> kLabelBits) return std::nullopt;
        return link.wordCount | link.head << kCountBits | link.label << (kCountBits + kHeadBits);
    }
    static PhraseLink Unpack(std::uint32_t packed) {
        return {packed & ((1u << kCountBits) - 1), (packed >> kCountBits) & ((1u << kHeadBits) - 1),
                packed >> (kCountBits + kHeadBits)};
    }

    PhraseLinks(const std::uint32_t* packed, std::uint32_t size) : packed_(packed), size_(size) {}
    PhraseLinks(const PhraseLink* wide, std::uint32_t size) : wide_(wide), size_(size) {}

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    PhraseLink operator[](std::size_t at) const { return wide_ ? wide_[at] : Unpack(packed_[at]); }

private:
    const std::uint32_t* packed_ = nullptr;
    const PhraseLink* wide_ = nullptr;
    std::uint32_t size_ = 0;
};

}  // namespace trelk
