#pragma once

#include <QString>

#include <memory>
#include <mutex>
#include <string>

#include "platform/ChildProcess.h"

namespace engine {

// Keeps one program running as a child and feeds it lines on its standard input; started again when it has ended.
// Its output is never read, so it goes where this program's goes, and a child that writes never blocks. The child
// outlives the instance: destruction only closes its input. Safe to call from several threads.
class PipedProcess {
public:
    PipedProcess() = default;
    explicit PipedProcess(QString path) : path_(std::move(path)) {}
    ~PipedProcess();
    PipedProcess(const PipedProcess&) = delete;
    PipedProcess& operator=(const PipedProcess&) = delete;

    void SetPath(const QString& path);
    // True when the child runs, already or newly started; false when the path is empty or the start fails.
    bool Start();
    // Queues the bytes, whole lines in their final encoding, for the child; dropped when no child runs.
    void Write(std::string bytes);

private:
    std::mutex mutex_;
    QString path_;
    std::unique_ptr<platform::ChildProcess> child_;
};

}  // namespace engine
