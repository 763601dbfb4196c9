/*
 * Holds the one table of attribute names and looks names up in it, giving an index or a pointer.
 */
#include "engine/model/AttributeNames.h"

#include <algorithm>

namespace engine {

const std::array<QString, kAttributeCount>& AttributeNames() {
    // The order must match the Attribute enum, since an attribute is used as the index: Pos is 4
    // and finds "pos".
    static const std::array<QString, kAttributeCount> names = {
        QStringLiteral("morph"), QStringLiteral("reading"), QStringLiteral("pronunciation"), QStringLiteral("base"),
        QStringLiteral("pos"),   QStringLiteral("ctype"),   QStringLiteral("cform"),
    };
    return names;
}

int GetAttributeIndex(QStringView name) {
    for (int attribute = 0; attribute < kAttributeCount; ++attribute) {
        if (AttributeName(attribute) == name) return attribute;
    }
    return -1;
}

const QString* FindAttributeName(QStringView name) {
    const auto& names = AttributeNames();
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? nullptr : &*found;
}

}  // namespace engine
