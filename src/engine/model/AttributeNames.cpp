#include "engine/model/AttributeNames.h"

namespace engine {

const std::array<QString, kAttributeCount>& AttributeNames() {
    static const std::array<QString, kAttributeCount> names = {
        QStringLiteral("morph"), QStringLiteral("reading"), QStringLiteral("pronunciation"), QStringLiteral("base"),
        QStringLiteral("pos"),   QStringLiteral("ctype"),   QStringLiteral("cform"),
    };
    return names;
}

int GetAttributeIndex(QStringView name) {
    const auto& names = AttributeNames();
    for (int i = 0; i < kAttributeCount; ++i) {
        if (names[static_cast<std::size_t>(i)] == name) return i;
    }
    return -1;
}

const QString* FindAttributeName(QStringView name) {
    const int index = GetAttributeIndex(name);
    return index < 0 ? nullptr : &AttributeNames()[static_cast<std::size_t>(index)];
}

}  // namespace engine
