/*
 * Runs small programs inside a CShellView dialog and checks its echo, status line and closing
 * behaviour. The view tries to start its program while it is being constructed, so a failed start
 * is visible in the status at once, whereas output and the end of the program need the event loop
 * to run. Closing depends on that state: a running program brings up a question first, an ended or
 * unstarted one does not.
 */
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/ui/QueuedAnswers.h"
#include "support/Recorder.h"
#include "widgets/CShellCtrl.h"
#include "widgets/CShellView.h"

namespace widgets {
namespace {

platform::ui::QueuedAnswers Answers() {
    return platform::ui::QueuedAnswers(
        [](const platform::ui::PromptRequest& request) { ADD_FAILURE() << request.text.toStdString(); });
}

QString Text(CShellView& view) {
    return view.Console().toPlainText();
}

TEST(CShellView, EchoesItsTextPassesEachArgumentWholeAndShowsTheReturnCode) {
    test::Recorder recorder("tool");
    recorder.ExitWith(3);
    // Quotes, a backslash, an empty string, a space and Japanese text would each be damaged or
    // lost if the arguments were joined and split again. The empty one counts towards the four
    // recorded.
    const QStringList arguments{"-p", "a \"quoted\" pass\\word", "", "/tmp/日本 語/file"};
    CShellView view({"MorvaneView", "tool", arguments, "tool -p ********"});
    QSignalSpy ended(&view, &CShellView::ended);
    view.show();
    ASSERT_TRUE(ended.wait(10000));
    EXPECT_EQ(view.Status(), "Done. Return code = 3\n");
    EXPECT_EQ(recorder.Arguments(), arguments);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Text(view).contains("recorded 4 arguments"); }));
    // The echo is the fourth constructor value, not the real arguments, which is how the password
    // stays off the screen.
    EXPECT_TRUE(Text(view).startsWith("> tool -p ********\n"));
    EXPECT_FALSE(Text(view).contains("pass"));
    EXPECT_EQ(view.windowTitle(), "MorvaneView");

    // It has ended: Close asks nothing.
    const auto answers = Answers();
    QTest::mouseClick(view.findChild<QPushButton*>("close"), Qt::LeftButton);
    EXPECT_FALSE(view.isVisible());
}

TEST(CShellView, CloseAsksBeforeItStopsARunningProgram) {
    test::Recorder recorder("tool");
    recorder.WaitForInput(true);
    CShellView view({"CabochaView", "tool", {}, "tool"});
    view.show();
    // Waiting for this output proves that the program is up, so closing meets a running process.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Text(view).contains("recorded 0 arguments"); }));
    auto answers = Answers();
    // The answer must be queued before the key press, because the question is asked and answered
    // within it. No leaves the window, the process and the status as they were.
    answers.AnswerMessage(QMessageBox::No);
    QTest::keyClick(&view, Qt::Key_Escape);
    EXPECT_TRUE(view.isVisible());
    EXPECT_TRUE(view.Console().Link().Started());
    EXPECT_EQ(view.Status(), "Running...");

    answers.AnswerMessage(QMessageBox::Yes);
    QTest::mouseClick(view.findChild<QPushButton*>("close"), Qt::LeftButton);
    EXPECT_FALSE(view.isVisible());
    EXPECT_FALSE(view.Console().Link().Started());
    ASSERT_EQ(answers.Asked().size(), 2U);
    EXPECT_EQ(answers.Asked()[0].text, "Terminate active process?");
}

TEST(CShellView, SaysSoWhenTheProgramCannotBeStarted) {
    CShellView view({"CabochaView", "no-such-program-here", {}, "no-such-program-here"});
    EXPECT_TRUE(view.Status().startsWith("Process error: "));
    EXPECT_TRUE(view.Status().contains("no-such-program-here"));
    const auto answers = Answers();
    view.reject();  // nothing runs: no question
}

}  // namespace
}  // namespace widgets
