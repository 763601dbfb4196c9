#pragma once

#include <optional>
#include <string>

namespace trelk {

// Splits the bytes of a file descriptor into lines, without their line feed or a carriage return before it.
class LineReader {
public:
    // A line longer than `limit` comes back as `tooLong`, its bytes dropped but the first.
    LineReader(int fd, std::size_t limit) : fd_(fd), limit_(limit) {}

    struct Line {
        std::string text;
        bool tooLong = false;
    };

    // Nothing once the input has ended. A last line without a line feed still counts.
    std::optional<Line> Next();

private:
    bool Fill();

    int fd_;
    std::size_t limit_;
    std::string buffer_;
    std::size_t start_ = 0;
    bool ended_ = false;
};

}  // namespace trelk
