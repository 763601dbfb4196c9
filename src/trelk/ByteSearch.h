#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace trelk {

// Finds a string of bytes in a long buffer. Sixteen places are tried at once on two of its bytes, chosen to be rare
// in Japanese text: every kana and most kanji share their first bytes, so those bytes would stop the scan at nearly
// every character. Only where both bytes stand is the whole string compared.
class ByteSearch {
public:
    explicit ByteSearch(std::string needle);

    // Where the string first stands at or after `from` in `text`, or npos. An empty string stands at `from`.
    std::size_t Find(std::string_view text, std::size_t from) const;
    const std::string& Needle() const { return needle_; }

    static constexpr std::size_t npos = std::string_view::npos;

private:
    std::size_t FindSlowly(std::string_view text, std::size_t from) const;

    std::string needle_;
    // The offsets in the needle of the two bytes tried first; the same offset for a needle of one byte.
    std::size_t first_ = 0;
    std::size_t second_ = 0;
};

}  // namespace trelk
