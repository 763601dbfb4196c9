#pragma once

#include <QString>

#include <cstdint>

namespace vetrix {

// Where a tree comes from: the hit's source, its record number and the byte span of its sentence in the engine
// encoding, which the store command is given back.
struct TreeHeader {
    QString target;
    std::int32_t record = 0;
    std::int32_t start = 0;
    std::int32_t end = 0;
};

}  // namespace vetrix
