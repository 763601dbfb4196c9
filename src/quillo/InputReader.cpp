#include "quillo/InputReader.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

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
    return (waits[1].revents & POLLIN) == 0;
}

void InputReader::Run() {
    char block[1 << 16];
    while (WaitForInput()) {
        const ssize_t got = ::read(descriptor_, block, sizeof block);
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (got <= 0) break;
        Take(block, static_cast<std::size_t>(got));
    }
    if (!pending_.empty()) Deliver();
    if (ended_) ended_();
}

void InputReader::Take(const char* bytes, std::size_t size) {
    const char* end = bytes + size;
    while (bytes < end) {
        const char* feed = static_cast<const char*>(std::memchr(bytes, '\n', static_cast<std::size_t>(end - bytes)));
        const char* stop = feed ? feed : end;
        if (!dropping_) {
            const auto length = static_cast<std::size_t>(stop - bytes);
            if (pending_.size() + length > kMaxLine) {
                pending_.clear();
                dropping_ = true;
            } else {
                pending_.append(bytes, length);
            }
        }
        if (!feed) return;
        if (dropping_) {
            dropping_ = false;
        } else {
            Deliver();
        }
        bytes = feed + 1;
    }
}

void InputReader::Deliver() {
    if (!pending_.empty() && pending_.back() == '\r') pending_.pop_back();
    std::string line;
    line.swap(pending_);
    if (line_) line_(std::move(line));
}

}  // namespace quillo
