#pragma once

#include <QHash>
#include <QString>

#include <array>

#include "engine/model/KwicProperty.h"

namespace zenko {

// The values of a collocate: a word whose unselected attributes read "*". Copying shares the strings, so a key
// costs seven reference counts where a word with wildcards would cost an allocation. Ordered as words are,
// attribute by attribute in code unit order.
using CollocateKey = std::array<QString, engine::kAttributeCount>;

CollocateKey MakeKey(const engine::KwicProperty& word, const engine::KwicProperty::Selection& selected);
// A key whose morph is the text and whose other values are empty: the n-gram and sequence rows.
CollocateKey TextKey(const QString& text);
engine::KwicProperty ToWord(const CollocateKey& key);

struct CollocateKeyHash {
    std::size_t operator()(const CollocateKey& key) const noexcept {
        std::size_t seed = 0;
        for (const QString& value : key) seed = seed * 1000003u ^ qHash(value);
        return seed;
    }
};

}  // namespace zenko
