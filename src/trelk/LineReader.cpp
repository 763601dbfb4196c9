/*
 * Reads a descriptor in blocks and hands out one line per call. Next searches the buffer from
 * `start_`, the first byte not yet returned, and calls Fill for more whenever no line feed is
 * found.
 */
#include "trelk/LineReader.h"

#include <unistd.h>

#include <cerrno>

namespace trelk {
namespace {

constexpr std::size_t kBlockSize = 1 << 16;

}  // namespace

// Drops the returned bytes and appends a block. This moves `start_`, so offsets taken before the
// call no longer hold. A read error ends the input just as its end does.
bool LineReader::Fill() {
    if (ended_) return false;
    if (start_ > 0) {
        buffer_.erase(0, start_);
        start_ = 0;
    }
    const std::size_t old = buffer_.size();
    buffer_.resize(old + kBlockSize);
    ssize_t n;
    do {
        n = ::read(fd_, buffer_.data() + old, kBlockSize);
    } while (n < 0 && errno == EINTR);
    buffer_.resize(old + static_cast<std::size_t>(n > 0 ? n : 0));
    if (n <= 0) ended_ = true;
    return n > 0;
}

std::optional<LineReader::Line> LineReader::Next() {
    Line line;
    std::size_t searched = start_;
    for (;;) {
        const std::size_t end = buffer_.find('\n', searched);
        if (end != std::string::npos) {
            if (!line.tooLong) line.text.assign(buffer_, start_, end - start_);
            start_ = end + 1;
            break;
        }
        if (buffer_.size() - start_ > limit_) {
            // Drops what is gathered and keeps reading to the line feed.
            if (!line.tooLong) line.text.assign(1, buffer_[start_]);
            line.tooLong = true;
            buffer_.clear();
            start_ = 0;
        }
        const std::size_t pending = buffer_.size() - start_;
        if (!Fill()) {
            if (buffer_.size() == start_ && !line.tooLong) return std::nullopt;
            if (!line.tooLong) line.text.assign(buffer_, start_);
            start_ = buffer_.size();
            break;
        }
        // Resumes after the bytes already searched: 5 pending bytes at offset 100 move to 0, and
        // the search goes on at 5.
        searched = start_ + pending;
    }
    if (!line.text.empty() && line.text.back() == '\r') line.text.pop_back();
    return line;
}

}  // namespace trelk
