#pragma once

#include <QString>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/link/KwicBrowser.h"

class QWidget;

namespace engine {
class EngineLink;
class Request;
}  // namespace engine

namespace widgets {

// The editors' dialogue with their engine: one command at a time, each waiting for the first line of its reply.
// The link's reader keeps that line; later lines of the same reply are dropped. While it waits the main thread runs
// no events, so that no second command starts inside the first: what was posted meanwhile runs after it.
//
// A reply that comes after its wait was given up belongs to no one: the next command is then preceded by a bare
// `E`, which the engine answers with `E ` after everything it still owed, and every line up to that answer is
// dropped.
class ReplyWaiter : private engine::KwicBrowser {
public:
    // The link and the window that the questions belong to outlive the waiter.
    ReplyWaiter(engine::EngineLink& link, QWidget* window);
    ~ReplyWaiter() override;
    ReplyWaiter(const ReplyWaiter&) = delete;
    ReplyWaiter& operator=(const ReplyWaiter&) = delete;

    // Writes the request; false, after telling the user, when the engine cannot be started.
    bool Send(const engine::Request& request);
    // Writes the request and waits for its first reply line, asking after each `timeout` whether to wait more.
    // Nothing when the request was not sent, the user gave up or the engine stopped. `shown` is the command as the
    // question shows it, so that a password can be left out.
    std::optional<std::string> SendAndWait(const engine::Request& request, int timeoutMs, const QString& shown);

private:
    void OnReceiveLines(std::span<const std::string_view> lines) override;
    void OnEngineStopped() override;
    // Whether the reply came, or the engine stopped, within the time.
    bool WaitForReply(int timeoutMs);

    engine::EngineLink& link_;
    QWidget* window_;
    bool owed_ = false;  // main thread only: a wait was given up before its reply came

    // Shared with the link's reader.
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::optional<std::string> reply_;
    bool draining_ = false;
    bool stopped_ = false;
};

}  // namespace widgets
