#pragma once

#include <cstddef>
#include <functional>

#include "zenko/conditions/RelationRow.h"

namespace engine {
class StreamReader;
class StreamWriter;
}  // namespace engine

namespace zenko {

// The arguments of a phrase's H line: its separators' characters with the [ ] of their brackets, and each word's
// items in parentheses. The words are the caller's: it writes word k, or reads the next word's items.
namespace phrase_text {

using WriteWord = std::function<void(engine::StreamWriter&, std::size_t)>;
using ReadWord = std::function<void(engine::StreamReader&)>;

// "(* (items) - [ (items) ] *)" without the line's letter. With `pairs` Brackets::Checked, throws
// engine::ListFormatException with an empty message when the brackets do not pair, at the first "]" that closes
// nothing or at the end; Brackets::AsTheyStand writes them as they are, for a condition file.
enum class Brackets { Checked, AsTheyStand };
void Write(engine::StreamWriter& writer, const RelationRow& row, const WriteWord& writeWord,
           Brackets pairs = Brackets::Checked);

// From the letter H on; another letter reads nothing and leaves an empty row. `readWord` is called for every word
// after its opening parenthesis, and before the closing one. A word that cannot be read passes its exception on
// and is not counted in `row`. Brackets are not tested.
void Read(engine::StreamReader& reader, RelationRow& row, const ReadWord& readWord);

}  // namespace phrase_text
}  // namespace zenko
