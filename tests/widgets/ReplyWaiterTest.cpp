#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/link/EngineLink.h"
#include "engine/link/Request.h"
#include "platform/ui/QueuedAnswers.h"
#include "widgets/ReplyWaiter.h"

namespace widgets {
namespace {

using engine::ConsoleSetup;
using engine::Encoding;
using engine::EngineLink;
using engine::Request;

struct Dialogue : ::testing::Test {
    Dialogue() : prompts([](const platform::ui::PromptRequest& asked) { ADD_FAILURE() << asked.text.toStdString(); }) {}

    std::optional<std::string> Ask(const std::string& line, int timeoutMs = 10000) {
        return waiter.SendAndWait(Request(Encoding::Utf8()).Raw(line + "\n"), timeoutMs, QStringLiteral("shown"));
    }

    platform::ui::QueuedAnswers prompts;
    EngineLink link{ConsoleSetup{ConsoleSetup::Kind::Engine, QStringLiteral("child_helper"), {}, "UTF-8"}};
    ReplyWaiter waiter{link, nullptr};
};

TEST_F(Dialogue, KeepsTheFirstLineOfEachReply) {
    EXPECT_EQ(Ask("raw 6f6e650a74776f0a"), "one");
    EXPECT_EQ(Ask("echo three"), "three") << "the dropped second line is not the next reply";
}

TEST_F(Dialogue, AReplyAfterTheWaitWasGivenUpIsNotTheNextCommands) {
    prompts.AnswerMessage(QMessageBox::Cancel);
    EXPECT_EQ(Ask("delay 1500 late", 50), std::nullopt);
    ASSERT_EQ(prompts.Asked().size(), 1U);
    EXPECT_EQ(prompts.Asked()[0].text,
              QStringLiteral("Command Execution Timed Out. Press RETRY to wait more.\n\n shown"));
    EXPECT_EQ(prompts.Asked()[0].buttons, QMessageBox::Retry | QMessageBox::Cancel);
    EXPECT_EQ(Ask("echo fresh"), "fresh");
    EXPECT_EQ(Ask("echo after"), "after");
}

TEST_F(Dialogue, RetryWaitsAnotherTimeOut) {
    prompts.AnswerMessage(QMessageBox::Retry);
    prompts.AnswerMessage(QMessageBox::Retry);
    prompts.AnswerMessage(QMessageBox::Retry);
    EXPECT_EQ(Ask("delay 400 slow", 150), "slow");
    EXPECT_GE(prompts.Unused(), 1U);
}

TEST_F(Dialogue, AnEngineThatDiesDuringAWaitEndsItAndTheNextCommandStartsAnother) {
    const std::optional<std::string> pid = Ask("pid");
    ASSERT_TRUE(pid);
    // The main thread runs nothing while it waits, so the engine is killed from another.
    std::thread killer([id = std::stoi(*pid)] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ::kill(id, SIGKILL);
    });
    EXPECT_EQ(Ask("delay 20000 never"), std::nullopt);
    killer.join();
    EXPECT_EQ(prompts.Asked().size(), 0U) << "the wait ended on the engine's death, not on its time-out";
    EXPECT_EQ(Ask("echo again"), "again");
}

TEST_F(Dialogue, ACommandPostedDuringAWaitRunsAfterItAndGetsItsOwnReply) {
    std::optional<std::string> first;
    std::optional<std::string> posted;
    bool firstWasDone = false;
    QTimer::singleShot(0, [&] { first = Ask("delay 300 first"); });
    QTimer::singleShot(0, [&] {
        firstWasDone = first.has_value();
        posted = Ask("echo second");
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return posted.has_value(); }, 10000));
    EXPECT_TRUE(firstWasDone) << "the posted command started inside the first one's wait";
    EXPECT_EQ(first, "first");
    EXPECT_EQ(posted, "second");
}

TEST(ReplyWaiter, AnEngineThatCannotStartIsReported) {
    platform::ui::QueuedAnswers prompts(
        [](const platform::ui::PromptRequest& asked) { ADD_FAILURE() << asked.text.toStdString(); });
    prompts.AnswerMessage(QMessageBox::Ok);
    EngineLink link(ConsoleSetup{ConsoleSetup::Kind::Engine, QStringLiteral("no-such-engine-program"), {}, "UTF-8"});
    ReplyWaiter waiter(link, nullptr);
    EXPECT_EQ(waiter.SendAndWait(Request(Encoding::Utf8()).Raw("echo x\n"), 1000, {}), std::nullopt);
    ASSERT_EQ(prompts.Asked().size(), 1U);
    EXPECT_EQ(prompts.Asked()[0].text, QStringLiteral("Cannot start Engine"));
}

}  // namespace
}  // namespace widgets
