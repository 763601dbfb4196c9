#include "trelk/ByteSearch.h"

#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace trelk {
namespace {

bool Continues(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Lower is rarer. The last byte of a character of two or more bytes varies most; a byte inside one (the 0x81 of
// most kana) and a character's first byte vary least; plain ASCII lies between.
int Commonness(const std::string& needle, std::size_t at) {
    const auto byte = static_cast<unsigned char>(needle[at]);
    if (!Continues(byte)) return byte < 0x80 ? 1 : 3;
    const bool last = at + 1 == needle.size() || !Continues(static_cast<unsigned char>(needle[at + 1]));
    return last ? 0 : 2;
}

}  // namespace

ByteSearch::ByteSearch(std::string needle) : needle_(std::move(needle)) {
    if (needle_.size() < 2) return;
    // The rarest byte, the later one among equals, then the rarest of a different value elsewhere.
    std::size_t rare = 0;
    for (std::size_t at = 1; at < needle_.size(); ++at) {
        if (Commonness(needle_, at) <= Commonness(needle_, rare)) rare = at;
    }
    std::size_t other = rare == 0 ? 1 : 0;
    for (std::size_t at = 0; at < needle_.size(); ++at) {
        if (at == rare) continue;
        const int score = Commonness(needle_, at) + (needle_[at] == needle_[rare] ? 4 : 0);
        const int best = Commonness(needle_, other) + (needle_[other] == needle_[rare] ? 4 : 0);
        if (score < best) other = at;
    }
    first_ = std::min(rare, other);
    second_ = std::max(rare, other);
}

std::size_t ByteSearch::Find(std::string_view text, std::size_t from) const {
    const std::size_t size = needle_.size();
    if (size == 0) return from <= text.size() ? from : npos;
    if (size == 1) {
        if (from >= text.size()) return npos;
        const void* found = std::memchr(text.data() + from, needle_[0], text.size() - from);
        return found ? static_cast<std::size_t>(static_cast<const char*>(found) - text.data()) : npos;
    }
#if defined(__SSE2__)
    const __m128i first = _mm_set1_epi8(needle_[first_]);
    const __m128i second = _mm_set1_epi8(needle_[second_]);
    const char* const data = text.data();
    // Each block tries the sixteen places from `from` on, all of which leave room for the whole needle.
    for (; from + size + 15 <= text.size(); from += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + from + first_));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + from + second_));
        auto mask = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, first), _mm_cmpeq_epi8(b, second))));
        while (mask != 0) {
            const std::size_t at = from + static_cast<std::size_t>(std::countr_zero(mask));
            if (std::memcmp(data + at, needle_.data(), size) == 0) return at;
            mask &= mask - 1;
        }
    }
#endif
    return FindSlowly(text, from);
}

std::size_t ByteSearch::FindSlowly(std::string_view text, std::size_t from) const {
    if (from > text.size()) return npos;
    const std::size_t found = text.find(needle_, from);
    return found == std::string_view::npos ? npos : found;
}

}  // namespace trelk
