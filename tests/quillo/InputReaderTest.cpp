/*
 * Checks how bytes from a pipe become lines. The fixture starts an InputReader on the read end,
 * and its two callbacks store the lines and the end under a mutex and wake whoever waits. A test
 * writes bytes, waits for a number of lines or for the end, and compares what was collected.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <condition_variable>
#include <mutex>

#include "quillo/InputReader.h"

namespace quillo {
namespace {

// A pipe whose read end a reader reads; the lines it hands over are collected.
class ReaderTest : public testing::Test {
protected:
    ReaderTest() {
        EXPECT_EQ(::pipe(pipe_), 0);
        reader_ = std::make_unique<InputReader>(
            pipe_[0],
            [this](std::string line) {
                const std::lock_guard lock(mutex_);
                lines_.push_back(std::move(line));
                changed_.notify_all();
            },
            [this] {
                const std::lock_guard lock(mutex_);
                ended_ = true;
                changed_.notify_all();
            });
        reader_->Start();
    }
    ~ReaderTest() override {
        // The reader has to go first: mutex_, changed_ and lines_ are declared after it and would
        // otherwise be destroyed before it, while its callbacks still use them.
        reader_.reset();
        CloseInput();
        ::close(pipe_[0]);
    }

    // A write may take only part of the bytes, so this repeats from where the last one stopped.
    void Write(const std::string& bytes) {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t wrote = ::write(pipe_[1], bytes.data() + done, bytes.size() - done);
            ASSERT_GT(wrote, 0);
            done += static_cast<std::size_t>(wrote);
        }
    }
    // Can be called twice, as the destructor does after a test that closed the input itself.
    void CloseInput() {
        if (pipe_[1] >= 0) ::close(pipe_[1]);
        pipe_[1] = -1;
    }
    // Returns a copy made under the lock. The end of input or 20 seconds also end the wait, so the
    // result can hold fewer lines than asked for.
    std::vector<std::string> WaitFor(std::size_t count) {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, std::chrono::seconds(20), [&] { return lines_.size() >= count || ended_; });
        return lines_;
    }
    bool WaitForEnd() {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(20), [&] { return ended_; });
    }

    int pipe_[2] = {-1, -1};
    std::unique_ptr<InputReader> reader_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> lines_;
    bool ended_ = false;
};

TEST_F(ReaderTest, LinesAreWholeHoweverTheyArriveAndTheLastNeedsNoLineFeed) {
    const std::string longLine = "T " + std::string(200000, 'x');
    Write("T (a)\r\nR b\n" + longLine.substr(0, 70000));
    Write(longLine.substr(70000) + "\n\nT last");
    CloseInput();
    ASSERT_TRUE(WaitForEnd());
    // Read without the lock, which relies on no line being handed over after the end.
    EXPECT_EQ(lines_, (std::vector<std::string>{"T (a)", "R b", longLine, "", "T last"}));
}

TEST_F(ReaderTest, ALineBeyondTheLimitIsDroppedAndTheNextOneRead) {
    const std::string block(1 << 20, 'y');
    Write("T first\n");
    // Goes on until the total is above kMaxLine, so the line is too long whatever the limit is.
    for (std::size_t written = 0; written <= InputReader::kMaxLine; written += block.size()) Write(block);
    Write("\nT after\n");
    const std::vector<std::string> lines = WaitFor(2);
    EXPECT_EQ(lines, (std::vector<std::string>{"T first", "T after"}));
}

TEST_F(ReaderTest, StopEndsAWaitingReader) {
    Write("T one\n");
    EXPECT_EQ(WaitFor(1).size(), 1u);
    // The end callback must have run by the time Stop returns, as the next check does not wait.
    reader_->Stop();  // returns although the input stays open
    EXPECT_TRUE(ended_);
}

}  // namespace
}  // namespace quillo
