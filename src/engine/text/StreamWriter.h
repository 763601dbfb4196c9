#pragma once

#include <QStringView>

#include <charconv>
#include <string>

#include "engine/text/Encoding.h"

namespace engine {

// Writes list-format tokens to a byte string that it does not own. It knows no record layout: its users write
// parentheses, blanks and numbers themselves and hand it the texts.
class StreamWriter {
public:
    // The encoding is kept by value, so a temporary may be passed.
    StreamWriter(std::string& out, Encoding encoding) : out_(out), encoding_(std::move(encoding)) {}

    // With the flag on, texts are written between double quotes; users state the value they leave behind.
    void SetQuote(bool quote) { quote_ = quote; }
    bool Quote() const { return quote_; }

    // Escapes the text, converts it and writes it, quoted or bare. An empty text is two double quotes either way.
    StreamWriter& WriteString(QStringView text);

    StreamWriter& Put(char c) {
        out_ += c;
        return *this;
    }
    StreamWriter& Put(std::string_view bytes) {
        out_ += bytes;
        return *this;
    }
    template <class Integer>
    StreamWriter& PutNumber(Integer number) {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
        out_.append(digits, end);
        return *this;
    }

    std::string& Bytes() { return out_; }
    const Encoding& GetEncoding() const { return encoding_; }

private:
    std::string& out_;
    Encoding encoding_;
    bool quote_ = true;
};

// The text with the four entities in place of "&", double quote, "(" and ")", and back.
QString EscapeListText(QStringView text);
QString UnescapeListText(QStringView text);

}  // namespace engine
