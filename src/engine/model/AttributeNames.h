#pragma once

#include <QString>
#include <QStringView>

#include <array>

namespace engine {

// The seven attributes of a word, by their fixed index.
enum Attribute : int { Morph, Reading, Pronunciation, Base, Pos, CType, CForm };
inline constexpr int kAttributeCount = 7;

const std::array<QString, kAttributeCount>& AttributeNames();

// The index 0-6 of the attribute of that name, compared exactly, or -1.
int GetAttributeIndex(QStringView name);
// The table's entry of that name, or null.
const QString* FindAttributeName(QStringView name);

}  // namespace engine
