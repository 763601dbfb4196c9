#pragma once

#include <QSharedData>
#include <QString>

#include <array>

#include "engine/model/AttributeNames.h"

namespace engine {

// The seven values of a word, shared by every equal word that came from the same reader: a worksheet holds
// millions of words and only some thousands of distinct ones.
struct WordValues : QSharedData {
    std::array<QString, kAttributeCount> values;
};

}  // namespace engine
