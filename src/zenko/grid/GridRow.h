#pragma once

#include <QString>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/model/AttributeNames.h"

namespace zenko {

// One word-count row: the seven key values and one count per count column.
struct GridRow {
    explicit GridRow(std::size_t columns = 1) : counts(std::max<std::size_t>(columns, 1), 0) {}

    std::array<QString, engine::kAttributeCount> keys;
    std::vector<std::int32_t> counts;
};

}  // namespace zenko
