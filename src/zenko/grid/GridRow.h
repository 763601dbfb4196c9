#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/model/AttributeNames.h"

namespace zenko {

// One word-count row: the seven key values and one count per count column.
struct GridRow {
    explicit GridRow(int columns = 1) : counts(static_cast<std::size_t>(columns < 1 ? 1 : columns), 0) {}

    std::array<QString, engine::kAttributeCount> keys;
    std::vector<std::int32_t> counts;
};

}  // namespace zenko
