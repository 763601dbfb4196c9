#include "engine/model/KwicPortion.h"

#include <algorithm>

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
    for (const KwicProperty& word : words_) word.Write(writer).Put(' ');
    return writer;
}

StreamReader& KwicPortion::Read(StreamReader& reader) {
    words_.clear();
    reader.ReadOpenParen();
    while (reader.PeekIs('(')) {
        reader.ReadOpenParen();
        KwicProperty word;
        word.Read(reader);
        words_.push_back(std::move(word));
    }
    return reader.ReadCloseParen();
}

bool KwicPortion::IsMorphOnly() const {
    return std::all_of(words_.begin(), words_.end(), [](const KwicProperty& word) { return word.IsMorphOnly(); });
}

int KwicPortion::CountCommonWords(const KwicPortion& other, bool backwards) const {
    const auto size = std::min(words_.size(), other.words_.size());
    if (backwards) {
        return static_cast<int>(
            std::mismatch(words_.rbegin(), words_.rbegin() + static_cast<std::ptrdiff_t>(size), other.words_.rbegin())
                .first -
            words_.rbegin());
    }
    return static_cast<int>(
        std::mismatch(words_.begin(), words_.begin() + static_cast<std::ptrdiff_t>(size), other.words_.begin()).first -
        words_.begin());
}

}  // namespace engine
