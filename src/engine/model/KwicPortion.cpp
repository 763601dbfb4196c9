/*
 * Turns a run of words into text or records, reads it back and compares it, leaving each word's
 * format to KwicProperty. Text skips sentence boundaries, whereas records and comparison keep
 * them. Reading replaces the words held, even when it fails part way.
 */
#include "engine/model/KwicPortion.h"

#include <algorithm>
#include <iterator>

namespace engine {
namespace {

void AppendWord(QString& text, const KwicProperty& word, bool blanks, bool pos) {
    text += word.GetValue(Morph);
    if (pos) text += u'/' + word.GetValue(Pos);
    if (blanks || pos) text += u' ';
}

}  // namespace

QString KwicPortion::ToString() const {
    QString text;
    for (const KwicProperty& word : words_) {
        if (!IsSentenceBoundary(word)) text += word.GetValue(Morph);
    }
    return text;
}

QString KwicPortion::ToText(int n, bool blanks, bool pos) const {
    QString text;
    int taken = 0;
    const auto take = [&](const KwicProperty& word) {
        // A boundary is passed over without being counted: BOS, a, b with n = 1 still gives a.
        if (IsSentenceBoundary(word)) return;
        AppendWord(text, word, blanks, pos);
        ++taken;
    };
    if (n >= 0) {
        for (auto word = words_.begin(); word != words_.end() && taken < n; ++word) take(*word);
    } else {
        for (auto word = words_.rbegin(); word != words_.rend() && taken < -n; ++word) take(*word);
    }
    return text;
}

StreamWriter& KwicPortion::Write(StreamWriter& writer) const {
    // No parentheses are written, yet Read expects them, so the caller must put them around the
    // words.
    for (const KwicProperty& word : words_) word.Write(writer).Put(' ');
    return writer;
}

// The words are collected in a scratch list of this thread and then moved to a list of their exact number, so a
// worksheet holds no spare room.
StreamReader& KwicPortion::Read(StreamReader& reader) {
    thread_local std::vector<KwicProperty> scratch;
    // An earlier call leaves moved-from words here, which must go before new ones are appended;
    // the capacity is kept for reuse.
    scratch.clear();
    words_.clear();
    const auto keep = [&] {
        words_.assign(std::make_move_iterator(scratch.begin()), std::make_move_iterator(scratch.end()));
    };
    try {
        reader.ReadOpenParen();
        KwicProperty::ReadRecords(reader, scratch);
        reader.ReadCloseParen();
    } catch (const ListFormatException&) {
        keep();
        throw;
    }
    keep();
    return reader;
}

bool KwicPortion::IsMorphOnly() const {
    // An empty portion also gives true.
    return std::all_of(words_.begin(), words_.end(), [](const KwicProperty& word) { return word.IsMorphOnly(); });
}

int KwicPortion::CountCommonWords(const KwicPortion& other, bool backwards) const {
    if (backwards) {
        // The shorter list ends the search: a b c against b c gives 2 from the end, but 0 from the
        // start.
        const auto common =
            std::ranges::mismatch(words_.rbegin(), words_.rend(), other.words_.rbegin(), other.words_.rend());
        return static_cast<int>(common.in1 - words_.rbegin());
    }
    return static_cast<int>(std::ranges::mismatch(words_, other.words_).in1 - words_.begin());
}

}  // namespace engine
