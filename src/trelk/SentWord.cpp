/*
 * Parses the word records an editor sends back. The argument reader is consumed strictly in order,
 * so a number that is not kept must still be read to reach what follows it.
 */
#include "trelk/SentWord.h"

#include <charconv>

namespace trelk {
namespace {

// The head atom: its leading integer, and the character after a "=".
void ReadHead(const std::string& atom, SentWord& word) {
    const auto [end, error] = std::from_chars(atom.data(), atom.data() + atom.size(), word.head);
    // A failed parse or a negative number counts as no head, but the relation is still looked for:
    // "-1=S" gives head 0 and relation 'S'.
    if (error != std::errc() || word.head < 0) word.head = 0;
    const std::size_t equals = atom.find('=');
    if (equals != std::string::npos && equals + 1 < atom.size()) word.relation = atom[equals + 1];
}

SentWord ReadWord(Arguments& arguments) {
    SentWord word;
    arguments.Open();
    for (std::string& value : word.word) value = arguments.String();
    arguments.Number();  // the flags
    if (!arguments.AtClose()) {
        word.phrase = arguments.Number();
        arguments.Number();  // the third number
        ReadHead(arguments.Atom(), word);
    }
    arguments.Close();
    return word;
}

}  // namespace

std::vector<SentWord> ReadWordList(Arguments& arguments) {
    std::vector<SentWord> words;
    arguments.Open();
    while (arguments.PeekIs('(')) words.push_back(ReadWord(arguments));
    arguments.Close();
    return words;
}

}  // namespace trelk
