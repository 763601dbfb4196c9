/*
 * Turns a byte stream into lines on a separate thread. Run waits, reads a block and passes it to
 * Take, which cuts it at line feeds and lets Deliver call the handler. The unfinished line and the
 * dropping flag belong to that thread alone; a pipe carries the stop request to it.
 */
#include "quillo/InputReader.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace quillo {

InputReader::InputReader(int descriptor, LineHandler line, std::function<void()> ended)
    : descriptor_(descriptor), line_(std::move(line)), ended_(std::move(ended)) {}

InputReader::~InputReader() {
    Stop();
}

void InputReader::Start() {
    if (thread_.joinable()) return;
    if (wake_[0] < 0 && ::pipe2(wake_, O_CLOEXEC) != 0) wake_[0] = wake_[1] = -1;
    thread_ = std::thread([this] { Run(); });
}

void InputReader::Stop() {
    if (thread_.joinable()) {
        const char stop = 0;
        if (wake_[1] >= 0) (void)!::write(wake_[1], &stop, 1);
        thread_.join();
    }
    // Closed only after the join, as the thread polls the read end until then.
    for (int& end : wake_) {
        if (end >= 0) ::close(end);
        end = -1;
    }
}

bool InputReader::WaitForInput() {
    pollfd waits[2] = {{descriptor_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
    const nfds_t count = wake_[0] >= 0 ? 2 : 1;
    while (::poll(waits, count, -1) < 0) {
        if (errno != EINTR) return false;
    }
    // A stop request wins over waiting input. Without a pipe the second entry is not polled and
    // its revents stay 0.
    return (waits[1].revents & POLLIN) == 0;
}

void InputReader::Run() {
    char block[1 << 16];
    while (WaitForInput()) {
        const ssize_t got = ::read(descriptor_, block, sizeof block);
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (got <= 0) break;
        Take(std::string_view(block, static_cast<std::size_t>(got)));
    }
    // A stop also comes here, so a partial line is delivered then too.
    if (!pending_.empty()) Deliver();
    if (ended_) ended_();
}

void InputReader::Take(std::string_view bytes) {
    while (!bytes.empty()) {
        const std::size_t feed = bytes.find('\n');
        const std::string_view part = bytes.substr(0, feed);
        if (!dropping_) {
            if (pending_.size() + part.size() > kMaxLine) {
                pending_.clear();
                dropping_ = true;
            } else {
                // With blocks "ab" and "c\nd", "abc" is delivered and "d" waits for more.
                pending_.append(part);
            }
        }
        if (feed == std::string_view::npos) return;
        if (dropping_) {
            dropping_ = false;
        } else {
            Deliver();
        }
        bytes.remove_prefix(feed + 1);
    }
}

void InputReader::Deliver() {
    if (!pending_.empty() && pending_.back() == '\r') pending_.pop_back();
    std::string line;
    line.swap(pending_);
    if (line_) line_(std::move(line));
}

}  // namespace quillo
