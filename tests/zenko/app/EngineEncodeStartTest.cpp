// Tavik starts whatever "Engine.Encode" holds: a name the engine does not speak is told once, and the default
// serves in its place from the first search to the stored profile.

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "kwicoption/AppSettings.h"
#include "platform/Profile.h"
#include "platform/ui/QueuedAnswers.h"
#include "zenko/app/CMainFrame.h"
#include "zenko/app/CZenkoApp.h"

namespace zenko {
namespace {

TEST(EngineEncodeStartTest, AnUnknownEncodingIsToldOnceAndTheDefaultServes) {
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
    platform::OpenProfile()->setValue("Settings/Engine.Encode", "Shift-JISX");
    platform::ui::QueuedAnswers answers(
        [](const platform::ui::PromptRequest& request) { ADD_FAILURE() << request.text.toStdString(); });
    answers.AnswerMessage(QMessageBox::Ok);
    {
        CZenkoApp app;
        ASSERT_TRUE(app.InitInstance({}));
        EXPECT_TRUE(app.MainFrame()->isVisible());
        ASSERT_EQ(answers.Asked().size(), 1u);
        EXPECT_EQ(answers.Asked()[0].text,
                  "Engine.Encode is \"Shift-JISX\", which is none of the engine's encodings (Shift_JIS, EUC_JP, "
                  "UTF-8).\nShift_JIS is used instead; choose another in Search Options.");
        EXPECT_EQ(kwicoption::GetEngineEncoding(), "Shift_JIS");
        app.ExitInstance();
    }
    EXPECT_EQ(platform::OpenProfile()->value("Settings/Engine.Encode").toString(), "Shift_JIS");
    CZenkoApp again;
    ASSERT_TRUE(again.InitInstance({}));
    EXPECT_EQ(answers.Asked().size(), 1u) << "a sound setting is not told";
    again.ExitInstance();
}

}  // namespace
}  // namespace zenko
