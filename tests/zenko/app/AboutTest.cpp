#include <QAction>
#include <QApplication>

#include <gtest/gtest.h>

#include "platform/ui/QueuedAnswers.h"
#include "widgets/Ids.h"
#include "zenko/app/CMainFrame.h"
#include "zenko/app/VersionLine.h"
#include "zenko/ids/CommandIds.h"

namespace zenko {
namespace {

TEST(AboutTest, TheVersionLineReadsFourNumbersAndCountsTheMissingOnesAsNought) {
    const std::pair<const char*, const char*> cases[] = {
        {"1, 2, 3, 45", "Tavik Version 1.2.3 (Build 45)"},
        {"1.0.0.0", "Tavik Version 1.0.0 (Build 0)"},
        {"2, 5", "Tavik Version 2.5.0 (Build 0)"},
        {"3, x, 7, 9", "Tavik Version 3.0.0 (Build 0)"},
        {"", "Tavik Version 1.0"},
    };
    for (const auto& [version, line] : cases) EXPECT_EQ(VersionLine(QString::fromLatin1(version)), line) << version;
}

TEST(AboutTest, TheAboutCommandShowsTheProgramsVersionUnderItsOwnCaption) {
    const QString saved = QApplication::applicationVersion();
    QApplication::setApplicationVersion(QStringLiteral("1.2.3.45"));
    platform::ui::QueuedAnswers answers(
        [](const platform::ui::PromptRequest& request) { ADD_FAILURE() << request.text.toStdString(); });
    answers.AnswerMessage(QMessageBox::Ok);
    {
        CMainFrame main;
        QAction* about = main.Action(zenko::ids::kAbout);
        EXPECT_EQ(about->text(), "&About Tavik");
        about->trigger();
    }
    QApplication::setApplicationVersion(saved);
    ASSERT_EQ(answers.Asked().size(), 1u);
    EXPECT_EQ(answers.Asked()[0].caption, "About Tavik");
    EXPECT_EQ(answers.Asked()[0].text, "Tavik Version 1.2.3 (Build 45)");
}

}  // namespace
}  // namespace zenko
