#pragma once

#include <cstddef>

#include "platform/Positions.h"

namespace zenko {

// A grid's column 0 is the row header, and columns 1 to 7 show the seven attributes in order: these give the one
// from the other, the attribute as an index of the tables that hold one thing per attribute.
constexpr int AttributeColumn(std::size_t attribute) {
    return platform::ToInt(attribute) + 1;
}
// The caller has checked that the column is one of the attributes'.
constexpr std::size_t ColumnAttribute(int column) {
    return platform::ToIndex(column - 1);
}

}  // namespace zenko
