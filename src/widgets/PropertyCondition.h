#pragma once

#include <QString>

#include <array>

#include "engine/model/AttributeNames.h"

namespace engine {
class StreamReader;
class StreamWriter;
}  // namespace engine

namespace widgets {

// The condition on one word: a pattern for each attribute with its two flags, the place of the word relative to
// the centre, and whether the word is matched by its record id. It writes itself as the list-format items of the
// engine's word conditions and reads them back; the word box is a view on it.
struct PropertyCondition {
    int x = 0;
    int y = 0;
    std::array<QString, engine::kAttributeCount> values;
    std::array<bool, engine::kAttributeCount> regularExpression{};
    std::array<bool, engine::kAttributeCount> caseSensitive = {true, true, true, true, true, true, true};
    bool rid = false;

    // Also clears the regular-expression flag and sets the case flag.
    void SetValue(int attribute, const QString& value);
    // Every value empty, every flag back; the place and the RID mark stay.
    void ClearValues();

    // One item per non-empty value, in attribute order, then the "rid" item when marked. Each ends in ")" and a
    // blank; with no value and no mark nothing is written.
    void Write(engine::StreamWriter& writer) const;
    // Items until none follows; the last item's place goes where pointers are given. The values are cleared first.
    // A malformed item throws engine::ListFormatException and keeps what was read before it.
    void Read(engine::StreamReader& reader, int* xOut, int* yOut);
    // The rest of an item after its place: the attribute, the value and the options, and ")".
    void ReadItem(engine::StreamReader& reader);
};

}  // namespace widgets
