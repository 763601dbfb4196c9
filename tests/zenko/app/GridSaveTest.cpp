// A grid in front of the real main window: File Save stores its CSV, and what the CSV or the desktop cannot take
// is told, with where the file is.

#include <QAction>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "engine/model/Corpus.h"
#include "engine/text/Encoding.h"
#include "platform/ui/QueuedAnswers.h"
#include "widgets/Ids.h"
#include "zenko/app/CMainFrame.h"
#include "zenko/grid/CChildFrameGrid.h"
#include "zenko/grid/CZenkoDocGrid.h"
#include "zenko/grid/CZenkoViewGrid.h"
#include "zenko/ids/CommandIds.h"

namespace zenko {
namespace {

using platform::ui::PromptRequest;

GridRow Row(const char* morph, int count) {
    GridRow row(1);
    row.keys[engine::Morph] = QString::fromUtf8(morph);
    row.keys[engine::Pos] = QStringLiteral("N");
    row.counts = {count};
    return row;
}

class GridSaveTest : public testing::Test {
protected:
    GridSaveTest() : answers_([](const PromptRequest& request) { ADD_FAILURE() << request.text.toStdString(); }) {
        main_.show();
        grid_ = main_.NewGridDocument();
        engine::Corpus corpus;
        corpus.corpusName = QStringLiteral("c");
        grid_->View()->SetUpWordCount({corpus});
        // 〜 and − have no place in code page 932, and 份 none either: three distinct keys the CSV cannot keep.
        for (const char* morph : {"〜", "−", "份", "猫"}) grid_->View()->AddRow(Row(morph, 1));
        grid_->View()->Regroup(0);
    }
    QAction* Save() { return main_.findChild<QAction*>(widgets::IdName(zenko::ids::kFileSave)); }
    QByteArray Bytes(const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    QTemporaryDir folder_;
    platform::ui::QueuedAnswers answers_;
    CMainFrame main_;
    CChildFrameGrid* grid_ = nullptr;
};

TEST_F(GridSaveTest, FileSaveAsksForANameOnceAndThenWritesTheGridsFile) {
    ASSERT_TRUE(Save()->isEnabled());
    const QString path = folder_.filePath("count");
    answers_.AnswerDialog(PromptRequest::Kind::SaveFile, {path});
    answers_.AnswerMessage(QMessageBox::Ok);
    Save()->trigger();
    ASSERT_EQ(answers_.Asked().size(), 2u);
    EXPECT_EQ(answers_.Asked()[1].text,
              "3 cells of the grid hold characters that code page 932 lacks, and are written in " + path +
                  ".csv with substitutes. Send to Excel keeps them as they are.");
    const QString text = engine::Encoding("MS932").Decode(Bytes(path + ".csv").toStdString());
    EXPECT_TRUE(text.contains(QString::fromUtf8(",猫,,,,N,,,1,1,25.000\n"))) << text.toStdString();
    EXPECT_FALSE(grid_->Document()->IsModified());

    // Saved once, the grid keeps its file: Save asks nothing and writes there again.
    grid_->View()->AddRow(Row("犬", 2));
    grid_->View()->Regroup(0);
    answers_.AnswerMessage(QMessageBox::Ok);
    Save()->trigger();
    EXPECT_EQ(answers_.Asked().size(), 3u);
    EXPECT_TRUE(engine::Encoding("MS932").Decode(Bytes(path + ".csv").toStdString()).contains(QString::fromUtf8("犬")));
    EXPECT_EQ(answers_.Unused(), 0u);
}

TEST_F(GridSaveTest, AFailedSaveGivesItsReason) {
    const QString path = folder_.filePath("missing/count.csv");
    answers_.AnswerDialog(PromptRequest::Kind::SaveFile, {path});
    answers_.AnswerMessage(QMessageBox::Ok);
    Save()->trigger();
    EXPECT_TRUE(answers_.Asked().back().text.startsWith("Error in file I/O.\n" + path + ": "))
        << answers_.Asked().back().text.toStdString();
    EXPECT_TRUE(grid_->Document()->PathName().isEmpty()) << "the next Save asks again";
}

// With no program for workbooks on the desktop, the written workbook is named, so that the user can find it.
TEST_F(GridSaveTest, AWorkbookNoProgramOpensIsNamed) {
    QTemporaryDir empty;
    qputenv("PATH", empty.path().toUtf8());
    answers_.AnswerMessage(QMessageBox::Ok);
    grid_->Action(zenko::ids::kSendToExcel)->trigger();
    ASSERT_EQ(answers_.Asked().size(), 1u);
    const QString text = answers_.Asked()[0].text;
    ASSERT_TRUE(text.startsWith("No program opens the workbook. It is written at\n")) << text.toStdString();
    const QString path = text.section(u'\n', 1);
    EXPECT_TRUE(path.endsWith(".xlsx"));
    EXPECT_TRUE(Bytes(path).startsWith("PK"));
    QFile::remove(path);
}

}  // namespace
}  // namespace zenko
