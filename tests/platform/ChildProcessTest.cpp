/*
 * Tests how child processes are started, fed, interrupted and stopped, using the program
 * child_helper, which reads one command a line from its standard input. Output and exit code
 * arrive in Gathered on another thread while the test waits, so a mutex guards both and a
 * condition variable wakes the waits. Where the child must first reach a certain state, the test
 * waits for the word it prints there, such as "hanging" or "trapped", before going on.
 */
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

#include "platform/ChildProcess.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

// Gathers a child's output; waits end when the output shows what is awaited, or after ten seconds.
class Gathered : public ChildOutput {
public:
    void OnOutput(std::string_view block) override {
        const std::lock_guard lock(mutex_);
        bytes_ += block;
        changed_.notify_all();
    }
    void OnFinished(int exitCode) override {
        const std::lock_guard lock(mutex_);
        exitCode_ = exitCode;
        changed_.notify_all();
    }
    // The search covers everything gathered so far, so text that came before the call counts, and
    // so does text split between two blocks.
    bool WaitFor(const std::string& text) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, 10s, [&] { return bytes_.find(text) != std::string::npos; });
    }
    std::optional<int> WaitForEnd() {
        std::unique_lock lock(mutex_);
        // The result of the wait is not needed: after a timeout exitCode_ is still empty and is
        // returned that way.
        changed_.wait_for(lock, 10s, [&] { return exitCode_.has_value(); });
        return exitCode_;
    }
    std::optional<int> Finished() {
        const std::lock_guard lock(mutex_);
        return exitCode_;
    }
    std::string Bytes() {
        const std::lock_guard lock(mutex_);
        return bytes_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::string bytes_;
    std::optional<int> exitCode_;
};

// The output is only pointed to. The tests declare it before the ChildProcess, so that it is
// destroyed after it.
ChildProcess::Setup HelperSetup(Gathered* output, QStringList arguments = {}, QString folder = {}) {
    return {QStringLiteral("child_helper"), std::move(arguments), std::move(folder), output, false};
}

// Signal 0 delivers nothing and only checks that the process exists. An ended child that nobody
// has reaped still exists, so false means both ended and reaped.
bool Exists(pid_t pid) {
    return ::kill(pid, 0) == 0;
}

TEST(ChildProcess, SplitsACommandLineOnceWithoutAShell) {
    // Only double quotes group words: 'x $HOME' falls apart at its blank. Three double quotes in a
    // row inside a quoted part stand for one, and a line of blanks gives an empty list.
    const std::vector<std::pair<QString, QStringList>> cases = {
        {"Trelk.exe", {"Trelk.exe"}},
        {"prog \"a b\" c", {"prog", "a b", "c"}},
        {"prog 'x $HOME' * a\\b", {"prog", "'x", "$HOME'", "*", "a\\b"}},
        {"prog \"say \"\"\"hi\"\"\"\"", {"prog", "say \"hi\""}},
        {"  ", {}},
    };
    for (const auto& [line, expected] : cases)
        EXPECT_EQ(ChildProcess::SplitCommand(line), expected) << line.toStdString();
}

TEST(ChildProcess, PassesArgumentsAndFolderAndKeepsTheOrderOfWrites) {
    QTemporaryDir folder;
    Gathered output;
    ChildProcess child(HelperSetup(&output, {"one two", "$HOME"}, folder.path()));
    ASSERT_TRUE(child.Start());
    child.Write("args\npwd\ncount\n");
    // Each line is a separate write. The helper answers with the number of lines and the last one,
    // so a lost line or a misplaced last line changes the reply.
    for (int i = 1; i <= 1000; ++i) child.Write("line " + std::to_string(i) + "\n");
    child.Write("end\n");
    ASSERT_TRUE(output.WaitFor("count 1000 line 1000\n"));
    // The helper reports its folder through getcwd(), which resolves symbolic links, hence
    // canonicalPath().
    EXPECT_EQ(output.Bytes(), "arg:one two\narg:$HOME\n" + QDir(folder.path()).canonicalPath().toStdString() +
                                  "\ncount 1000 line 1000\n");
}

TEST(ChildProcess, ReportsTheExitCodeOfAChildThatEnds) {
    Gathered output;
    ChildProcess child(HelperSetup(&output));
    ASSERT_TRUE(child.Start());
    child.Write("exit 7\n");
    EXPECT_EQ(output.WaitForEnd(), 7);
    EXPECT_EQ(child.ExitCode(), 7);
    EXPECT_FALSE(child.Running());
    // The child has gone: this write neither raises SIGPIPE, which would end the tests, nor blocks.
    child.Write(std::string(1 << 20, 'z'));
    child.Stop();
}

TEST(ChildProcess, AChildThatStopsReadingBlocksNoWriterAndStopEndsIt) {
    Gathered output;
    ChildProcess child(HelperSetup(&output));
    ASSERT_TRUE(child.Start());
    child.Write("hang\n");
    ASSERT_TRUE(output.WaitFor("hanging\n"));
    const auto start = std::chrono::steady_clock::now();
    // The 64 MiB cannot fit into the pipe and the child reads none of it, so Write() has to return
    // without waiting for delivery.
    for (int i = 0; i < 64; ++i) child.Write(std::string(1 << 20, 'w'));  // far more than a pipe holds
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    const pid_t pid = child.Pid();
    child.Stop();
    EXPECT_FALSE(Exists(pid));
    EXPECT_FALSE(output.Finished().has_value()) << "a stopped child tells nothing";
}

TEST(ChildProcess, InterruptDeliversSigint) {
    Gathered output;
    ChildProcess child(HelperSetup(&output));
    ASSERT_TRUE(child.Start());
    child.Write("trap\n");
    // Until the helper has installed its handler, SIGINT would simply end it.
    ASSERT_TRUE(output.WaitFor("trapped\n"));
    child.Interrupt();
    EXPECT_TRUE(output.WaitFor("interrupted\n"));
}

TEST(ChildProcess, NoChildOutlivesItsOwnerUnlessAskedTo) {
    Gathered output;
    pid_t pid = 0;
    {
        ChildProcess child(HelperSetup(&output));
        ASSERT_TRUE(child.Start());
        pid = child.Pid();
    }
    // The destructor has to have ended and reaped the child before it returns, as this check
    // follows at once.
    EXPECT_FALSE(Exists(pid));

    Gathered hanging;
    auto setup = HelperSetup(&hanging);
    setup.outlivesOwner = true;
    {
        ChildProcess child(setup);
        ASSERT_TRUE(child.Start());
        pid = child.Pid();
        // A child that no longer reads cannot end because its input closed: only a kill from its owner could.
        child.Write("hang\n");
        ASSERT_TRUE(hanging.WaitFor("hanging\n"));
    }
    EXPECT_TRUE(Exists(pid));
    ::kill(pid, SIGKILL);
    int status = 0;
    // Reaping here keeps the child from staying behind as a zombie. That SIGKILL ended it shows
    // that it was still alive after its owner had gone.
    EXPECT_EQ(::waitpid(pid, &status, 0), pid) << "the child is still this process's to reap";
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

TEST(ChildProcess, AProgramThatCannotBeFoundIsAnError) {
    // No receiver for output is given, as no child comes to run; the write after the failed start
    // has to be harmless.
    ChildProcess child({QStringLiteral("no-such-program-here"), {}, {}, nullptr, false});
    QString error;
    EXPECT_FALSE(child.Start(&error));
    EXPECT_TRUE(error.contains("no-such-program-here"));
    child.Write("dropped\n");
}

}  // namespace
}  // namespace platform
