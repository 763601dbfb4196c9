#include "zenko/worksheet/ItemDisposal.h"

namespace zenko {

ItemDisposal::~ItemDisposal() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
}

void ItemDisposal::Dispose(Items items) {
    if (items.empty()) return;
    {
        const std::lock_guard lock(mutex_);
        queue_.push_back(std::move(items));
        if (!thread_.joinable()) thread_ = std::thread(&ItemDisposal::Run, this);
    }
    wake_.notify_one();
}

// The items are freed outside the lock, so that a disposal never waits for the one before it.
void ItemDisposal::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) return;
        std::vector<Items> taken = std::move(queue_);
        queue_.clear();
        lock.unlock();
        taken.clear();
        lock.lock();
    }
}

}  // namespace zenko
