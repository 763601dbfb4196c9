#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/ui/QueuedAnswers.h"
#include "zenko/app/WordStructureRelay.h"

namespace zenko {
namespace {

// A viewer that appends what it reads to a file, one start a "start" line, and ends at a line "quit".
class RelayTest : public testing::Test {
protected:
    RelayTest() {
        QFile script(folder_.filePath("viewer"));
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(
            "#!/bin/sh\necho start >> \"$0.log\"\n"
            "while IFS= read -r line; do echo \"$line\" >> \"$0.log\"; [ \"$line\" = quit ] && exit 0; done\n");
        script.close();
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    }

    QStringList Log() const {
        QFile log(folder_.filePath("viewer.log"));
        if (!log.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    bool WaitForLog(int lines) const {
        return QTest::qWaitFor([&] { return Log().size() >= lines; }, 20000);
    }

    QTemporaryDir folder_;
};

TEST_F(RelayTest, LinesReachOneViewerInOrderAndAClosedViewerStartsAgain) {
    WordStructureRelay relay(folder_.filePath("viewer"));
    EXPECT_TRUE(relay.Relay("T ((\"a\"))"));
    EXPECT_TRUE(relay.Relay("T ((\"b\"))"));
    ASSERT_TRUE(WaitForLog(3));
    EXPECT_EQ(Log(), (QStringList{"start", "T ((\"a\"))", "T ((\"b\"))"}));
    relay.Relay("quit");  // the user closes the viewer
    ASSERT_TRUE(WaitForLog(4));
    // The viewer may still be on its way out at the next line: then that line goes down with it, and the one after
    // starts a new viewer.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            relay.Relay("T ((\"c\"))");
            return Log().count("start") == 2 && Log().contains("T ((\"c\"))");
        },
        20000));
    EXPECT_EQ(Log().mid(0, 5), (QStringList{"start", "T ((\"a\"))", "T ((\"b\"))", "quit", "start"}));
}

TEST_F(RelayTest, AViewerThatCannotStartIsReported) {
    platform::ui::QueuedAnswers answers([](const platform::ui::PromptRequest& request) {
        ADD_FAILURE() << "Unexpected prompt: " << request.text.toStdString();
    });
    answers.AnswerMessage(QMessageBox::Ok);
    WordStructureRelay relay(QStringLiteral("no-such-viewer-program"));
    EXPECT_FALSE(relay.Relay("T ((\"a\"))"));
    ASSERT_EQ(answers.Asked().size(), 1u);
    EXPECT_EQ(answers.Asked()[0].text, "Could not start Quillo process\nno-such-viewer-program");
}

}  // namespace
}  // namespace zenko
