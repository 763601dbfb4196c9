/*
 * Starts the child on demand and queues input for it, with one mutex guarding both the path and
 * the child pointer.
 */
#include "engine/link/PipedProcess.h"

namespace engine {

PipedProcess::~PipedProcess() = default;

void PipedProcess::SetPath(const QString& path) {
    const std::lock_guard lock(mutex_);
    path_ = path;
}

bool PipedProcess::Start() {
    const std::lock_guard lock(mutex_);
    if (path_.isEmpty()) return false;
    if (child_ && child_->Running()) return true;
    // The ended child goes first, so after a failed start child_ is null and Write drops its
    // bytes.
    child_.reset();
    auto child = std::make_unique<platform::ChildProcess>(platform::ChildProcess::Setup{path_, {}, {}, nullptr, true});
    if (!child->Start()) return false;
    child_ = std::move(child);
    return true;
}

void PipedProcess::Write(std::string bytes) {
    const std::lock_guard lock(mutex_);
    if (child_) child_->Write(std::move(bytes));
}

}  // namespace engine
