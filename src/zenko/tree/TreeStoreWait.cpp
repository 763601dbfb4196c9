/*
 * Passes an engine's answer from the thread that reports it to the one that waits, through state
 * that a single mutex guards. Expect comes before Wait, and only an answer bearing the newest
 * number satisfies the wait.
 */
#include "zenko/tree/TreeStoreWait.h"

#include <chrono>

namespace zenko {

std::uint64_t TreeStoreWait::Expect() {
    const std::lock_guard lock(mutex_);
    stopped_ = false;
    return ++expected_;
}

void TreeStoreWait::Heard(std::uint64_t ticket, bool accepted) {
    {
        const std::lock_guard lock(mutex_);
        heard_ = ticket;
        accepted_ = accepted;
    }
    answered_.notify_all();
}

void TreeStoreWait::Stopped() {
    {
        const std::lock_guard lock(mutex_);
        stopped_ = true;
    }
    answered_.notify_all();
}

std::optional<bool> TreeStoreWait::Wait(int timeoutMs) {
    std::unique_lock lock(mutex_);
    const bool answered = answered_.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                             [this] { return heard_ == expected_ || stopped_; });
    // A stop that follows the answer does not hide it, since the numbers decide.
    if (!answered || heard_ != expected_) return std::nullopt;
    taken_ = expected_;
    return accepted_;
}

bool TreeStoreWait::Taken(std::uint64_t ticket) const {
    const std::lock_guard lock(mutex_);
    return ticket <= taken_;
}

}  // namespace zenko
