/*
 * Converts between words and the fixed arrays of strings that serve as row keys.
 */
#include "zenko/collocation/CollocateKey.h"

#include "platform/Positions.h"

namespace zenko {

CollocateKey MakeKey(const engine::KwicProperty& word, const engine::KwicProperty::Selection& selected) {
    static const QString wildcard = QStringLiteral("*");
    CollocateKey key;
    // With only the morph selected, two words that differ in other attributes get the same key and
    // so share a row.
    for (std::size_t slot = 0; slot < key.size(); ++slot)
        key[slot] = selected[slot] ? word.GetValue(platform::ToInt(slot)) : wildcard;
    return key;
}

CollocateKey TextKey(const QString& text) {
    CollocateKey key;
    key[engine::Morph] = text;
    return key;
}

// The wildcards are copied as plain values, so an unselected attribute of the word reads "*".
engine::KwicProperty ToWord(const CollocateKey& key) {
    engine::KwicProperty word;
    for (std::size_t slot = 0; slot < key.size(); ++slot) word.SetValue(platform::ToInt(slot), key[slot]);
    return word;
}

}  // namespace zenko
