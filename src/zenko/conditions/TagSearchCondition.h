#pragma once

#include <QString>

#include <string>
#include <string_view>
#include <vector>

#include "widgets/PropertyCondition.h"

namespace engine {
class Encoding;
class Request;
class StreamReader;
}  // namespace engine

namespace zenko {

// One column of a tag search: a word condition and the range of places, relative to the centre word, where it
// may stand.
struct TagColumn {
    int from = 0;
    int to = 0;
    widgets::PropertyCondition word;
};

// A tag search as plain values: its columns from left to right. It writes the engine's "G" and "L" lines and
// reads a "G" line back; the tag search page is a view on it.
class TagSearchCondition {
public:
    std::vector<TagColumn> columns;

    // The last column whose range holds 0, or -1.
    int CenterIndex() const;
    // The items of every column in order, each with its range as its place.
    std::string Items(const engine::Encoding& encoding) const;
    // "G" (or "L" for a word count), the corpus, the result-set filter's text and the items, as one line.
    // Throws UnencodableCondition when the request's encoding lacks a character of a value.
    void Write(engine::Request& request, char letter, const QString& corpus, std::string_view resultFilter) const;
    // A "G" line: items with the same place make one column; a column for place 0 is put where it belongs when
    // none holds it. Throws engine::ListFormatException on a malformed line, and then holds what was read so far.
    void Read(engine::StreamReader& reader);

    // A column at the left, one place before the first, or at the right, one after the last; 0:0 when none.
    void AddLeft();
    void AddRight();
    void Remove(int column);
    // Shifts every range so that the column starts at 0.
    void MakeCenter(int column);
    void Shift(int n);

private:
    TagColumn& ColumnAt(int from, int to);
    void InsertCenter();
};

}  // namespace zenko
