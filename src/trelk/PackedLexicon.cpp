/*
 * Stores each word as kAttributeCount consecutive strings, so that its id is its place in the
 * order of push_back; operator[] borrows the values and Word copies them.
 */
#include "trelk/PackedLexicon.h"

namespace trelk {

void PackedLexicon::push_back(const store::Word& word) {
    for (const std::string& value : word) values_.push_back(value);
}

WordView PackedLexicon::operator[](std::size_t id) const {
    WordView view;
    for (std::size_t a = 0; a < view.size(); ++a) view[a] = Value(id, a);
    return view;
}

store::Word PackedLexicon::Word(std::size_t id) const {
    store::Word word;
    for (std::size_t a = 0; a < word.size(); ++a) word[a] = Value(id, a);
    return word;
}

}  // namespace trelk
