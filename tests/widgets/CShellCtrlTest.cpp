/*
 * Drives the console widget against a real child process, child_helper, and checks both what the
 * listener receives and what the widget displays. Commands go in through SendCommand, through key
 * presses or straight through the link, and replies arrive asynchronously, so the tests wait on
 * the Collector, on a signal or on the visible text before they check. Failures to send or start
 * are checked through queued message box answers for an engine console, and through the console's
 * own text for a run window.
 */
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "engine/link/Collector.h"
#include "engine/link/Commands.h"
#include "engine/link/Request.h"
#include "platform/ProgramPaths.h"
#include "platform/ui/QueuedAnswers.h"
#include "widgets/CShellCtrl.h"

namespace widgets {
namespace {

using engine::Collector;
using engine::ConsoleSetup;
using engine::Encoding;
using engine::Request;

ConsoleSetup Engine(bool showLog = false) {
    return {ConsoleSetup::Kind::Engine, QStringLiteral("child_helper"), {}, "UTF-8", showLog};
}

// Runs the main thread's events until the console shows the text, or for ten seconds.
bool Shows(CShellCtrl& console, const QString& text) {
    return QTest::qWaitFor([&] { return console.toPlainText().contains(text); }, 10000);
}

TEST(CShellCtrl, ShowsTheLogDecodedWhenAsked) {
    CShellCtrl console(Engine(true));
    Collector listener;
    ASSERT_TRUE(console.SendCommand(&listener, Request(Encoding::Utf8()).Raw("echo 日本語\n")));
    ASSERT_TRUE(listener.WaitForLine("日本語"));
    EXPECT_TRUE(Shows(console, QStringLiteral("日本語\n")));
    // characterCount includes the document's closing paragraph separator, so one less is the last
    // caret position: the prompt sits at the very end of the log.
    EXPECT_EQ(console.PromptPosition(), console.document()->characterCount() - 1);
}

TEST(CShellCtrl, TellsTheUserWhatCannotBeSentAndSendsNothing) {
    // The handler turns a prompt that has no queued answer into a test failure. Two answers are
    // queued because two messages are expected, one for each console below.
    platform::ui::QueuedAnswers answers(
        [](const platform::ui::PromptRequest& request) { ADD_FAILURE() << request.text.toStdString(); });
    answers.AnswerMessage(QMessageBox::Ok);
    answers.AnswerMessage(QMessageBox::Ok);
    CShellCtrl console(Engine());
    Collector listener;
    Request request(Encoding::Utf8());
    // The line break in the value is what makes the request unsendable. The refusal comes before
    // the engine is started, as the check on Started shows.
    engine::commands::TextFilter(request, "c", "two\nlines");
    EXPECT_FALSE(console.SendCommand(&listener, request));
    EXPECT_FALSE(console.Link().Started());

    ConsoleSetup missing = Engine();
    missing.command = QStringLiteral("no-such-engine");
    CShellCtrl broken(missing);
    EXPECT_FALSE(broken.SendCommand(&listener, Request(Encoding::Utf8()).Raw("echo x\n")));
    ASSERT_EQ(answers.Asked().size(), 2U);
    EXPECT_EQ(answers.Asked()[0].text, request.Problem());
    EXPECT_EQ(answers.Asked()[1].text, "Cannot start Engine");
}

TEST(CShellCtrl, TypedLinesGoToTheChildAndCtrlCInterruptsIt) {
    CShellCtrl console(Engine(true));
    Collector listener;
    ASSERT_TRUE(console.SendCommand(&listener, Request(Encoding::Utf8()).Raw("trap\n")));
    // The interrupt at the end relies on the child having handled this command, so its reply must
    // be visible first. The prompt position is read after that too, because output moves it.
    ASSERT_TRUE(Shows(console, "trapped\n"));
    const int prompt = console.PromptPosition();
    QTest::keyClick(&console, Qt::Key_Backspace);
    EXPECT_EQ(console.document()->characterCount() - 1, prompt) << "backspace at the prompt does nothing";
    // Typed with the caret before the prompt, the text still goes to the end.
    QTextCursor start = console.textCursor();
    start.movePosition(QTextCursor::Start);
    console.setTextCursor(start);
    QTest::keyClicks(&console, "echo typed");
    EXPECT_EQ(console.GetInputLine(), "echo typed");
    QTest::keyClick(&console, Qt::Key_Return);
    ASSERT_TRUE(listener.WaitForLine("typed"));
    QTest::keyClick(&console, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(listener.WaitForLine("interrupted"));
}

TEST(CShellCtrl, ARunWindowShowsItsCommandAndOutput) {
    const QString command = platform::FindProgram("child_helper");
    CShellCtrl console({ConsoleSetup::Kind::RunWindow, command, {}, "UTF-8", false});
    // The spy is attached before the start, so a quick exit cannot slip past it. The text is still
    // polled for afterwards, which keeps the check independent of whether the signal or the last
    // output comes first.
    QSignalSpy finished(&console.Link(), &engine::EngineLink::finished);
    ASSERT_TRUE(console.Link().EnsureRunning());
    console.Link().WriteText("raw 93fa967b0a\nraw e8aa9e0a\nexit 4 last\n");
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_TRUE(Shows(console, "> " + command + "\n日本\n語\nbye\nlast\n"));

    CShellCtrl missing({ConsoleSetup::Kind::RunWindow, QStringLiteral("no-such-tool"), {}, "UTF-8", false});
    // No answers are queued here: a run window reports a failed start as the last line of its own
    // text.
    EXPECT_FALSE(missing.Link().EnsureRunning());
    EXPECT_TRUE(missing.toPlainText().endsWith(missing.Link().StartError() + "\n"))
        << missing.toPlainText().toStdString();
}

}  // namespace
}  // namespace widgets
