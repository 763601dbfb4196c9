/*
 * Holds a tag search as columns with ranges of places and converts it to and from the engine's
 * line. Writing turns each column into an item that carries its range; reading gathers items of
 * equal range into one column and then makes sure there is a centre. The editing methods change
 * the ranges directly and rely on the columns standing from left to right.
 */
#include "zenko/conditions/TagSearchCondition.h"

#include "engine/link/Commands.h"
#include "engine/link/Request.h"
#include "engine/text/ListFormatException.h"
#include "engine/text/StreamReader.h"
#include "engine/text/StreamWriter.h"
#include "platform/Positions.h"
#include "zenko/conditions/UnencodableCondition.h"

namespace zenko {

int TagSearchCondition::CenterIndex() const {
    int center = -1;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // The loop runs on after a match, so the last one wins: for -1:0, 0:0 and 1:1 the result
        // is 1.
        if (columns[i].from <= 0 && 0 <= columns[i].to) center = platform::ToInt(i);
    }
    return center;
}

std::string TagSearchCondition::Items(const engine::Encoding& encoding) const {
    std::string bytes;
    engine::StreamWriter writer(bytes, encoding);
    for (const TagColumn& column : columns) {
        // The range is set on a copy, which leaves the stored condition unchanged and this method
        // const.
        widgets::PropertyCondition word = column.word;
        word.x = column.from;
        word.y = column.to;
        word.Write(writer);
    }
    return bytes;
}

void TagSearchCondition::Write(engine::Request& request, char letter, const QString& corpus,
                               std::string_view resultFilter) const {
    // All values are checked before the request is touched, so a refused condition leaves no
    // partial line in it.
    for (const TagColumn& column : columns) {
        for (const QString& value : column.word.values) UnencodableCondition::Check(request.GetEncoding(), value);
    }
    engine::commands::TagQuery(request, letter, corpus, resultFilter, Items(request.GetEncoding()));
}

TagColumn& TagSearchCondition::ColumnAt(int from, int to) {
    // New columns go to the end, so the order is that in which the ranges first appear. The
    // returned reference holds only until the columns change again.
    for (TagColumn& column : columns) {
        if (column.from == from && column.to == to) return column;
    }
    columns.push_back(TagColumn{from, to, {}});
    return columns.back();
}

void TagSearchCondition::Read(engine::StreamReader& reader) {
    columns.clear();
    reader.ReadChar();
    reader.ReadOpenParen();
    QString ignored;
    reader.SetQuote(true);
    reader.ReadString(ignored);  // the corpus, which is the corpus page's
    reader.SetQuote(false);
    reader.ReadToken();  // the result-set filter, which is the filter page's
    reader.ReadOpenParen();
    while (reader.PeekIs('(')) {
        reader.ReadOpenParen();
        int from = 0;
        int to = 0;
        reader.ReadNumber(from).ReadNumber(to);
        if (reader.Failed()) throw engine::ListFormatException(reader.Position(), QStringLiteral("Number expected."));
        // The column is made before its item is read, so it stays behind if ReadItem throws.
        // InsertCenter is then not reached, and there may be no centre column.
        ColumnAt(from, to).word.ReadItem(reader);
    }
    reader.ReadCloseParen();
    reader.ReadCloseParen();
    InsertCenter();
}

// Before the first column that lies wholly after place 0, unless a column holds it.
void TagSearchCondition::InsertCenter() {
    std::size_t at = 0;
    for (; at < columns.size(); ++at) {
        if (columns[at].from <= 0 && 0 <= columns[at].to) return;
        if (columns[at].to > 0) break;
    }
    // With -2:-2 and 1:1 the new 0:0 goes between them; with only -3:-1 it goes to the end, and
    // with no columns it is the only one.
    columns.insert(platform::IteratorAt(columns, at), TagColumn{});
}

void TagSearchCondition::AddLeft() {
    // Before a first column of -2:-1 this gives -3:-3; the widths of the neighbours are not
    // copied.
    const int place = columns.empty() ? 0 : columns.front().from - 1;
    columns.insert(columns.begin(), TagColumn{place, place, {}});
}

void TagSearchCondition::AddRight() {
    const int place = columns.empty() ? 0 : columns.back().to + 1;
    columns.push_back(TagColumn{place, place, {}});
}

void TagSearchCondition::Remove(int column) {
    // An index outside the columns is ignored. The other ranges do not close up, and CenterIndex
    // can be -1 afterwards.
    if (platform::HoldsIndex(columns, column)) columns.erase(platform::IteratorAt(columns, platform::ToIndex(column)));
}

void TagSearchCondition::MakeCenter(int column) {
    // For -1:-1, 0:0 and 2:3, choosing index 2 shifts by -2 and gives -3:-3, -2:-2 and 0:1.
    if (platform::HoldsIndex(columns, column)) Shift(-columns[platform::ToIndex(column)].from);
}

void TagSearchCondition::Shift(int n) {
    for (TagColumn& column : columns) {
        column.from += n;
        column.to += n;
    }
}

}  // namespace zenko
