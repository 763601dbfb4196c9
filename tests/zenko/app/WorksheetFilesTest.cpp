// Worksheets as users keep them: written under one engine encoding and opened under another, with a count line
// that disagrees with the records, or pointed at something that is no file.

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "kwicoption/AppSettings.h"
#include "kwicoption/ScopedSetting.h"
#include "platform/ui/QueuedAnswers.h"
#include "zenko/app/CChildFrame.h"
#include "zenko/app/CMainFrame.h"
#include "zenko/worksheet/CZenkoDoc.h"
#include "zenko/worksheet/WorksheetFixture.h"

namespace zenko {
namespace {

using namespace test;
using platform::ui::PromptRequest;
using platform::ui::QueuedAnswers;

class WorksheetFilesTest : public testing::Test {
protected:
    WorksheetFilesTest()
        : answers_([](const PromptRequest& request) { ADD_FAILURE() << request.text.toStdString(); }) {}

    QByteArray Bytes(const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    // A worksheet of Japanese words saved through the window under the encoding.
    QString Saved(const char* name, const char* encoding) {
        kwicoption::GetAppSettings().Set(kwicoption::setting::EngineEncode, QString::fromLatin1(encoding));
        CChildFrame* child = main_.NewWorksheet();
        std::vector<std::unique_ptr<engine::KwicItem>> items;
        for (int i = 0; i < 3; ++i) {
            items.push_back(Item(Record(i, "corpus", 9 * i, "", Word("x"), Word("y"))));
            items.back()->centre.Words()[0].SetValue(0, QString::fromUtf8("猫が鳴く"));
            items.back()->right.Words()[0].SetValue(0, QString::fromUtf8("（料理）"));
        }
        child->Document()->AppendItems(std::move(items));
        QString path = folder_.filePath(QString::fromLatin1(name));
        answers_.AnswerDialog(PromptRequest::Kind::SaveFile, {path});
        EXPECT_TRUE(main_.Save(child));
        return path;
    }

    // The tests change the encoding as they go; it is given back when the test ends.
    kwicoption::ScopedSetting<QString> encoding_{kwicoption::setting::EngineEncode, QStringLiteral("UTF-8")};
    QTemporaryDir folder_;
    QueuedAnswers answers_;
    CMainFrame main_;
};

// Read under another encoding, the words would be garbled and every position would point elsewhere; the file is
// named in its own encoding and left alone, and opens once the engine speaks that encoding.
TEST_F(WorksheetFilesTest, AWorksheetInAnotherEncodingIsNamedAndLeftAlone) {
    const struct {
        const char* written;
        const char* engine;
        const char* named;
    } cases[] = {{"UTF-8", "Shift_JIS", "UTF-8"},
                 {"Shift_JIS", "UTF-8", "Shift_JIS"},
                 {"EUC_JP", "UTF-8", "EUC_JP"},
                 {"UTF-8", "EUC_JP", "UTF-8"}};
    for (const auto& c : cases) {
        const QString path = Saved((std::string(c.written) + "-" + c.engine + ".kwc").c_str(), c.written);
        const QByteArray before = Bytes(path);
        const qsizetype children = main_.Children().size();
        kwicoption::GetAppSettings().Set(kwicoption::setting::EngineEncode, QString::fromLatin1(c.engine));
        answers_.AnswerMessage(QMessageBox::Ok);
        EXPECT_EQ(main_.OpenWorksheet(path), nullptr) << c.written << " under " << c.engine;
        EXPECT_EQ(answers_.Asked().back().text,
                  QStringLiteral("%1 is written in %2, but Engine.Encode is %3.\nIts positions count bytes in %2, so "
                                 "it opens only in that encoding: set Engine.Encode to %2 in Search Options and open "
                                 "it again.")
                      .arg(path, QString::fromLatin1(c.named), QString::fromLatin1(c.engine)))
            << answers_.Asked().back().text.toStdString();
        EXPECT_EQ(main_.Children().size(), children);
        EXPECT_EQ(Bytes(path), before);

        kwicoption::GetAppSettings().Set(kwicoption::setting::EngineEncode, QString::fromLatin1(c.written));
        CChildFrame* child = main_.OpenWorksheet(path);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->Document()->GetItem(2)->centre.ToString(), QString::fromUtf8("猫が鳴く"));
    }
    EXPECT_EQ(answers_.Unused(), 0u);
}

// A count line that falls short would leave the later records out, and a save would drop them: every record is
// read, and the user is told.
TEST_F(WorksheetFilesTest, ACountLineThatFallsShortIsToldAndNoRecordIsLost) {
    const std::string record = Record(5, "corpus", 0, "", Word("a"), "");
    const QString path = folder_.filePath("short.kwc");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(("2\n" + record + "\n" + record + "\n" + record + "\n\n").c_str());
    file.close();
    answers_.AnswerMessage(QMessageBox::Ok);
    CChildFrame* child = main_.OpenWorksheet(path);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(answers_.Asked().back().text,
              "The first line of " + path + " counts 2 records, but 3 follow it: all 3 are read.");
    EXPECT_EQ(child->Document()->ItemCount(), 3);
    EXPECT_TRUE(main_.Save(child));
    EXPECT_TRUE(Bytes(path).startsWith("3\n"));
    EXPECT_EQ(Bytes(path).count('\n'), 4);
}

TEST_F(WorksheetFilesTest, OnlyARegularFileOpensAsAWorksheet) {
    const QString fifo = folder_.filePath("fifo.kwc");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& path : {QStringLiteral("/dev/zero"), fifo, folder_.path()}) {
        answers_.AnswerMessage(QMessageBox::Ok);
        EXPECT_EQ(main_.OpenWorksheet(path), nullptr);
        EXPECT_EQ(answers_.Asked().back().text, "Error: " + path + "\nIt is not a regular file.");
    }
}

}  // namespace
}  // namespace zenko
