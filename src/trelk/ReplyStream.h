#pragma once

#include <string>
#include <string_view>

namespace trelk {

// The replies, gathered in a buffer and written to a file descriptor. A reader sees nothing until Flush.
class ReplyStream {
public:
    explicit ReplyStream(int fd) : fd_(fd) {}

    // Appends one line: the letter, a blank, the payload and a line feed.
    void Line(char letter, std::string_view payload);
    // For long payloads: the caller appends the payload and then calls EndLine.
    std::string& BeginLine(char letter);
    void EndLine();
    // An n line that gives the reason, its line breaks made blanks.
    void Refuse(std::string_view reason);

    // Writes out what is gathered; a large answer is written in pieces as it grows.
    void Flush();

private:
    int fd_;
    std::string buffer_;
};

}  // namespace trelk
