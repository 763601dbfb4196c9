/*
 * Records what a console or link delivers so that a test can wait for it. The overrides store
 * under the mutex and wake the waiters, while the test's thread blocks in Wait with a predicate
 * over the same fields. Nothing is ever reset, so counts are running totals and a wait for
 * something that came earlier returns at once.
 */
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "engine/link/KwicBrowser.h"

namespace engine {

// A listener that keeps every line. Its waits end when what they await has come, or after ten seconds.
class Collector : public KwicBrowser {
public:
    void OnReceiveLines(std::span<const std::string_view> lines) override {
        const std::lock_guard lock(mutex_);
        // Copies each view into a string of its own, so the stored lines do not depend on the
        // caller's buffer.
        lines_.insert(lines_.end(), lines.begin(), lines.end());
        ++batches_;
        changed_.notify_all();
    }
    void OnEngineStopped() override {
        const std::lock_guard lock(mutex_);
        ++stopped_;
        changed_.notify_all();
    }

    bool WaitForLine(const std::string& line) {
        return Wait([&] { return std::find(lines_.begin(), lines_.end(), line) != lines_.end(); });
    }
    bool WaitForLines(std::size_t count) {
        return Wait([&] { return lines_.size() >= count; });
    }
    bool WaitForStop(int count) {
        return Wait([&] { return stopped_ >= count; });
    }
    std::vector<std::string> Lines() {
        const std::lock_guard lock(mutex_);
        return lines_;
    }
    int Stopped() {
        const std::lock_guard lock(mutex_);
        return stopped_;
    }
    int Batches() {
        const std::lock_guard lock(mutex_);
        return batches_;
    }

private:
    template <class Predicate>
    bool Wait(Predicate done) {
        std::unique_lock lock(mutex_);
        // The predicate runs with the mutex held, so it must read the fields directly; calling
        // Lines() or Stopped() there would lock the mutex twice. After a timeout the result is the
        // predicate's last value.
        return changed_.wait_for(lock, std::chrono::seconds(10), done);
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> lines_;
    int stopped_ = 0;
    int batches_ = 0;
};

}  // namespace engine
