#pragma once

#include <QString>
#include <QStringList>

#include <sys/types.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace platform {

// Receives a child's output on the child's reader thread.
class ChildOutput {
public:
    virtual ~ChildOutput() = default;
    // A block as it was read; lines may be cut anywhere. The bytes are valid during the call only.
    virtual void OnOutput(std::string_view block) = 0;
    // The output ended by itself, not through Stop, and the child has ended with this code (128 plus the signal
    // number when a signal ended it).
    virtual void OnFinished(int exitCode) = 0;
};

// One child process on pipes, started without a shell. Writes are queued and written by a thread of the child's
// own, so a child that does not read never blocks the writer, and a write to a child that has gone raises no
// SIGPIPE: it is dropped. The child's standard output and standard error share one pipe, read in blocks on a reader
// thread; without an output receiver the child writes where this process does.
class ChildProcess {
public:
    struct Setup {
        QString program;  // a name that FindProgram looks up, or a path
        QStringList arguments;
        QString workingFolder;          // empty: this process's
        ChildOutput* output = nullptr;  // not owned; must outlive the child
        bool outlivesOwner = false;     // when set, destruction leaves the child running and only closes its input
    };

    explicit ChildProcess(Setup setup);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Splits a command line once into the program and its arguments. Only double quotes group (three in a row stand
    // for one quote); backslashes and single quotes are plain characters, as in the stored settings' command lines,
    // and nothing is expanded.
    static QStringList SplitCommand(const QString& commandLine);

    // False, with the reason, when the program cannot be found or started.
    bool Start(QString* error = nullptr);
    // Queues the bytes and returns at once; they reach the child in the order of the calls.
    void Write(std::string bytes);
    // Delivers SIGINT, as Ctrl+C in a terminal would.
    void Interrupt();
    // Ends the child and its threads; the receiver hears nothing more. Returns when all are gone.
    void Stop();

    bool Running();
    std::optional<int> ExitCode();
    pid_t Pid() const { return pid_; }

private:
    bool Spawn(const QString& program, QString* error);
    void WriteLoop();
    void ReadLoop();
    bool WriteAll(std::string_view bytes);
    void Reap(int status);
    void Wake();
    void StopThreads();

    Setup setup_;
    pid_t pid_ = -1;
    int input_ = -1;   // our end of the child's standard input
    int output_ = -1;  // our end of the child's standard output and error
    int wake_ = -1;    // an eventfd that tells both threads to stop

    std::mutex queueMutex_;
    std::condition_variable queued_;
    std::deque<std::string> queue_;
    bool stopping_ = false;
    std::thread writer_;
    std::thread reader_;

    // Guards reaping, so that no signal reaches a process id that has been reaped and may be reused.
    std::mutex childMutex_;
    std::optional<int> exitCode_;
};

}  // namespace platform
