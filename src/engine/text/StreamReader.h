#pragma once

#include <QString>

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/text/Encoding.h"
#include "engine/text/ListFormatException.h"

namespace engine {

// Reads list-format tokens from bytes that it does not own. Whitespace is that of the classic locale: blank, tab,
// line feed, carriage return, vertical tab and form feed.
//
// Like a stream, it has a failed state: a number that does not parse sets it, and then every later read fails too.
class StreamReader {
public:
    // The encoding is kept by value, so a temporary may be passed.
    StreamReader(std::string_view input, Encoding encoding) : input_(input), encoding_(std::move(encoding)) {}

    // With the flag on, ReadString reads a double-quoted string; with it off, an atom.
    void SetQuote(bool quote) { quote_ = quote; }
    bool Quote() const { return quote_; }

    // Reads one string or atom, converts it and unescapes it into `text`.
    StreamReader& ReadString(QString& text);
    // The same token as it stands in the input: still escaped and in the input's encoding. Valid until the next
    // read on this thread, or while the input lives.
    std::string_view ReadToken();

    StreamReader& ReadOpenParen() { return Expect('(', "Opening paren expected."); }
    StreamReader& ReadCloseParen() { return Expect(')', "Closing paren expected."); }
    // The next byte after whitespace, as a stream reads a character; throws at the end of the input.
    char ReadChar();
    bool PeekIs(char c);
    bool AtCloseParen() { return PeekIs(')'); }

    // A signed decimal integer after optional whitespace; sets the failed state when there is none, or when it
    // does not fit.
    template <class Integer>
    StreamReader& ReadNumber(Integer& number);
    std::int32_t ReadInt() {
        std::int32_t number = 0;
        ReadNumber(number);
        return number;
    }

    bool Failed() const { return failed_; }
    bool AtEnd() const { return position_ >= input_.size(); }
    // The offset of the next unread byte, or -1 when the input is exhausted or the reader has failed.
    std::int32_t Position() const;
    std::size_t Offset() const { return position_; }
    std::string_view Rest() const { return input_.substr(position_); }
    // Moves past bytes of Rest() that the caller has parsed itself.
    void Skip(std::size_t count) { position_ = std::min(position_ + count, input_.size()); }
    const Encoding& GetEncoding() const { return encoding_; }

    QString Decode(std::string_view token) const;

private:
    StreamReader& Expect(char c, const char* message);
    void SkipWhitespace();
    bool ParseNumber(long long& number);

    std::string_view input_;
    Encoding encoding_;
    std::size_t position_ = 0;
    bool quote_ = true;
    bool failed_ = false;
};

template <class Integer>
StreamReader& StreamReader::ReadNumber(Integer& number) {
    long long parsed = 0;
    if (ParseNumber(parsed) && std::in_range<Integer>(parsed)) {
        number = static_cast<Integer>(parsed);
    } else {
        failed_ = true;
    }
    return *this;
}

}  // namespace engine
