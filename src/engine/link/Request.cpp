/*
 * Appends framed command lines to one byte string. A line goes through Begin or BeginBare, then
 * its arguments, then End, which checks the line just finished. The building calls return the
 * request itself, so they chain.
 */
#include "engine/link/Request.h"

#include "engine/text/StreamWriter.h"

namespace engine {

Request& Request::Begin(char letter) {
    lineStart_ = bytes_.size();
    bytes_ += letter;
    bytes_ += ' ';
    return *this;
}

Request& Request::BeginBare() {
    lineStart_ = bytes_.size();
    return *this;
}

Request& Request::Put(char c) {
    bytes_ += c;
    return *this;
}

Request& Request::String(QStringView text) {
    StreamWriter(bytes_, encoding_).WriteString(text);
    return *this;
}

Request& Request::Atom(QStringView text) {
    StreamWriter writer(bytes_, encoding_);
    writer.SetQuote(false);
    writer.WriteString(text);
    return *this;
}

Request& Request::Number(long long number) {
    StreamWriter(bytes_, encoding_).PutNumber(number);
    return *this;
}

Request& Request::Raw(std::string_view bytes) {
    bytes_ += bytes;
    return *this;
}

Request& Request::End() {
    // The search starts at lineStart_, since the feeds that end earlier lines belong there. One
    // bad line marks the request for good: nothing sets sendable_ back to true.
    if (bytes_.find('\n', lineStart_) != std::string::npos) sendable_ = false;
    bytes_ += '\n';
    lineStart_ = bytes_.size();
    return *this;
}

Request& Request::EmptyLine() {
    bytes_ += '\n';
    lineStart_ = bytes_.size();
    return *this;
}

QString Request::Problem() const {
    return sendable_ ? QString()
                     : QStringLiteral(
                           "A text of this command holds a line break, which the engine would read as "
                           "the start of another command. Nothing was sent.");
}

}  // namespace engine
