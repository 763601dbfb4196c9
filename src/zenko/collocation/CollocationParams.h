#pragma once

#include <QStringList>

#include <array>
#include <limits>

#include "engine/model/AttributeNames.h"

namespace zenko {

// The settings of one collocation table, as the collocation page gives them; the counters copy the whole record.
struct CollocationParams {
    enum Statistic : int { RawFrequency, MIScore, NgramRight, NgramLeft, SequenceMining };
    static constexpr int kNoGapLimit = std::numeric_limits<int>::max();

    int statistic = RawFrequency;
    // In attribute order: the attributes that make up a collocate.
    std::array<bool, engine::kAttributeCount> attributes{true, false, false, false, false, false, false};
    int windowLeft = 5;
    int windowRight = 5;
    int minFrequency = 1;
    int minLength = 1;
    int maxGapWidth = kNoGapLimit;
    int maxGaps = 0;
    bool exactMatch = true;
    QStringList stopWords;
};

}  // namespace zenko
