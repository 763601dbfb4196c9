/*
 * Runs a console widget against a real helper process whose commands, such as echo, raw, hang and
 * exit, give known output. Commands go out through SendCommand or WriteBytes, and the child's
 * lines come back to a Collector, whose waits block the test's thread until they arrive. What the
 * widget displays needs the main event loop, so those checks go through Shows instead. A listener
 * has to be set before the output it must receive, either by SetListener or as the argument of
 * SendCommand.
 */
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>
#include <signal.h>

#include "engine/link/CShellCtrl.h"
#include "engine/link/Collector.h"
#include "engine/link/Commands.h"
#include "engine/link/Request.h"
#include "platform/ProgramPaths.h"
#include "platform/ui/QueuedAnswers.h"

namespace engine {
namespace {

// Tests change single fields of this setup, such as command or workingFolder, before they build a
// console from it.
ConsoleSetup Engine(bool showLog = false) {
    return {ConsoleSetup::Kind::Engine, QStringLiteral("child_helper"), {}, "UTF-8", showLog};
}

// Runs the main thread's events until the console shows the text, or for ten seconds.
bool Shows(CShellCtrl& console, const QString& text) {
    // qWaitFor keeps handling events while it polls, which the Collector's waits do not. The match
    // may lie anywhere in the window, so text left by an earlier step would satisfy it at once.
    return QTest::qWaitFor([&] { return console.toPlainText().contains(text); }, 10000);
}

void Type(CShellCtrl& console, const QString& text) {
    QTest::keyClicks(&console, text);
}

TEST(CShellCtrl, HandsLinesOverInOrderAndWhole) {
    CShellCtrl console(Engine());
    Collector listener;
    // The child is started first and the listener set before anything is written, so no reply can
    // arrive unheard.
    ASSERT_TRUE(console.EnsureRunning());
    console.SetListener(&listener);
    // A, LF, B, LF; an empty line; CR before LF; a line split over writes; a line longer than any buffer.
    console.WriteBytes("raw 410a420a0a410d0a\nsplit\nlong 300000\nflood 100000 20\necho done\n");
    ASSERT_TRUE(listener.WaitForLine("done"));
    const auto lines = listener.Lines();
    // The raw bytes give four lines (A, B, an empty one and A with its CR), split and long give
    // one each, flood gives 100000 and the closing echo one: 100007 in all.
    ASSERT_EQ(lines.size(), 6U + 100000U + 1U);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 6),
              (std::vector<std::string>{"A", "B", "", "A\r", "split", std::string(300000, 'y')}));
    // Each flood line starts with its index, followed by x characters, so the part before the
    // first x is the number. A stride of 9973 samples 11 lines, from 0 to 99730, enough to notice
    // a lost or swapped line without comparing them all.
    for (std::size_t i = 0; i < 100000; i += 9973) {
        ASSERT_EQ(lines[6 + i].substr(0, lines[6 + i].find('x')), std::to_string(i));
    }
    // Fewer than 10000 calls for 100007 lines means more than ten lines per call on average.
    EXPECT_LT(listener.Batches(), 10000) << "lines come in batches";
    EXPECT_TRUE(console.toPlainText().isEmpty()) << "the log is off";
}

TEST(CShellCtrl, ShowsTheLogDecodedWhenAsked) {
    CShellCtrl console(Engine(true));
    Collector listener;
    ASSERT_TRUE(console.SendCommand(&listener, Request(Encoding::Utf8()).Raw("echo 日本語\n")));
    ASSERT_TRUE(listener.WaitForLine("日本語"));
    EXPECT_TRUE(Shows(console, QStringLiteral("日本語\n")));
    // characterCount includes the document's closing paragraph separator, so one less is the last
    // caret position: the prompt has moved behind the output.
    EXPECT_EQ(console.PromptPosition(), console.document()->characterCount() - 1);
}

TEST(CShellCtrl, WithoutAListenerLinesAreDropped) {
    CShellCtrl console(Engine());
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

TEST(CShellCtrl, AChildThatEndsIsReportedAndTheNextCommandStartsAnother) {
    CShellCtrl console(Engine());
    Collector listener;
    ASSERT_TRUE(console.SendCommand(&listener, Request(Encoding::Utf8()).Raw("exit 3\n")));
    ASSERT_TRUE(listener.WaitForStop(1));
    // The lines are read only after the stop was reported, so this also requires that the child's
    // last output is handed over before the stop.
    EXPECT_EQ(listener.Lines(), std::vector<std::string>{"bye"});
    EXPECT_FALSE(console.Started());
    console.WriteBytes("echo nobody reads this\n");  // a dead child: no SIGPIPE, no error

    ASSERT_TRUE(console.SendCommand(&listener, Request(Encoding::Utf8()).Raw("echo again\n")));
    EXPECT_TRUE(listener.WaitForLine("again"));
    console.Stop();
    // The count runs on: one stop came from the child's own exit, the second from Stop ending its
    // successor.
    EXPECT_EQ(listener.Stopped(), 2);
}

// The 32 writes of 1 << 20 bytes add up to 32 MiB that the hanging child leaves unread. Stop has
// to end it all the same, and a second Stop has no child left to report, so the count stays at 1.
// The same console then starts a new child, and "second" comes back only if the unread bytes were
// not put in front of the new command.
TEST(CShellCtrl, StopEndsAHangingChildAndTheListenerHearsOnce) {
    CShellCtrl console(Engine());
    Collector listener;
    ASSERT_TRUE(console.SendCommand(&listener, Request(Encoding::Utf8()).Raw("hang\n")));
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

TEST(CShellCtrl, NoChildOutlivesItsConsole) {
    // Declared outside the block so that it outlives the console and can still be asked
    // afterwards.
    Collector listener;
    pid_t pid = 0;
    {
        CShellCtrl console(Engine());
        ASSERT_TRUE(console.SendCommand(&listener, Request(Encoding::Utf8()).Raw("pid\nhang\n")));
        ASSERT_TRUE(listener.WaitForLine("hanging"));
        pid = static_cast<pid_t>(std::stol(listener.Lines().front()));
    }
    // Signal 0 delivers nothing and only asks whether the process exists. A child that had ended
    // but was not yet reaped would still count as existing, so the failure proves both steps.
    EXPECT_NE(::kill(pid, 0), 0) << "the hanging child was ended and reaped with its console";
    EXPECT_EQ(listener.Stopped(), 0) << "a console that goes first lets go of its listener";
}

TEST(CShellCtrl, AnEmptyCommandRunsTheInterpreterThatComSpecNames) {
    qputenv("ComSpec", platform::FindProgram("child_helper").toLocal8Bit());
    ConsoleSetup setup = Engine();
    setup.command.clear();
    CShellCtrl console(setup);
    Collector listener;
    ASSERT_TRUE(console.SendCommand(&listener, Request(Encoding::Utf8()).Raw("args\n")));
    EXPECT_TRUE(listener.WaitForLine("arg:/U"));
    qunsetenv("ComSpec");
    // The variable is gone before this console is built, so the empty command names no program and
    // the start has to fail.
    CShellCtrl without(setup);
    EXPECT_FALSE(without.EnsureRunning());
}

TEST(CShellCtrl, TheEngineRunsInItsWorkingFolder) {
    // Declared before the console, so the folder is removed only after the console and its child
    // are gone.
    QTemporaryDir folder;
    ConsoleSetup setup = Engine();
    setup.workingFolder = folder.path();
    CShellCtrl console(setup);
    Collector listener;
    ASSERT_TRUE(console.SendCommand(&listener, Request(Encoding::Utf8()).Raw("pwd\n")));
    // The child reports a path with symbolic links resolved, so the expected path is made
    // canonical too; otherwise a temporary folder behind a link would not match.
    EXPECT_TRUE(listener.WaitForLine(QDir(folder.path()).canonicalPath().toStdString()));
}

TEST(CShellCtrl, TellsTheUserWhatCannotBeSentAndSendsNothing) {
    // One answer is queued for each of the two refused sends below. A prompt that reaches the
    // callback fails the test.
    platform::ui::QueuedAnswers answers(
        [](const platform::ui::PromptRequest& request) { ADD_FAILURE() << request.text.toStdString(); });
    answers.AnswerMessage(QMessageBox::Ok);
    answers.AnswerMessage(QMessageBox::Ok);
    CShellCtrl console(Engine());
    Collector listener;
    Request request(Encoding::Utf8());
    commands::TextFilter(request, "c", "two\nlines");
    EXPECT_FALSE(console.SendCommand(&listener, request));
    // The request is refused before any child is started for it.
    EXPECT_FALSE(console.Started());

    ConsoleSetup missing = Engine();
    missing.command = QStringLiteral("no-such-engine");
    CShellCtrl broken(missing);
    EXPECT_FALSE(broken.SendCommand(&listener, Request(Encoding::Utf8()).Raw("echo x\n")));
    ASSERT_EQ(answers.Asked().size(), 2U);
    EXPECT_EQ(answers.Asked()[1].text, "Cannot start Engine");
}

TEST(CShellCtrl, TypedLinesGoToTheChildAndCtrlCInterruptsIt) {
    CShellCtrl console(Engine(true));
    Collector listener;
    ASSERT_TRUE(console.SendCommand(&listener, Request(Encoding::Utf8()).Raw("trap\n")));
    // Waiting for this line ensures that the child has handled the trap command before Ctrl+C is
    // sent, and that the prompt stands behind its output.
    ASSERT_TRUE(Shows(console, "trapped\n"));
    const int prompt = console.PromptPosition();
    QTest::keyClick(&console, Qt::Key_Backspace);
    EXPECT_EQ(console.document()->characterCount() - 1, prompt) << "backspace at the prompt does nothing";
    // Typed with the caret before the prompt, the text still goes to the end.
    QTextCursor start = console.textCursor();
    start.movePosition(QTextCursor::Start);
    console.setTextCursor(start);
    Type(console, "echo typed");
    // Only the text after the prompt counts as input, so the "trapped" line above is not part of
    // it.
    EXPECT_EQ(console.GetInputLine(), "echo typed");
    QTest::keyClick(&console, Qt::Key_Return);
    ASSERT_TRUE(listener.WaitForLine("typed"));
    QTest::keyClick(&console, Qt::Key_C, Qt::ControlModifier);
    // The child itself writes this line, so its arrival shows that the key press reached it as an
    // interrupt.
    EXPECT_TRUE(listener.WaitForLine("interrupted"));
}

TEST(CShellCtrl, ARunWindowShowsItsCommandAndOutputAndKeepsTheExitCode) {
    const QString command = platform::FindProgram("child_helper");
    CShellCtrl console({ConsoleSetup::Kind::RunWindow, command, {}, "UTF-8", false});
    QSignalSpy finished(&console, &CShellCtrl::finished);
    ASSERT_TRUE(console.EnsureRunning());
    // Shift_JIS for 日本, then UTF-8 for 語, and a line without its line feed at the end.
    console.WriteText("raw 93fa967b0a\nraw e8aa9e0a\nexit 4 last\n");
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_EQ(finished.front().front().toInt(), 4);
    EXPECT_EQ(console.GetExitCode(), 4);
    // The window starts with the command after "> ", and exit writes "bye" before its argument.
    // The setup names UTF-8, yet the Shift_JIS line is readable as well, and "last" gets a line
    // feed in the window though the child sent none.
    EXPECT_TRUE(Shows(console, "> " + command + "\n日本\n語\nbye\nlast\n"));
}

}  // namespace
}  // namespace engine
