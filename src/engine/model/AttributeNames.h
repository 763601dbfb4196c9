#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <cstddef>

namespace engine {

// The seven attributes of a word, by their fixed index.
enum Attribute : int { Morph, Reading, Pronunciation, Base, Pos, CType, CForm };
inline constexpr int kAttributeCount = 7;

// An attribute's place in a table of seven, such as AttributeNames(): the one place where an attribute, an int as
// the windows and the files hold it, becomes an index.
constexpr std::size_t AttributeSlot(int attribute) {
    return static_cast<std::size_t>(attribute);
}

const std::array<QString, kAttributeCount>& AttributeNames();
inline const QString& AttributeName(int attribute) {
    return AttributeNames()[AttributeSlot(attribute)];
}

// The index 0-6 of the attribute of that name, compared exactly, or -1.
int GetAttributeIndex(QStringView name);
// The table's entry of that name, or null.
const QString* FindAttributeName(QStringView name);

}  // namespace engine
