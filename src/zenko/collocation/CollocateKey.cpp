#include "zenko/collocation/CollocateKey.h"

namespace zenko {

CollocateKey MakeKey(const engine::KwicProperty& word, const engine::KwicProperty::Selection& selected) {
    static const QString wildcard = QStringLiteral("*");
    CollocateKey key;
    for (int i = 0; i < engine::kAttributeCount; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        key[slot] = selected[slot] ? word.GetValue(i) : wildcard;
    }
    return key;
}

CollocateKey TextKey(const QString& text) {
    CollocateKey key;
    key[engine::Morph] = text;
    return key;
}

engine::KwicProperty ToWord(const CollocateKey& key) {
    engine::KwicProperty word;
    for (int i = 0; i < engine::kAttributeCount; ++i) word.SetValue(i, key[static_cast<std::size_t>(i)]);
    return word;
}

}  // namespace zenko
