#pragma once

#include <limits>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "trelk/CorpusData.h"

namespace trelk {

// Where a literal string stands in the running text of a corpus without blanks, found from the postings of the
// words that it can touch instead of by reading the whole text. A match lies inside one word, or runs from the end
// of one word over none or more whole words into the start of another. Every such chain of pieces has one piece
// whose words are looked up: the rarest.
class LiteralPlaces {
public:
    LiteralPlaces(const CorpusData& data, store::Charset charset, std::string literal);

    // Every offset into `text` where the literal starts and ends within one sentence, in order, overlapping ones
    // included; nullopt when the words it can touch are too frequent for their postings to be the quicker way.
    std::optional<std::vector<std::uint32_t>> Find(const SurfaceText& text) const;

private:
    // The words that one piece can be, each with where a match would start from that word's start.
    struct Piece {
        std::vector<std::pair<store::WordId, std::int64_t>> starts;
        std::uint64_t cost = 0;  // the words' occurrences; kTooMany when the words are too many
    };
    static constexpr std::uint64_t kTooMany = std::numeric_limits<std::uint64_t>::max();

    std::optional<std::vector<const Piece*>> Choose() const;
    const Piece& Inside() const;
    const Piece& Ending(std::size_t boundary) const;
    const Piece& Whole(std::size_t from, std::size_t to) const;
    const Piece& Starting(std::size_t boundary) const;
    Piece Priced(const std::optional<std::vector<SurfaceFinder::Place>>& places) const;
    Piece Priced(std::vector<std::pair<store::WordId, std::int64_t>> starts) const;
    void AddMatches(const SurfaceText& text, const std::vector<std::pair<std::uint32_t, std::int64_t>>& candidates,
                    std::vector<std::uint32_t>& matches) const;

    const CorpusData& data_;
    store::Charset charset_;
    std::string literal_;
    // Where each character of the literal starts, and its end.
    std::vector<std::size_t> boundaries_;
    std::uint64_t budget_;
    // Each piece is priced once, keyed by its kind and boundaries.
    mutable std::map<std::tuple<int, std::size_t, std::size_t>, Piece> pieces_;
};

}  // namespace trelk
