#pragma once

#include <QPlainTextEdit>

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

// A console window on one child process: it writes command lines to the child's standard input, reads its output
// in blocks on a reader thread and hands the complete lines to its listener, and lets the user type lines to the
// child. Only the main thread touches the window; writes may come from any thread and never wait for the child.
// The child ends with the console at the latest.
class CShellCtrl : public QPlainTextEdit, private platform::ChildOutput {
    Q_OBJECT

public:
    // Throws UnknownEncoding for an encoding that ICU does not know.
    explicit CShellCtrl(ConsoleSetup setup, QWidget* parent = nullptr);
    ~CShellCtrl() override;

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
    // request. A request that cannot be sent, or an engine that cannot be started, is reported to the user, and
    // nothing is written.
    bool SendCommand(KwicBrowser* listener, const Request& request);

    void WriteText(const QString& text);
    void WriteBytes(std::string bytes);
    void SendCtrlC();

    void AppendText(const QString& text);
    QString GetInputLine() const;
    int PromptPosition() const { return prompt_; }
    // The exit code of a child that has ended.
    std::optional<int> GetExitCode() const { return exitCode_; }

signals:
    // On the main thread, when a run window's child has ended by itself.
    void finished(int exitCode);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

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
    int prompt_ = 0;
    std::optional<int> exitCode_;
    QString startError_;
};

}  // namespace engine
