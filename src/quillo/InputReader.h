#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <thread>

namespace quillo {

// Reads lines from a file descriptor on a thread of its own and hands each to a callback there, without its line
// feed (or carriage return and line feed). A line is read whole however long it is, up to kMaxLine bytes: a
// longer one is dropped up to its line feed, so that no input can exhaust the memory. At the end of the input, the
// last line is handed over even without a line feed, and then `ended` is called. Stop wakes the thread from its
// wait and joins it.
class InputReader {
public:
    static constexpr std::size_t kMaxLine = std::size_t{16} << 20;

    using LineHandler = std::function<void(std::string line)>;
    InputReader(int descriptor, LineHandler line, std::function<void()> ended);
    ~InputReader();
    InputReader(const InputReader&) = delete;
    InputReader& operator=(const InputReader&) = delete;

    void Start();
    void Stop();

private:
    void Run();
    // False when the input has ended or the reader was stopped.
    bool WaitForInput();
    void Take(std::string_view bytes);
    void Deliver();

    int descriptor_;
    LineHandler line_;
    std::function<void()> ended_;
    int wake_[2] = {-1, -1};
    std::thread thread_;
    std::string pending_;
    bool dropping_ = false;
};

}  // namespace quillo
