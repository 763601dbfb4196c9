#pragma once

#include <string_view>

#include "store/Records.h"

// The word lines of the parsers' formats, read into the seven values. Each throws ParseError on a line that is not
// a word of its format, and reuses the memory of `word`.
namespace morvane::word_line {

// Surface, tab, comma-separated features; IPADIC up to nine of them, UniDic beyond.
void ReadMeCab(std::string_view line, store::Word& word);
// Surface, reading, base, part of speech, ctype, cform, separated by tabs.
void ReadChaSen(std::string_view line, store::Word& word);
// MeCab's features when the second column holds three commas or more, else ChaSen's columns.
void ReadCaboCha(std::string_view line, store::Word& word);
// Surface, reading, base, pos, n, sub-pos, n, ctype, n, cform, n, separated by blanks. False, and `word` undefined,
// when the line does not have that shape, as the structure lines of JUMAN and KNP do not.
bool TryReadJuman(std::string_view line, store::Word& word);
// Word, tab, tag, and optionally tab, lemma.
void ReadEnglish(std::string_view line, store::Word& word);

// Throws ParseError on a line that holds a NUL byte, which no value may hold.
void RequireNoNul(std::string_view line);
// Throws ParseError when one of the word's values, read from `line`, is longer than the database keeps. Costs nothing
// on a line shorter than that.
void RequireStorable(std::string_view line, const store::Word& word);

}  // namespace morvane::word_line
