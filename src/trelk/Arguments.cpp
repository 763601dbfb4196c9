/*
 * Takes values one at a time off a command's argument text and throws a Refusal when a value is
 * absent or of another kind. Text and Atom each set the reader's quote mode before they look at
 * the input, so neither depends on which was called last.
 */
#include "trelk/Arguments.h"

#include <utility>

namespace trelk {

QString Arguments::Text() {
    reader_.SetQuote(true);
    if (!reader_.PeekIs('"')) throw Refusal("The command does not parse: a string was expected");
    QString text;
    reader_.ReadString(text);
    return text;
}

std::string Arguments::String() {
    return Text().toStdString();
}

std::string Arguments::Atom() {
    reader_.SetQuote(false);
    std::string atom(reader_.ReadToken());
    if (atom.empty() || reader_.Failed()) throw Refusal("The command does not parse: a value is missing");
    return atom;
}

std::int64_t Arguments::Number() {
    std::int64_t number = 0;
    reader_.ReadNumber(number);
    if (reader_.Failed()) throw Refusal("The command does not parse: a number was expected");
    return number;
}

std::uint32_t Arguments::Position() {
    const std::int64_t position = Number();
    // The comparison is by value: -1 and 4294967296 are refused, where the cast alone would turn
    // them into 4294967295 and 0.
    if (!std::in_range<std::uint32_t>(position))
        throw Refusal("The position " + std::to_string(position) + " lies outside the corpus's text");
    return static_cast<std::uint32_t>(position);
}

}  // namespace trelk
