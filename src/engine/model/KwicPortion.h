#pragma once

#include <vector>

#include "engine/model/KwicObject.h"
#include "engine/model/KwicProperty.h"

namespace engine {

// The words of a left context, a centre or a right context, in text order.
class KwicPortion : public KwicObject {
public:
    std::vector<KwicProperty>& Words() { return words_; }
    const std::vector<KwicProperty>& Words() const { return words_; }
    int Size() const { return static_cast<int>(words_.size()); }

    // The morphs of the words that are not sentence boundaries, run together.
    QString ToString() const override;
    // At most |n| words that are not sentence boundaries: for n >= 0 the first n, for n < 0 the last -n, last word
    // first. Each gives its morph, then with `pos` "/" and its pos, then with `blanks` or `pos` a blank.
    QString ToText(int n, bool blanks, bool pos) const;

    // Each word record followed by a blank.
    StreamWriter& Write(StreamWriter& writer) const;
    // "(", word records, ")". A word that does not parse is dropped, those before it stay, and the error passes on.
    StreamReader& Read(StreamReader& reader);

    bool IsMorphOnly() const;
    // Equal words from the start (or from the end, `backwards`) up to the first difference.
    int CountCommonWords(const KwicPortion& other, bool backwards) const;

private:
    std::vector<KwicProperty> words_;
};

}  // namespace engine
