#pragma once

#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "trelk/Hit.h"

namespace trelk {

// Which of a query's hits are sent: the result-set filter atom, such as B0:0, B10:5:20, E25, R3 or 0.
class ResultFilter {
public:
    enum class Mode { FromBeginning, FromEnd, Random };

    // Reads the atom as the filter page writes it; what is missing or not a number stays 0.
    static ResultFilter Parse(std::string_view atom);

    // The hits to send, in corpus order. `hits` must be in corpus order.
    std::vector<Hit> Select(const std::vector<Hit>& hits) const;
    // Whether Select keeps every hit, so that a count need not list them.
    bool KeepsAll() const {
        return maximum_ == 0 &&
               (mode_ != Mode::FromBeginning || (from_ <= 0 && to_ == std::numeric_limits<std::int64_t>::max()));
    }

private:
    std::vector<Hit> FromBeginning(const std::vector<Hit>& hits) const;
    std::vector<Hit> RandomChoice(const std::vector<Hit>& hits) const;

    Mode mode_ = Mode::FromBeginning;
    std::int64_t maximum_ = 0;
    std::int64_t from_ = 0;
    std::int64_t to_ = std::numeric_limits<std::int64_t>::max();
};

}  // namespace trelk
