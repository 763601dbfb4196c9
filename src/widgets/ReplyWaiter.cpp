/*
 * Makes a blocking question and answer out of lines that arrive on the link's reader thread. Send
 * resets the shared state and writes the command, OnReceiveLines stores a line and wakes the main
 * thread, and SendAndWait moves that line out. The mutex guards what both threads touch.
 */
#include "widgets/ReplyWaiter.h"

#include <chrono>
#include <utility>

#include "engine/link/EngineLink.h"
#include "engine/link/Request.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/WaitCursor.h"

namespace widgets {
namespace {

constexpr std::string_view kMarker = "E ";

}  // namespace

ReplyWaiter::ReplyWaiter(engine::EngineLink& link, QWidget* window) : link_(link), window_(window) {}

ReplyWaiter::~ReplyWaiter() {
    link_.SetListener(nullptr);
}

bool ReplyWaiter::Send(const engine::Request& request) {
    {
        const std::lock_guard lock(mutex_);
        reply_.reset();
        stopped_ = false;
        // Set before anything is written, so that late lines are already being dropped when the
        // marker is requested.
        if (owed_) draining_ = true;
    }
    if (!link_.EnsureRunning()) {
        platform::ui::Prompt::Warning(QStringLiteral("Cannot start Engine"), window_);
        return false;
    }
    link_.SetListener(this);
    if (owed_) link_.WriteBytes("E\n");
    owed_ = false;
    const QString problem = link_.Send(this, request);
    if (problem.isEmpty()) return true;
    platform::ui::Prompt::Warning(problem, window_);
    return false;
}

// The main thread sleeps until the reply or the time-out, and runs no events meanwhile: a command posted during the
// wait runs after it, and never takes this command's reply for its own.
std::optional<std::string> ReplyWaiter::SendAndWait(const engine::Request& request, int timeoutMs,
                                                    const QString& shown) {
    if (!Send(request)) return std::nullopt;
    const platform::ui::WaitCursor cursor;
    while (!WaitForReply(timeoutMs)) {
        const auto answer = platform::ui::Prompt::Message(
            QMessageBox::Warning,
            QStringLiteral("Command Execution Timed Out. Press RETRY to wait more.\n\n %1").arg(shown),
            QMessageBox::Retry | QMessageBox::Cancel, window_);
        if (answer != QMessageBox::Retry) break;
    }
    const std::lock_guard lock(mutex_);
    // Decided under the lock that also takes the reply: a line that came while the question was
    // open is still returned, and nothing is owed then.
    if (!reply_ && !stopped_) owed_ = true;
    return std::exchange(reply_, std::nullopt);
}

bool ReplyWaiter::WaitForReply(int timeoutMs) {
    std::unique_lock lock(mutex_);
    return arrived_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return reply_ || stopped_; });
}

// On the link's reader thread.
void ReplyWaiter::OnReceiveLines(std::span<const std::string_view> lines) {
    {
        const std::lock_guard lock(mutex_);
        for (const std::string_view line : lines) {
            if (draining_) {
                // While draining, the lines "old", "E " and "new" drop the first two, the marker
                // included, and keep "new" as the reply.
                draining_ = line != kMarker;
            } else if (!reply_) {
                reply_ = std::string(line);
            }
        }
        if (!reply_) return;
    }
    arrived_.notify_all();
}

void ReplyWaiter::OnEngineStopped() {
    {
        const std::lock_guard lock(mutex_);
        stopped_ = true;
        // The marker will not come from a stopped engine, and draining on would swallow the next
        // engine's first reply.
        draining_ = false;
    }
    arrived_.notify_all();
}

}  // namespace widgets
