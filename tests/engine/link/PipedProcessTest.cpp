#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/link/PipedProcess.h"

namespace engine {
namespace {

// The child's output goes where this process's goes, so while a child starts, this process's standard output is a
// pipe that the test reads. Reads block until the child has written.
class CapturedOutput {
public:
    CapturedOutput() {
        EXPECT_EQ(::pipe(pipe_), 0);
        saved_ = ::dup(STDOUT_FILENO);
    }
    ~CapturedOutput() {
        ::close(pipe_[0]);
        ::close(saved_);
    }
    template <class Start>
    bool While(Start start) {
        std::fflush(stdout);
        ::dup2(pipe_[1], STDOUT_FILENO);
        const bool started = start();
        ::dup2(saved_, STDOUT_FILENO);
        ::close(pipe_[1]);
        pipe_[1] = -1;
        return started;
    }
    // The next line that the child wrote.
    std::string Line() {
        std::string line;
        char c = 0;
        while (::read(pipe_[0], &c, 1) == 1 && c != '\n') line += c;
        return line;
    }

private:
    int pipe_[2] = {-1, -1};
    int saved_ = -1;
};

TEST(PipedProcess, RelaysLinesInOrderToOneChildAndRestartsItWhenItHasEnded) {
    PipedProcess viewer(QStringLiteral("child_helper"));
    CapturedOutput first;
    ASSERT_TRUE(first.While([&] { return viewer.Start(); }));
    viewer.Write("echo one\n");
    EXPECT_TRUE(viewer.Start()) << "the running child is reused";
    viewer.Write("echo two\npid\n");
    EXPECT_EQ(first.Line(), "one");
    EXPECT_EQ(first.Line(), "two");
    const pid_t pid = static_cast<pid_t>(std::stol(first.Line()));

    // The user closes the viewer; the next line starts another, which receives it.
    viewer.Write("exit 0\n");
    EXPECT_EQ(first.Line(), "bye");
    EXPECT_EQ(first.Line(), "") << "its output has ended";
    siginfo_t info{};
    ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT);  // and so has the child, a moment later
    CapturedOutput second;
    ASSERT_TRUE(second.While([&] { return viewer.Start(); }));
    viewer.Write("echo three\npid\n");
    EXPECT_EQ(second.Line(), "three");
    EXPECT_NE(std::stol(second.Line()), pid);
    viewer.Write("exit 0\n");
    EXPECT_EQ(second.Line(), "bye");
}

TEST(PipedProcess, WithoutAPathNothingStarts) {
    PipedProcess viewer;
    EXPECT_FALSE(viewer.Start());
    viewer.Write("dropped\n");
    viewer.SetPath(QStringLiteral("no-such-viewer"));
    EXPECT_FALSE(viewer.Start());
}

}  // namespace
}  // namespace engine
