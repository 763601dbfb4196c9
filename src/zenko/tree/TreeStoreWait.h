#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>

namespace zenko {

// The worksheet's wait for the engine's answer to a tree it stores. The frame numbers each store, the console's
// reader reports each answer as it parses it, and the main thread blocks until its store is answered. While it
// waits no events run, so that no command starts inside the wait: what was posted meanwhile runs after it.
class TreeStoreWait {
public:
    // Main thread, before the store is written: the store's number.
    std::uint64_t Expect();
    // Reader thread: the engine's answer to store `ticket`. Answers come in the order of the stores.
    void Heard(std::uint64_t ticket, bool accepted);
    // Reader thread: the engine has stopped, and answers nothing sent before.
    void Stopped();
    // Main thread: whether the engine took the last store expected. Nothing when it had not answered within the
    // time or has stopped; its answer may still come with the replies later.
    std::optional<bool> Wait(int timeoutMs);
    // Whether a wait has already taken the answer to `ticket`, so that its reply, applied later, is old news.
    bool Taken(std::uint64_t ticket) const;

private:
    mutable std::mutex mutex_;
    std::condition_variable answered_;
    std::uint64_t expected_ = 0;
    std::uint64_t heard_ = 0;
    std::uint64_t taken_ = 0;
    bool accepted_ = false;
    bool stopped_ = false;
};

}  // namespace zenko
