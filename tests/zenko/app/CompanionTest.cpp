#include <QAction>
#include <QDir>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "kwicoption/AppSettings.h"
#include "kwicoption/ScopedSetting.h"
#include "platform/ProgramPaths.h"
#include "platform/ui/QueuedAnswers.h"
#include "support/Recorder.h"
#include "widgets/Ids.h"
#include "zenko/app/CMainFrame.h"
#include "zenko/app/Companion.h"
#include "zenko/ids/CommandIds.h"

namespace zenko {
namespace {

class CompanionTest : public testing::Test {
protected:
    CompanionTest()
        : answers_([](const platform::ui::PromptRequest& request) {
              ADD_FAILURE() << "Unexpected prompt: " << request.text.toStdString();
          }) {}

    QTemporaryDir folder_;
    platform::ui::QueuedAnswers answers_;
    kwicoption::ScopedSetting<QString> workingFolder_{kwicoption::setting::EngineCmdWd, folder_.path()};
};

TEST_F(CompanionTest, StartsTheProgramBareInTheEnginesWorkingFolderOrSaysItCannot) {
    test::Recorder companion(QStringLiteral("companion-stand-in"));
    ASSERT_TRUE(StartCompanion(QStringLiteral("companion-stand-in"), nullptr));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !companion.WorkingFolder().isEmpty(); }, 10000));
    EXPECT_EQ(QDir(companion.WorkingFolder()).canonicalPath(), QDir(folder_.path()).canonicalPath());
    EXPECT_TRUE(companion.Arguments().isEmpty());

    answers_.AnswerMessage(QMessageBox::Ok);
    EXPECT_FALSE(StartCompanion(QStringLiteral("no-such-companion"), nullptr));
    ASSERT_EQ(answers_.Asked().size(), 1U);
    EXPECT_EQ(answers_.Asked()[0].text, "Cannot start process.");
}

// The wizard and the parser's front end are found beside Tavik; a working folder that is gone keeps either from
// starting, so the commands are seen to use it.
TEST_F(CompanionTest, TheToolsMenuStartsTheWizardAndTheParsersFrontEnd) {
    CMainFrame main;
    QMenu* tools = nullptr;
    for (QAction* menu : main.menuBar()->actions()) {
        if (menu->text() == QStringLiteral("&Tools")) tools = menu->menu();
    }
    ASSERT_NE(tools, nullptr);
    EXPECT_TRUE(tools->actions().contains(main.Action(zenko::ids::kPendra)));
    EXPECT_TRUE(tools->actions().contains(main.Action(zenko::ids::kSedrin)));
    EXPECT_EQ(main.Action(zenko::ids::kPendra)->text(), "&Pendra");
    EXPECT_EQ(main.Action(zenko::ids::kSedrin)->text(), "&Sedrin");

    ASSERT_FALSE(platform::FindProgram(QStringLiteral("Pendra")).isEmpty());
    ASSERT_FALSE(platform::FindProgram(QStringLiteral("Sedrin")).isEmpty());
    kwicoption::GetAppSettings().Set(kwicoption::setting::EngineCmdWd, folder_.filePath(QStringLiteral("gone")));
    answers_.AnswerMessage(QMessageBox::Ok);
    answers_.AnswerMessage(QMessageBox::Ok);
    main.Action(zenko::ids::kPendra)->trigger();
    main.Action(zenko::ids::kSedrin)->trigger();
    ASSERT_EQ(answers_.Asked().size(), 2U);
    EXPECT_EQ(answers_.Asked()[1].text, "Cannot start process.");
}

}  // namespace
}  // namespace zenko
