#include "trelk/ResultFilter.h"

#include <algorithm>
#include <charconv>
#include <random>

namespace trelk {
namespace {

// The next signed decimal number, after the separator that stands before it unless it is the first.
bool ReadNumber(std::string_view& rest, bool skipSeparator, std::int64_t& number) {
    if (skipSeparator) {
        if (rest.empty()) return false;
        rest.remove_prefix(1);
    }
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    if (error != std::errc()) return false;
    rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
    return true;
}

}  // namespace

ResultFilter ResultFilter::Parse(std::string_view atom) {
    ResultFilter filter;
    if (atom.empty()) return filter;
    if (atom[0] == 'E') filter.mode_ = Mode::FromEnd;
    if (atom[0] == 'R') filter.mode_ = Mode::Random;
    std::string_view rest = atom.substr(1);
    std::int64_t to = 0;
    if (ReadNumber(rest, false, filter.maximum_) && ReadNumber(rest, true, filter.from_) &&
        ReadNumber(rest, true, to) && to >= filter.from_) {
        filter.to_ = to;
    }
    if (filter.maximum_ < 0) filter.maximum_ = 0;
    return filter;
}

std::vector<Hit> ResultFilter::Select(const std::vector<Hit>& hits) const {
    switch (mode_) {
        case Mode::FromBeginning: return FromBeginning(hits);
        case Mode::FromEnd: {
            const std::size_t kept = maximum_ == 0 ? hits.size() : std::min<std::size_t>(maximum_, hits.size());
            return std::vector<Hit>(hits.end() - static_cast<std::ptrdiff_t>(kept), hits.end());
        }
        case Mode::Random: return RandomChoice(hits);
    }
    return hits;
}

// Stops before a sentence whose hits would not all fit, so that the next page, which starts at that sentence's id,
// loses none; but the first sentence is sent whole, or paging would never move on.
std::vector<Hit> ResultFilter::FromBeginning(const std::vector<Hit>& hits) const {
    std::vector<Hit> kept;
    auto hit = std::ranges::lower_bound(hits, from_, {}, [](const Hit& h) { return std::int64_t{h.sentence}; });
    while (hit != hits.end() && hit->sentence <= to_) {
        const auto sentenceEnd =
            std::find_if(hit, hits.end(), [&](const Hit& h) { return h.sentence != hit->sentence; });
        const auto count = static_cast<std::size_t>(sentenceEnd - hit);
        if (maximum_ != 0 && !kept.empty() && kept.size() + count > static_cast<std::size_t>(maximum_)) break;
        kept.insert(kept.end(), hit, sentenceEnd);
        hit = sentenceEnd;
        if (maximum_ != 0 && kept.size() >= static_cast<std::size_t>(maximum_)) break;
    }
    return kept;
}

std::vector<Hit> ResultFilter::RandomChoice(const std::vector<Hit>& hits) const {
    if (maximum_ == 0 || static_cast<std::size_t>(maximum_) >= hits.size()) return hits;
    std::vector<Hit> kept;
    kept.reserve(static_cast<std::size_t>(maximum_));
    std::mt19937_64 random{std::random_device{}()};
    std::ranges::sample(hits, std::back_inserter(kept), maximum_, random);
    return kept;
}

}  // namespace trelk
