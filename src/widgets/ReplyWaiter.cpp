#include "widgets/ReplyWaiter.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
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

std::optional<std::string> ReplyWaiter::SendAndWait(const engine::Request& request, int timeoutMs,
                                                    const QString& shown) {
    if (!Send(request)) return std::nullopt;
    const platform::ui::WaitCursor cursor;
    QEventLoop loop;
    loop_ = &loop;
    QTimer timer;
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    for (;;) {
        const QDeadlineTimer deadline(timeoutMs);
        // A wake-up left over from an earlier reply may end the loop early; the deadline keeps the wait whole.
        while (!Done() && !deadline.hasExpired()) {
            timer.start(static_cast<int>(std::max<qint64>(deadline.remainingTime(), 1)));
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        }
        if (Done()) break;
        const auto answer = platform::ui::Prompt::Message(
            QMessageBox::Warning,
            QStringLiteral("Command Execution Timed Out. Press RETRY to wait more.\n\n %1").arg(shown),
            QMessageBox::Retry | QMessageBox::Cancel, window_);
        if (answer != QMessageBox::Retry) break;
    }
    loop_ = nullptr;
    const std::lock_guard lock(mutex_);
    if (!reply_ && !stopped_) owed_ = true;
    return std::exchange(reply_, std::nullopt);
}

bool ReplyWaiter::Done() {
    const std::lock_guard lock(mutex_);
    return reply_.has_value() || stopped_;
}

// On the link's reader thread.
void ReplyWaiter::OnReceiveLines(std::span<const std::string_view> lines) {
    {
        const std::lock_guard lock(mutex_);
        for (const std::string_view line : lines) {
            if (draining_) {
                draining_ = line != kMarker;
            } else if (!reply_) {
                reply_ = std::string(line);
            }
        }
        if (!reply_) return;
    }
    Wake();
}

void ReplyWaiter::OnEngineStopped() {
    {
        const std::lock_guard lock(mutex_);
        stopped_ = true;
        draining_ = false;
    }
    Wake();
}

void ReplyWaiter::Wake() {
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (loop_) loop_->quit();
        },
        Qt::QueuedConnection);
}

}  // namespace widgets
