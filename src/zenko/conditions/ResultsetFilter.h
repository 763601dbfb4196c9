#pragma once

#include <string>
#include <string_view>

namespace zenko {

// Which of a query's hits the engine sends: the first, the last or a random choice, at most `maximumCount` (0 is
// all), and in mode 0 the records from `from` to `to` (-1 when the range is open). Every query line carries its
// text form.
struct ResultsetFilter {
    enum Mode { FromBeginning = 0, FromEnd = 1, Random = 2 };

    int maximumCount = 0, from = 0, to = 0, mode = 0;
    bool autoIncrement = false;

    // "B0:0", "B10:5:20", "E25", "R10"; "0" for a negative maximum; empty for an unknown mode.
    std::string ToText() const;
    // Reads as far as the text goes; what is missing or no number stays 0. The auto-increment flag is not in it.
    static ResultsetFilter FromText(std::string_view text);

    bool operator==(const ResultsetFilter&) const = default;
};

}  // namespace zenko
