#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/model/KwicItem.h"

namespace zenko {

// Frees a worksheet's old items on a thread of its own, so that emptying a list of a hundred thousand rows (about
// a millisecond a thousand items) never holds up the main thread, nor the search that replaces them. The items
// share nothing with the worksheet but values whose counts are atomic. The thread starts with the first
// disposal, and ends, having freed everything it was given, with the owner.
class ItemDisposal {
public:
    using Items = std::vector<std::unique_ptr<engine::KwicItem>>;

    ItemDisposal() = default;
    ~ItemDisposal();
    ItemDisposal(const ItemDisposal&) = delete;
    ItemDisposal& operator=(const ItemDisposal&) = delete;

    void Dispose(Items items);

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<Items> queue_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace zenko
