#include "trelk/ResultFilter.h"

#include <algorithm>
#include <charconv>
#include <span>
#include <tuple>
#include <utility>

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
    rest = std::string_view(end, rest.data() + rest.size());
    return true;
}

}  // namespace

ResultFilter ResultFilter::Parse(std::string_view atom) {
    ResultFilter filter;
    if (atom.empty()) return filter;
    if (atom[0] == 'E') filter.mode_ = Mode::FromEnd;
    if (atom[0] == 'R') {
        filter.mode_ = Mode::Random;
        filter.random_.seed(std::random_device{}());
    }
    std::string_view rest = atom.substr(1);
    std::int64_t to = 0;
    if (ReadNumber(rest, false, filter.maximum_) && ReadNumber(rest, true, filter.from_) &&
        ReadNumber(rest, true, to) && to >= filter.from_) {
        filter.to_ = to;
    }
    if (filter.maximum_ < 0) filter.maximum_ = 0;
    return filter;
}

void ResultFilter::AddOther(const Hit& hit) {
    if (maximum_ == 0 && mode_ != Mode::FromBeginning) {
        kept_.push_back(hit);
        return;
    }
    switch (mode_) {
        case Mode::FromBeginning: AddFromBeginning(hit); break;
        case Mode::FromEnd: last_.push_back(hit); break;
        case Mode::Random: AddRandom(hit); break;
    }
}

std::vector<Hit> ResultFilter::Take() {
    if (mode_ == Mode::FromBeginning) CloseSentence();
    if (mode_ == Mode::FromEnd && maximum_ != 0) {
        const std::span ring(last_);
        std::rotate(ring.begin(), ring.subspan(oldest_).begin(), ring.end());
        oldest_ = 0;
        kept_ = std::move(last_);
    }
    if (mode_ == Mode::Random && maximum_ != 0) {
        std::ranges::sort(kept_, {}, [](const Hit& h) { return std::tie(h.sentence, h.begin, h.end); });
    }
    return std::move(kept_);
}

// Stops before a sentence whose hits would not all fit, so that the next page, which starts at that sentence's id,
// loses none; but the first sentence is sent whole, or paging would never move on.
void ResultFilter::AddFromBeginning(const Hit& hit) {
    if (full_ || hit.sentence < from_ || hit.sentence > to_) return;
    if (!sentence_.empty() && sentence_.front().sentence != hit.sentence) CloseSentence();
    if (!full_) sentence_.push_back(hit);
}

void ResultFilter::CloseSentence() {
    if (sentence_.empty()) return;
    if (maximum_ != 0 && !kept_.empty() && std::cmp_greater(kept_.size() + sentence_.size(), maximum_)) {
        full_ = true;
    } else {
        kept_.insert(kept_.end(), sentence_.begin(), sentence_.end());
        if (maximum_ != 0 && std::cmp_greater_equal(kept_.size(), maximum_)) full_ = true;
    }
    sentence_.clear();
}

// Every hit has the same chance to be kept (reservoir sampling); they are put back in corpus order at the end.
void ResultFilter::AddRandom(const Hit& hit) {
    if (std::cmp_less(kept_.size(), maximum_)) {
        kept_.push_back(hit);
        return;
    }
    const std::uint64_t slot = std::uniform_int_distribution<std::uint64_t>(0, total_ - 1)(random_);
    if (std::cmp_less(slot, maximum_)) kept_[slot] = hit;
}

}  // namespace trelk
