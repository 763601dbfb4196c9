/*
 * Checks how prompts get answered without a user, and how wide a real message box becomes. The
 * first two tests queue answers in QueuedAnswers, call the static Prompt functions, then look at
 * what was asked and what was reported. The last one takes the answerer away, so that a real modal
 * box opens, and puts it back afterwards.
 */
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include "platform/ui/Prompt.h"
#include "platform/ui/QueuedAnswers.h"
#include "platform/ui/Widths.h"

namespace platform::ui {
namespace {

TEST(Prompt, QueuedAnswersAnswerInOrderFromAnyThread) {
    QueuedAnswers answers([](const PromptRequest& request) { ADD_FAILURE() << request.text.toStdString(); });
    answers.AnswerMessage(QMessageBox::Retry);
    answers.AnswerDialog(PromptRequest::Kind::SaveFile, {"/tmp/out.csv"});
    answers.AnswerMessage(QMessageBox::Yes);

    EXPECT_EQ(Prompt::Message(QMessageBox::Question, "Wait more?", QMessageBox::Retry | QMessageBox::Cancel),
              QMessageBox::Retry);
    EXPECT_EQ(Prompt::SaveFileName("Export", "/tmp", "CSV (*.csv)"), "/tmp/out.csv");
    // A reader thread asks too, and waits for the answer.
    QMessageBox::StandardButton fromThread = QMessageBox::NoButton;
    // The main thread blocks in wait() and runs no event loop, so the answer has to reach the
    // other thread without its help. The wait also makes the later read of fromThread sound.
    std::unique_ptr<QThread> thread(QThread::create(
        [&] { fromThread = Prompt::Message(QMessageBox::Question, "Save?", QMessageBox::Yes | QMessageBox::No); }));
    thread->start();
    thread->wait();
    EXPECT_EQ(fromThread, QMessageBox::Yes);

    ASSERT_EQ(answers.Asked().size(), 3U);
    EXPECT_EQ(answers.Asked()[1].kind, PromptRequest::Kind::SaveFile);
    EXPECT_EQ(answers.Asked()[1].filter, "CSV (*.csv)");
    EXPECT_EQ(answers.Unused(), 0U);
}

TEST(Prompt, AnUnexpectedPromptIsReportedAndCancelled) {
    std::vector<QString> unexpected;
    QueuedAnswers answers([&](const PromptRequest& request) { unexpected.push_back(request.text); });
    // The message box must leave this answer in the queue: the next OpenFileName still gets it.
    // OpenFileNames then finds nothing queued, so it is reported under its title and returns an
    // empty list.
    answers.AnswerDialog(PromptRequest::Kind::OpenFile, {"/tmp/a.kwc"});
    // A message box where a file dialog was expected.
    EXPECT_EQ(Prompt::Message(QMessageBox::Warning, "Oops", QMessageBox::Ok | QMessageBox::Cancel),
              QMessageBox::Cancel);
    EXPECT_EQ(Prompt::OpenFileName("Open", {}, {}), "/tmp/a.kwc");
    EXPECT_TRUE(Prompt::OpenFileNames("Open", {}, {}).isEmpty());
    EXPECT_EQ(unexpected, (std::vector<QString>{"Oops", "Open"}));
}

// A short text under a long caption, as in an about box: the box is as wide as its title needs.
TEST(Prompt, AMessageBoxIsWideEnoughForItsCaption) {
    int width = 0;
    // Prompt::Message blocks until the box closes, so this has to be queued first; it runs inside
    // the box's own event loop.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
        width = box->width();
        box->accept();
    });
    const QString caption = QStringLiteral("バージョン情報 Lunet");
    const Prompt::Answerer queued = Prompt::SetAnswerer({});  // the real box
    Prompt::Message(caption, QMessageBox::Information, QStringLiteral("Lunet Version 2.0"));
    Prompt::SetAnswerer(queued);
    EXPECT_GE(width, TitleBarWidth(caption));
}

}  // namespace
}  // namespace platform::ui
