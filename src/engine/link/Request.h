#pragma once

#include <QString>
#include <QStringView>

#include <string>
#include <string_view>

#include "engine/text/Encoding.h"

namespace engine {

// One write to the engine: whole command lines, framed and in the engine encoding. Each line is a letter, a blank,
// the arguments and a line feed. A line feed inside a line would make the engine read a second command, so a line
// that holds one makes the whole request unsendable, and the console tells the user instead of sending it.
class Request {
public:
    explicit Request(Encoding encoding) : encoding_(std::move(encoding)) {}

    // Starts a command line with its letter and a blank.
    Request& Begin(char letter);
    // Starts a line that holds arguments only, such as an export position.
    Request& BeginBare();
    Request& Open() { return Put('('); }
    Request& Close() { return Put(')'); }
    Request& Blank() { return Put(' '); }
    Request& Put(char c);
    // A list-format string between double quotes, escaped.
    Request& String(QStringView text);
    // Escaped, without quotes.
    Request& Atom(QStringView text);
    Request& Number(long long number);
    // Bytes already in the list format and the engine encoding, such as a condition or a tree that wrote itself.
    Request& Raw(std::string_view bytes);
    // Ends the line with its line feed.
    Request& End();
    Request& EmptyLine();

    bool Sendable() const { return sendable_; }
    QString Problem() const;
    const std::string& Bytes() const { return bytes_; }
    const Encoding& GetEncoding() const { return encoding_; }

private:
    Encoding encoding_;
    std::string bytes_;
    std::size_t lineStart_ = 0;
    bool sendable_ = true;
};

}  // namespace engine
