/*
 * Starts the application with three wrong command lines and checks that each is refused with its
 * own message and leaves no window. The prompt is answered from a queue filled beforehand, so no
 * dialog waits for a user.
 */
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "lunet/CLunetApp.h"
#include "platform/ui/QueuedAnswers.h"

namespace lunet {
namespace {

TEST(CLunetAppTest, WrongArgumentsGiveTheirStartUpMessageAndStartNothing) {
    QTemporaryDir folder;
    qputenv("XDG_CONFIG_HOME", folder.path().toUtf8());
    const QString definition = folder.filePath(QStringLiteral("c.def"));
    QFile file(definition);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("corpusname=c\n");
    file.close();
    struct Case {
        QStringList arguments;
        const char* message;
    };
    // The first case has a start without an end, and the second names a file that does not exist.
    // The third announces two spans but gives three numbers, which make two starts and one end.
    const Case cases[] = {
        {{definition, "1", "10"}, "Insufficient parameter.\nUsage:\n  Lunet corpusfile num beg1 end1 beg2 end2 ..."},
        {{folder.filePath("missing.def"), "1", "10", "20"}, "Cannot read corpus parameter file"},
        {{definition, "2", "10", "20", "30"}, "Number of start positions differ from that of end positions"},
    };
    for (const Case& c : cases) {
        platform::ui::QueuedAnswers prompts(
            [](const platform::ui::PromptRequest& asked) { ADD_FAILURE() << asked.text.toStdString(); });
        prompts.AnswerMessage(QMessageBox::Ok);
        CLunetApp app;
        EXPECT_FALSE(app.InitInstance(c.arguments));
        EXPECT_EQ(app.Frame(), nullptr) << "no window, so no engine";
        ASSERT_EQ(prompts.Asked().size(), 1u);
        EXPECT_EQ(prompts.Asked()[0].text, QString::fromUtf8(c.message));
    }
}

}  // namespace
}  // namespace lunet
