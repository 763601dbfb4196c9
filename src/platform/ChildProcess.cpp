/*
 * Starts a program on pipes and serves it with up to two threads. Write puts bytes in a queue that
 * WriteLoop empties into the child's input; ReadLoop passes output to the receiver and, at its
 * end, reaps the child and reports the code. queueMutex_ guards the queue and stopping_,
 * childMutex_ guards signalling and reaping. Stopping sets stopping_, signals the eventfd to end
 * waits in poll, joins the threads and only then closes the pipes.
 */
#include "platform/ChildProcess.h"

#include <QFile>
#include <QProcess>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/eventfd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/ProgramPaths.h"

extern char** environ;

namespace platform {
namespace {

constexpr std::size_t kBlockSize = 256 * 1024;
// A larger pipe halves the number of reads and wake-ups when the child floods.
constexpr int kPipeSize = 1024 * 1024;

// Resetting to -1 makes a second call harmless; otherwise it could close an unrelated descriptor
// that has since been given the same number.
void Close(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

// A child that exits with 3 gives 3; one ended by SIGKILL, signal 9, gives 137.
int ExitCodeOf(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

// Waits until the fd is ready or the wake-up fd is signalled; false for the wake-up.
bool WaitFor(int fd, short events, int wake) {
    pollfd fds[2] = {{fd, events, 0}, {wake, POLLIN, 0}};
    for (;;) {
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // The wake-up is looked at first, so stopping wins even when the pipe is ready too. A
        // hang-up or error on the pipe returns true, and the read or write that follows finds out.
        if (fds[1].revents != 0) return false;
        return true;
    }
}

}  // namespace

ChildProcess::ChildProcess(Setup setup) : setup_(std::move(setup)) {}

ChildProcess::~ChildProcess() {
    if (setup_.outlivesOwner) {
        StopThreads();
        Running();  // reaps a child that has already ended
    } else {
        Stop();
    }
    Close(wake_);
}

QStringList ChildProcess::SplitCommand(const QString& commandLine) {
    return QProcess::splitCommand(commandLine);
}

bool ChildProcess::Start(QString* error) {
    const QString program = FindProgram(setup_.program);
    if (program.isEmpty()) {
        if (error) *error = QStringLiteral("Cannot find the program \"%1\".").arg(setup_.program);
        return false;
    }
    // Must exist before the threads start, as both poll it.
    wake_ = ::eventfd(0, EFD_CLOEXEC);
    if (wake_ < 0 || !Spawn(program, error)) return false;
    writer_ = std::thread(&ChildProcess::WriteLoop, this);
    if (setup_.output) reader_ = std::thread(&ChildProcess::ReadLoop, this);
    return true;
}

bool ChildProcess::Spawn(const QString& program, QString* error) {
    int in[2] = {-1, -1};
    int out[2] = {-1, -1};
    // Close-on-exec keeps these descriptors out of other children, which could otherwise hold a
    // pipe open and hide its end. The dup2 copies made for the child do not carry the flag.
    if (::pipe2(in, O_CLOEXEC) != 0 || (setup_.output && ::pipe2(out, O_CLOEXEC) != 0)) {
        if (error) *error = QString::fromLocal8Bit(std::strerror(errno));
        for (int& fd : in) Close(fd);
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    if (setup_.output) {
        ::fcntl(out[0], F_SETPIPE_SZ, kPipeSize);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
    }
    const QByteArray folder = QFile::encodeName(setup_.workingFolder);
    if (!folder.isEmpty()) posix_spawn_file_actions_addchdir_np(&actions, folder.constData());

    // The child starts with every signal at its default and none blocked, whatever this thread has set.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    // The set is still empty here and so serves as the signal mask; SIGPIPE and SIGINT are added
    // only afterwards, for the reset to default.
    posix_spawnattr_setsigmask(&attributes, &defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGINT);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    std::vector<QByteArray> storage{QFile::encodeName(program)};
    for (const QString& argument : setup_.arguments) storage.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    argv.reserve(storage.size() + 1);
    // argv points into storage, which must not change from here until the spawn has returned.
    for (QByteArray& argument : storage) argv.push_back(argument.data());
    argv.push_back(nullptr);

    // posix_spawn returns the error number itself, which is why the message below uses result and
    // not errno.
    const int result = ::posix_spawn(&pid_, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    Close(in[0]);
    // With our copy of the write end left open, the reader would never see the end of the output.
    Close(out[1]);
    if (result != 0) {
        pid_ = -1;
        Close(in[1]);
        Close(out[0]);
        if (error)
            *error =
                QStringLiteral("Cannot start \"%1\": %2").arg(program, QString::fromLocal8Bit(std::strerror(result)));
        return false;
    }
    input_ = in[1];
    output_ = out[0];
    ::fcntl(input_, F_SETFL, O_NONBLOCK);
    return true;
}

void ChildProcess::Write(std::string bytes) {
    if (bytes.empty()) return;
    {
        const std::lock_guard lock(queueMutex_);
        // Bytes are dropped before Start, after a failed write has closed the input, and once
        // stopping has begun.
        if (stopping_ || input_ < 0) return;
        queue_.push_back(std::move(bytes));
    }
    queued_.notify_one();
}

void ChildProcess::WriteLoop() {
    // A write to a pipe whose reader has gone raises SIGPIPE on the writing thread; blocked here, it stays pending
    // on this thread alone and goes with it, while the write fails with EPIPE.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
    std::unique_lock lock(queueMutex_);
    for (;;) {
        queued_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        std::string bytes = std::move(queue_.front());
        queue_.pop_front();
        // The lock is released during the write, which can wait long on a full pipe; Write can go
        // on queueing meanwhile.
        lock.unlock();
        const bool written = WriteAll(bytes);
        lock.lock();
        if (!written) {
            // The child has stopped reading for good: what is queued and what comes later is dropped.
            queue_.clear();
            // Closed under the lock, because Write tests input_ under it.
            Close(input_);
            return;
        }
    }
}

// Handles partial writes by cutting off what was taken. The pipe is non-blocking, so a full one
// gives EAGAIN and the wait in WaitFor can be ended by the wake-up. False means stopped or broken.
bool ChildProcess::WriteAll(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(input_, bytes.data(), bytes.size());
        if (written > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (written < 0 && errno == EAGAIN) {
            if (!WaitFor(input_, POLLOUT, wake_)) return false;
        } else if (written < 0 && errno == EINTR) {
            continue;
        } else {
            return false;
        }
    }
    return true;
}

void ChildProcess::ReadLoop() {
    std::string block(kBlockSize, '\0');
    for (;;) {
        if (!WaitFor(output_, POLLIN, wake_)) return;
        const ssize_t got = ::read(output_, block.data(), block.size());
        if (got > 0) {
            setup_.output->OnOutput(std::string_view(block.data(), static_cast<std::size_t>(got)));
        } else if (got < 0 && (errno == EINTR || errno == EAGAIN)) {
            continue;
        } else {
            break;
        }
    }
    // The output has ended. Waiting without reaping keeps the process id ours, so Stop may still signal it.
    siginfo_t info{};
    while (::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOWAIT) != 0 && errno == EINTR) {
    }
    {
        const std::lock_guard lock(queueMutex_);
        // Stop sets stopping_ before it kills, so an end that it caused is not reported.
        if (stopping_) return;
    }
    int code = 0;
    {
        const std::lock_guard lock(childMutex_);
        int status = 0;
        // Running may have reaped the child first; its stored code is then used.
        if (!exitCode_ && ::waitpid(pid_, &status, 0) == pid_) Reap(status);
        code = exitCode_.value_or(-1);
    }
    // Called with no lock held, so the receiver may ask for ExitCode here. It must not call Stop,
    // which would join this very thread.
    setup_.output->OnFinished(code);
}

// Call with childMutex_ held. Once the code is set, no further signal or wait uses the process id.
void ChildProcess::Reap(int status) {
    exitCode_ = ExitCodeOf(status);
}

void ChildProcess::Interrupt() {
    const std::lock_guard lock(childMutex_);
    if (pid_ > 0 && !exitCode_) ::kill(pid_, SIGINT);
}

void ChildProcess::Wake() {
    if (wake_ < 0) return;
    const std::uint64_t one = 1;
    // Nothing reads the counter back, so the eventfd stays readable and one write wakes both
    // threads.
    [[maybe_unused]] const auto ignored = ::write(wake_, &one, sizeof one);
}

void ChildProcess::StopThreads() {
    {
        const std::lock_guard lock(queueMutex_);
        // Set under the mutex, so that the writer cannot miss the notification between testing its
        // condition and going to sleep.
        stopping_ = true;
        queue_.clear();
    }
    queued_.notify_all();
    Wake();
    if (writer_.joinable()) writer_.join();
    if (reader_.joinable()) reader_.join();
    // Closed only after the joins, as the threads use these descriptors without a lock.
    Close(input_);
    Close(output_);
}

void ChildProcess::Stop() {
    {
        const std::lock_guard lock(queueMutex_);
        stopping_ = true;
    }
    {
        const std::lock_guard lock(childMutex_);
        // The kill comes before the join: the reader may be in waitid, which the eventfd does not
        // interrupt and only the child's end releases.
        if (pid_ > 0 && !exitCode_) ::kill(pid_, SIGKILL);
    }
    StopThreads();
    const std::lock_guard lock(childMutex_);
    int status = 0;
    if (pid_ > 0 && !exitCode_ && ::waitpid(pid_, &status, 0) == pid_) Reap(status);
}

// Also reaps a child that has ended, without blocking, and stores its code.
bool ChildProcess::Running() {
    const std::lock_guard lock(childMutex_);
    if (pid_ <= 0 || exitCode_) return false;
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        Reap(status);
        return false;
    }
    return true;
}

std::optional<int> ChildProcess::ExitCode() {
    // Runs before the lock is taken, since it locks the same non-recursive mutex. The result stays
    // empty while the child runs or if none was started.
    Running();
    const std::lock_guard lock(childMutex_);
    return exitCode_;
}

}  // namespace platform
