#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/link/ConsoleSetup.h"
#include "engine/link/LineSplitter.h"
#include "engine/text/Encoding.h"
#include "platform/ChildProcess.h"

namespace engine {

class KwicBrowser;
class Request;

// The link to one child process: it writes command lines to the child's standard input, reads its output in blocks
// on a reader thread and hands the complete lines to its listener. It asks nobody anything: what went wrong comes
// back to the caller, and what a console would show comes out of `shown`, for a window to ask or show.
// Writes may come from any thread and never wait for the child. The child ends with the link at the latest.
class EngineLink : public QObject, private platform::ChildOutput {
    Q_OBJECT

public:
    // Throws UnknownEncoding for an encoding that ICU does not know.
    explicit EngineLink(ConsoleSetup setup, QObject* parent = nullptr);
    ~EngineLink() override;

    const ConsoleSetup& Setup() const { return setup_; }

    // The next batch of lines goes to this listener; null drops them. When it returns, no call to the previous
    // listener is in progress.
    void SetListener(KwicBrowser* listener);
    // Starts the child unless it runs; false when it cannot be started.
    bool EnsureRunning();
    // Ends the child and the reader; the listener hears OnEngineStopped, and the next EnsureRunning starts anew.
    void Stop();
    bool Started() const { return started_; }
    // Why the last start failed; empty after a start that worked.
    const QString& StartError() const { return startError_; }

    // The send routine of every engine command: starts the engine when needed, sets the listener and writes the
    // request. Returns what kept the request from being sent, for the user; empty when it was written.
    QString Send(KwicBrowser* listener, const Request& request);

    void WriteText(const QString& text);
    void WriteBytes(std::string bytes);
    void SendCtrlC();

    // The exit code of a child that has ended.
    std::optional<int> GetExitCode() const { return exitCode_; }

signals:
    // On the main thread: text that a console shows, the log or a run window's output, decoded.
    void shown(const QString& text);
    // On the main thread, when a run window's child has ended by itself.
    void finished(int exitCode);

private:
    void OnOutput(std::string_view block) override;
    void OnFinished(int exitCode) override;
    void Show(const QString& text);
    QString DecodeLine(std::string_view line) const;
    bool Launch();
    QString CommandLine() const;
    void Ended();

    ConsoleSetup setup_;
    Encoding encoding_;
    // Guards the child against writers on other threads; Stop takes the child out before ending it.
    std::mutex childMutex_;
    std::unique_ptr<platform::ChildProcess> child_;
    std::atomic<bool> started_ = false;
    // Held while lines go to the listener.
    std::mutex listenerMutex_;
    KwicBrowser* listener_ = nullptr;
    LineSplitter splitter_;  // the reader thread's
    std::optional<int> exitCode_;
    QString startError_;
};

}  // namespace engine
