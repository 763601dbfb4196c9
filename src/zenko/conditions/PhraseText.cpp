/*
 * Turns a row of separators and its words into a phrase's bracketed argument text and back.
 * Writing walks the row once and calls back for each word between two separators. Reading grows
 * the row by one separator after each word, so the characters that follow a word land on the
 * newest separator.
 */
#include "zenko/conditions/PhraseText.h"

#include "engine/text/ListFormatException.h"
#include "engine/text/StreamReader.h"
#include "engine/text/StreamWriter.h"

namespace zenko::phrase_text {
namespace {

[[noreturn]] void Unmatched() {
    throw engine::ListFormatException(0, QString());
}

void CloseGroup(engine::StreamWriter& writer, const Relation& separator, int& depth, Brackets pairs) {
    if (separator.left != Relation::Close) return;
    // The depth is tested at each closing, because "] [" ends at depth 0 and the test at the end
    // alone would accept it.
    if (--depth < 0 && pairs == Brackets::Checked) Unmatched();
    writer.Put("] ");
}

}  // namespace

void Write(engine::StreamWriter& writer, const RelationRow& row, const WriteWord& writeWord, Brackets pairs) {
    int depth = 0;
    writer.Put("(");
    for (std::size_t k = 0; k < row.ElementCount(); ++k) {
        CloseGroup(writer, row[k], depth, pairs);
        writer.Put(row[k].GetQueryChar()).Put(' ');
        if (row[k].right == Relation::Open) {
            ++depth;
            writer.Put("[ ");
        }
        writer.Put('(');
        writeWord(writer, k);
        writer.Put(") ");
    }
    // The last separator has no word after it, so it is written outside the loop. A row without
    // elements gets only this part, "(*)" when its separator is blank.
    const Relation& last = row[row.SeparatorCount() - 1];
    CloseGroup(writer, last, depth, pairs);
    writer.Put(last.GetQueryChar()).Put(')');
    if (depth != 0 && pairs == Brackets::Checked) Unmatched();
}

void Read(engine::StreamReader& reader, RelationRow& row, const ReadWord& readWord) {
    row.Clear();
    const bool quote = reader.Quote();
    reader.SetQuote(false);
    if (reader.ReadChar() != 'H') return;
    reader.ReadOpenParen();
    std::size_t current = 0;
    while (!reader.PeekIs(')')) {
        const char c = reader.ReadChar();
        if (c == '(') {
            readWord(reader);
            reader.ReadCloseParen();
            // Appending only after the word was read keeps a failed word out of the row. In "(*
            // (a) - [ (b) ] *)", "-" and "[" go to separator 1, and "]" to separator 2.
            row.Append();
            current = row.SeparatorCount() - 1;
        } else if (c == ']') {
            row[current].left = Relation::Close;
        } else if (c == '[') {
            row[current].right = Relation::Open;
        } else {
            row[current].SetFromQueryChar(c);
        }
    }
    reader.SetQuote(quote);
}

}  // namespace zenko::phrase_text
