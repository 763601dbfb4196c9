#include "trelk/PackedLexicon.h"

namespace trelk {

void PackedLexicon::push_back(const store::Word& word) {
    std::vector<char>& bytes = bytes_.Own();
    std::vector<std::uint32_t>& ends = ends_.Own();
    for (const std::string& value : word) {
        bytes.insert(bytes.end(), value.begin(), value.end());
        ends.push_back(static_cast<std::uint32_t>(bytes.size()));
    }
}

void PackedLexicon::reserve(std::size_t words) {
    ends_.reserve(words * store::kAttributeCount + 1);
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
