#include "trelk/LiteralPlaces.h"

#include <algorithm>
#include <cstring>

#include "trelk/SurfaceFinder.h"

namespace trelk {
namespace {

// A chain for each subset of the literal's inner character boundaries: past this many characters, a scan.
constexpr std::size_t kMostCharacters = 12;
// A piece that more words can be is priced as too frequent without reading them all.
constexpr std::size_t kMostWords = 4096;
// A looked-up place costs about as much as scanning this many words' text.
constexpr std::size_t kScanShare = 32;
constexpr std::uint64_t kLeastBudget = 1024;

enum Kind { kInside, kEnding, kWhole, kStarting };

}  // namespace

LiteralPlaces::LiteralPlaces(const CorpusData& data, store::Charset charset, std::string literal)
    : data_(data),
      charset_(charset),
      literal_(std::move(literal)),
      budget_(std::max<std::uint64_t>(data.Words().size() / kScanShare, kLeastBudget)) {
    for (std::size_t at = 0; at < literal_.size(); ++at) {
        if ((static_cast<unsigned char>(literal_[at]) & 0xC0) != 0x80) boundaries_.push_back(at);
    }
    boundaries_.push_back(literal_.size());
}

std::optional<std::vector<std::uint32_t>> LiteralPlaces::Find(const SurfaceText& text) const {
    const auto pieces = Choose();
    if (!pieces) return std::nullopt;
    // Where each looked-up word stands, and where a match would start from its start, in corpus order, so that one
    // walk over the sentences finds each one's sentence.
    const WordPostings& postings = data_.Postings();
    std::vector<std::pair<std::uint32_t, std::int64_t>> candidates;
    for (const Piece* piece : *pieces) {
        for (const auto& start : piece->starts) {
            // Named apart from the loop, since clang-tidy's compiler lets no lambda capture a structured binding.
            const auto shift = start.second;
            postings.ForEach(start.first, [&](std::uint32_t place) { candidates.emplace_back(place, shift); });
        }
    }
    std::ranges::sort(candidates);
    std::vector<std::uint32_t> matches;
    AddMatches(text, candidates, matches);
    std::ranges::sort(matches);
    matches.erase(std::unique(matches.begin(), matches.end()), matches.end());
    return matches;
}

// The pieces to look up: the inside one, and the rarest of each chain.
std::optional<std::vector<const LiteralPlaces::Piece*>> LiteralPlaces::Choose() const {
    const std::size_t characters = boundaries_.size() - 1;
    if (literal_.empty() || characters > kMostCharacters) return std::nullopt;
    std::vector<const Piece*> chosen{&Inside()};
    // Bit i of a chain: a word ends after character i + 1.
    for (std::uint32_t chain = 1; chain < (1u << (characters - 1)); ++chain) {
        std::vector<std::size_t> cuts;
        for (std::size_t i = 0; i + 1 < characters; ++i) {
            if (chain & (1u << i)) cuts.push_back(i + 1);
        }
        const Piece* rarest = &Ending(cuts.front());
        for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
            const Piece& whole = Whole(cuts[i], cuts[i + 1]);
            if (whole.cost < rarest->cost) rarest = &whole;
        }
        const Piece& starting = Starting(cuts.back());
        if (starting.cost < rarest->cost) rarest = &starting;
        if (std::ranges::find(chosen, rarest) == chosen.end()) chosen.push_back(rarest);
    }
    std::uint64_t total = 0;
    for (const Piece* piece : chosen) {
        if (piece->cost == kTooMany) return std::nullopt;
        total += piece->cost;
    }
    if (total > budget_) return std::nullopt;
    return chosen;
}

const LiteralPlaces::Piece& LiteralPlaces::Inside() const {
    auto [entry, isNew] = pieces_.try_emplace({kInside, 0, 0});
    if (isNew) entry->second = Priced(data_.Surfaces(charset_).Holding(literal_, kMostWords));
    return entry->second;
}

// The words that end with the literal's characters before `boundary`.
const LiteralPlaces::Piece& LiteralPlaces::Ending(std::size_t boundary) const {
    auto [entry, isNew] = pieces_.try_emplace({kEnding, boundary, 0});
    if (isNew) {
        const std::string_view text = std::string_view(literal_).substr(0, boundaries_[boundary]);
        entry->second = Priced(data_.Surfaces(charset_).Ending(text, kMostWords));
    }
    return entry->second;
}

// The words whose surface is the literal's characters from `from` to `to`.
const LiteralPlaces::Piece& LiteralPlaces::Whole(std::size_t from, std::size_t to) const {
    auto [entry, isNew] = pieces_.try_emplace({kWhole, from, to});
    if (!isNew) return entry->second;
    const std::size_t begin = boundaries_[from];
    const auto ids = data_.WithValue(charset_, store::kMorph, literal_.substr(begin, boundaries_[to] - begin));
    std::vector<std::pair<store::WordId, std::int64_t>> starts;
    for (const store::WordId id : ids) starts.emplace_back(id, -static_cast<std::int64_t>(begin));
    entry->second = ids.size() <= kMostWords ? Priced(std::move(starts)) : Piece{{}, kTooMany};
    return entry->second;
}

// The words that start with the literal's characters from `boundary` on.
const LiteralPlaces::Piece& LiteralPlaces::Starting(std::size_t boundary) const {
    auto [entry, isNew] = pieces_.try_emplace({kStarting, boundary, 0});
    if (!isNew) return entry->second;
    const std::size_t begin = boundaries_[boundary];
    const auto ids = data_.WithPrefix(charset_, store::kMorph, literal_.substr(begin));
    std::vector<std::pair<store::WordId, std::int64_t>> starts;
    if (ids.size() <= kMostWords) {
        for (const store::WordId id : ids) starts.emplace_back(id, -static_cast<std::int64_t>(begin));
    }
    entry->second = ids.size() <= kMostWords ? Priced(std::move(starts)) : Piece{{}, kTooMany};
    return entry->second;
}

// A match starts where the piece's text starts in the word.
LiteralPlaces::Piece LiteralPlaces::Priced(const std::optional<std::vector<SurfaceFinder::Place>>& places) const {
    if (!places) return {{}, kTooMany};
    std::vector<std::pair<store::WordId, std::int64_t>> starts;
    for (const SurfaceFinder::Place& place : *places) starts.emplace_back(place.id, place.offset);
    return Priced(std::move(starts));
}

LiteralPlaces::Piece LiteralPlaces::Priced(std::vector<std::pair<store::WordId, std::int64_t>> starts) const {
    const auto& frequencies = data_.Frequencies();
    // The words that occur nowhere, the boundary words among them, have nothing to look up.
    std::erase_if(starts,
                  [&](const auto& start) { return start.first <= store::kEos || frequencies[start.first] == 0; });
    Piece piece{std::move(starts), 0};
    for (const auto& [id, shift] : piece.starts) piece.cost += frequencies[id];
    return piece;
}

// The places where the literal stands in the text, starting where the candidates put it.
void LiteralPlaces::AddMatches(const SurfaceText& text,
                               const std::vector<std::pair<std::uint32_t, std::int64_t>>& candidates,
                               std::vector<std::uint32_t>& matches) const {
    const auto& sentences = data_.Sentences();
    const auto& words = data_.Words();
    const auto& lengths = data_.SurfaceLengths(charset_);
    std::uint32_t sentence = 0;
    for (const auto& [place, shift] : candidates) {
        sentence = data_.SentenceOf(place, sentence);
        std::int64_t start = text.Start(sentence);
        for (std::uint32_t at = sentences[sentence].first + 1; at < place; ++at) start += lengths[words[at]];
        start += shift;
        // The text of a sentence ends with a line feed, which no match holds.
        if (start < text.Start(sentence) ||
            start + static_cast<std::int64_t>(literal_.size()) >= text.Start(sentence + 1))
            continue;
        if (std::memcmp(text.bytes.data() + start, literal_.data(), literal_.size()) == 0)
            matches.push_back(static_cast<std::uint32_t>(start));
    }
}

}  // namespace trelk
