/*
 * Tests the link to a child process without a widget, using a helper program whose replies are
 * known. Send takes a listener and a request and returns the problem as text, empty when the
 * request went out; the child's lines then reach the Collector. Text meant for display comes as
 * the shown signal and is gathered by a spy, which needs events to run. Several tests write
 * commands directly, after EnsureRunning and SetListener have prepared the way.
 */
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>
#include <signal.h>

#include "engine/link/Collector.h"
#include "engine/link/Commands.h"
#include "engine/link/EngineLink.h"
#include "engine/link/Request.h"
#include "platform/ProgramPaths.h"

namespace engine {
namespace {

// With showLog set, the child's lines are also given out through the shown signal.
ConsoleSetup Engine(bool showLog = false) {
    return {ConsoleSetup::Kind::Engine, QStringLiteral("child_helper"), {}, "UTF-8", showLog};
}

// The text that the link gives to show, until it holds the text or for ten seconds.
bool Shows(QSignalSpy& shown, const QString& text) {
    // One piece of text may be spread over several signals, so all of them are joined before the
    // search. The spy keeps earlier signals, and each poll starts again from the first.
    return QTest::qWaitFor(
        [&] {
            QString all;
            for (const QList<QVariant>& arguments : shown) all += arguments.front().toString();
            return all.contains(text);
        },
        10000);
}

TEST(EngineLink, HandsLinesOverInOrderAndWhole) {
    EngineLink console(Engine());
    Collector listener;
    ASSERT_TRUE(console.EnsureRunning());
    // Set before the first write, so that the exact count below cannot miss a line.
    console.SetListener(&listener);
    // A, LF, B, LF; an empty line; CR before LF; a line split over writes; a line longer than any buffer.
    console.WriteBytes("raw 410a420a0a410d0a\nsplit\nlong 300000\nflood 100000 20\necho done\n");
    ASSERT_TRUE(listener.WaitForLine("done"));
    const auto lines = listener.Lines();
    // Six lines come before the flood: four from the raw bytes, then the split and the long one.
    // The flood adds 100000 and the last echo one.
    ASSERT_EQ(lines.size(), 6U + 100000U + 1U);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 6),
              (std::vector<std::string>{"A", "B", "", "A\r", "split", std::string(300000, 'y')}));
    // Samples every 9973rd flood line, whose leading number must equal its place in the flood.
    for (std::size_t i = 0; i < 100000; i += 9973) {
        ASSERT_EQ(lines[6 + i].substr(0, lines[6 + i].find('x')), std::to_string(i));
    }
    EXPECT_LT(listener.Batches(), 10000) << "lines come in batches";
}

TEST(EngineLink, WithoutAListenerLinesAreDropped) {
    EngineLink console(Engine());
    Collector listener;
    ASSERT_TRUE(console.EnsureRunning());
    console.WriteBytes("echo lost\n");
    console.SetListener(&listener);
    console.WriteBytes("echo kept\n");
    ASSERT_TRUE(listener.WaitForLine("kept"));
    // The first line may have come before or after SetListener; only one listener saw it, and never twice.
    EXPECT_LE(listener.Lines().size(), 2U);
    EXPECT_EQ(listener.Lines().back(), "kept");
}

TEST(EngineLink, AChildThatEndsIsReportedAndTheNextCommandStartsAnother) {
    EngineLink console(Engine());
    Collector listener;
    ASSERT_TRUE(console.Send(&listener, Request(Encoding::Utf8()).Raw("exit 3\n")).isEmpty());
    ASSERT_TRUE(listener.WaitForStop(1));
    // Checked after the stop report, so the child's last line has to arrive ahead of it.
    EXPECT_EQ(listener.Lines(), std::vector<std::string>{"bye"});
    EXPECT_FALSE(console.Started());
    console.WriteBytes("echo nobody reads this\n");  // a dead child: no SIGPIPE, no error

    ASSERT_TRUE(console.Send(&listener, Request(Encoding::Utf8()).Raw("echo again\n")).isEmpty());
    EXPECT_TRUE(listener.WaitForLine("again"));
    console.Stop();
    // One report for the child that exited with 3 and one for the child that Stop ended.
    EXPECT_EQ(listener.Stopped(), 2);
}

// The writes leave 32 MiB unread, and Stop must still end the child. The repeated Stop must not
// report again, and the next child must get "echo second" as a line of its own, without leftovers
// from the old one.
TEST(EngineLink, StopEndsAHangingChildAndTheListenerHearsOnce) {
    EngineLink console(Engine());
    Collector listener;
    ASSERT_TRUE(console.Send(&listener, Request(Encoding::Utf8()).Raw("hang\n")).isEmpty());
    ASSERT_TRUE(listener.WaitForLine("hanging"));
    // The child reads no more: far more than a pipe holds is written without blocking this window's thread.
    for (int i = 0; i < 32; ++i) console.WriteBytes(std::string(1 << 20, 'w'));
    console.Stop();
    console.Stop();
    EXPECT_EQ(listener.Stopped(), 1);
    ASSERT_TRUE(console.EnsureRunning());
    console.SetListener(&listener);
    console.WriteBytes("echo second\n");
    EXPECT_TRUE(listener.WaitForLine("second"));
}

TEST(EngineLink, NoChildOutlivesItsConsole) {
    // Lives longer than the link, so it can show that destroying the link reports no stop, unlike
    // a call to Stop.
    Collector listener;
    pid_t pid = 0;
    {
        EngineLink console(Engine());
        ASSERT_TRUE(console.Send(&listener, Request(Encoding::Utf8()).Raw("pid\nhang\n")).isEmpty());
        ASSERT_TRUE(listener.WaitForLine("hanging"));
        // pid is sent ahead of hang, so the first line holds the process number.
        pid = static_cast<pid_t>(std::stol(listener.Lines().front()));
    }
    // kill with signal 0 only tests for existence and would still succeed for an ended child that
    // nobody has waited for.
    EXPECT_NE(::kill(pid, 0), 0) << "the hanging child was ended and reaped with its console";
    EXPECT_EQ(listener.Stopped(), 0) << "a console that goes first lets go of its listener";
}

TEST(EngineLink, AnEmptyCommandRunsTheInterpreterThatComSpecNames) {
    // The helper takes the interpreter's place here, so its args command can report the /U switch
    // it was started with.
    qputenv("ComSpec", platform::FindProgram("child_helper").toLocal8Bit());
    ConsoleSetup setup = Engine();
    setup.command.clear();
    EngineLink console(setup);
    Collector listener;
    ASSERT_TRUE(console.Send(&listener, Request(Encoding::Utf8()).Raw("args\n")).isEmpty());
    EXPECT_TRUE(listener.WaitForLine("arg:/U"));
    qunsetenv("ComSpec");
    // Built after the variable is removed: an empty command and no interpreter leave nothing to
    // start.
    EngineLink without(setup);
    EXPECT_FALSE(without.EnsureRunning());
}

TEST(EngineLink, TheEngineRunsInItsWorkingFolder) {
    QTemporaryDir folder;
    ConsoleSetup setup = Engine();
    setup.workingFolder = folder.path();
    EngineLink console(setup);
    Collector listener;
    ASSERT_TRUE(console.Send(&listener, Request(Encoding::Utf8()).Raw("pwd\n")).isEmpty());
    // Compared in canonical form, since the temporary folder's own path may run through a symbolic
    // link.
    EXPECT_TRUE(listener.WaitForLine(QDir(folder.path()).canonicalPath().toStdString()));
}

TEST(EngineLink, SaysWhatCannotBeSentAndSendsNothing) {
    EngineLink console(Engine());
    Collector listener;
    Request request(Encoding::Utf8());
    commands::TextFilter(request, "c", "two\nlines");
    // Send hands back the request's own problem text, and the refusal comes before a child is
    // started.
    EXPECT_EQ(console.Send(&listener, request), request.Problem());
    EXPECT_FALSE(request.Problem().isEmpty());
    EXPECT_FALSE(console.Started());

    ConsoleSetup missing = Engine();
    missing.command = QStringLiteral("no-such-engine");
    EngineLink broken(missing);
    // This request is sendable, so the text returned comes from the failed start instead.
    EXPECT_EQ(broken.Send(&listener, Request(Encoding::Utf8()).Raw("echo x\n")), "Cannot start Engine");
}

TEST(EngineLink, GivesTheLogDecodedToShowWhenAsked) {
    for (const bool log : {true, false}) {
        EngineLink console(Engine(log));
        QSignalSpy shown(&console, &EngineLink::shown);
        Collector listener;
        ASSERT_TRUE(console.Send(&listener, Request(Encoding::Utf8()).Raw("echo 日本語\n")).isEmpty());
        // This wait handles no events, so signals queued for this thread may still be pending when
        // it returns.
        ASSERT_TRUE(listener.WaitForLine("日本語"));
        if (log) {
            EXPECT_TRUE(Shows(shown, QStringLiteral("日本語\n")));
        } else {
            // Delivers what is pending first; without it the spy could be empty only because no
            // events had run.
            QCoreApplication::processEvents();
            EXPECT_TRUE(shown.isEmpty()) << "the log is off";
        }
    }
}

TEST(EngineLink, ARunWindowGivesItsOutputToShowAndKeepsTheExitCode) {
    const QString command = platform::FindProgram("child_helper");
    EngineLink console({ConsoleSetup::Kind::RunWindow, command, {}, "UTF-8", false});
    QSignalSpy finished(&console, &EngineLink::finished);
    QSignalSpy shown(&console, &EngineLink::shown);
    ASSERT_TRUE(console.EnsureRunning());
    // Shift_JIS for 日本, then UTF-8 for 語, and a line without its line feed at the end.
    console.WriteText("raw 93fa967b0a\nraw e8aa9e0a\nexit 4 last\n");
    // Handles events until the child's end is signalled; the signal's first argument must agree
    // with GetExitCode.
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_EQ(finished.front().front().toInt(), 4);
    EXPECT_EQ(console.GetExitCode(), 4);
    // "bye" is what exit writes before its argument. The first two lines arrive in different
    // encodings and must both be readable.
    EXPECT_TRUE(Shows(shown, "日本\n語\nbye\nlast\n"));
}

}  // namespace
}  // namespace engine
