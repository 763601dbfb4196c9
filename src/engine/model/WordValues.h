#pragma once

#include <QSharedData>
#include <QString>

#include <array>
#include <string>

#include "engine/model/AttributeNames.h"

namespace engine {

// The seven values of a word, shared by every equal word that came from the same reader: a worksheet holds
// millions of words and only some thousands of distinct ones.
struct WordValues : QSharedData {
    std::array<QString, kAttributeCount> values;
    // The seven values as a word record writes them, in `encoding`, when they were read from a reader; writing the
    // word again in that encoding copies them. Set before the values are shared, and dropped by any change.
    std::string encoded;
    std::string encoding;
};

}  // namespace engine
