/*
 * Gathers reply lines in one buffer for the descriptor. BeginLine hands out that buffer itself, so
 * a payload appended to it must be closed by EndLine before another line starts.
 */
#include "trelk/ReplyStream.h"

#include <unistd.h>

#include <cerrno>

namespace trelk {
namespace {

constexpr std::size_t kPieceSize = 1 << 20;

}  // namespace

void ReplyStream::Line(char letter, std::string_view payload) {
    BeginLine(letter) += payload;
    EndLine();
}

std::string& ReplyStream::BeginLine(char letter) {
    buffer_ += letter;
    buffer_ += ' ';
    return buffer_;
}

void ReplyStream::EndLine() {
    buffer_ += '\n';
    // Checked only as a line closes, so a single long line may grow past the piece size before it
    // goes out.
    if (buffer_.size() >= kPieceSize) Flush();
}

void ReplyStream::Refuse(std::string_view reason) {
    std::string& line = BeginLine('n');
    for (const char c : reason) line += c == '\n' || c == '\r' ? ' ' : c;
    EndLine();
}

// A reader that has gone loses the answer; the engine goes on until its input ends.
void ReplyStream::Flush() {
    std::size_t written = 0;
    while (written < buffer_.size()) {
        const ssize_t n = ::write(fd_, buffer_.data() + written, buffer_.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
    }
    buffer_.clear();
}

}  // namespace trelk
