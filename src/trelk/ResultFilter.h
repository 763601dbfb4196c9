#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <string_view>
#include <utility>
#include <vector>

#include "trelk/Hit.h"

namespace trelk {

// Which of a query's hits are sent: the result-set filter atom, such as B0:0, B10:5:20, E25, R3 or 0. A search
// hands it every hit in corpus order, and it keeps only those it will send, so that a query with millions of hits
// holds no more than its page of them (a filter that keeps all holds all).
class ResultFilter {
public:
    enum class Mode { FromBeginning, FromEnd, Random };

    // Reads the atom as the filter page writes it; what is missing or not a number stays 0.
    static ResultFilter Parse(std::string_view atom);

    // The next hit of the query; hits come in corpus order. A frequent word passes millions of hits, so keeping the
    // last ones takes no call.
    void Add(const Hit& hit) {
        ++total_;
        if (mode_ == Mode::FromEnd && maximum_ != 0 && std::cmp_equal(last_.size(), maximum_)) {
            last_[oldest_] = hit;
            if (++oldest_ == last_.size()) oldest_ = 0;
            return;
        }
        AddOther(hit);
    }
    // Adds `count` hits in corpus order, the i-th being `hitAt(i)`: the same as adding each, but a filter that keeps
    // a page of them asks only for those it may keep, and counts the others.
    template <class HitAt>
    void AddMany(std::uint64_t count, HitAt hitAt) {
        std::uint64_t at = 0;
        if (mode_ == Mode::FromEnd && maximum_ != 0) {
            const std::uint64_t skipped = count - std::min(count, static_cast<std::uint64_t>(maximum_));
            total_ += skipped;
            at = skipped;
        }
        const bool pages = mode_ == Mode::FromBeginning && maximum_ != 0;
        for (; at < count && !(pages && full_); ++at) Add(hitAt(at));
        total_ += count - at;
    }
    // How many hits were added.
    std::uint64_t Total() const { return total_; }
    // The hits to send, in corpus order. Call once, after the last Add.
    std::vector<Hit> Take();
    // Whether the filter keeps every hit, so that a count need not list them.
    bool KeepsAll() const {
        return maximum_ == 0 &&
               (mode_ != Mode::FromBeginning || (from_ <= 0 && to_ == std::numeric_limits<std::int64_t>::max()));
    }

private:
    void AddOther(const Hit& hit);
    void AddFromBeginning(const Hit& hit);
    void CloseSentence();
    void AddRandom(const Hit& hit);

    Mode mode_ = Mode::FromBeginning;
    std::int64_t maximum_ = 0;
    std::int64_t from_ = 0;
    std::int64_t to_ = std::numeric_limits<std::int64_t>::max();

    std::uint64_t total_ = 0;
    std::vector<Hit> kept_;
    // From the beginning: the hits of the sentence being added, kept only if all of them fit.
    std::vector<Hit> sentence_;
    bool full_ = false;
    // From the end: the last hits, as a ring whose oldest hit is at `oldest_` once it is full. A frequent word
    // passes through it hundreds of thousands of times, so it moves no memory.
    std::vector<Hit> last_;
    std::size_t oldest_ = 0;
    std::mt19937_64 random_;
};

}  // namespace trelk
