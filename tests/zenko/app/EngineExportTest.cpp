/*
 * Exports a worksheet's hits through Save As and checks the bytes that the engine leaves on disk.
 * The suite loads a two-sentence corpus once, and each test then drives a real main window whose
 * prompts are answered from a queue. An export through the engine finishes later, from the event
 * loop, so the tests wait for answerEnded before they read the file; refusals and the worksheet's
 * own format are checked as soon as the menu action returns. The later tests give more hits than
 * one slice holds, which brings up the progress window and makes Abort reachable.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "engine/model/KwicTarget.h"
#include "kwicoption/AppSettings.h"
#include "kwicoption/ScopedSetting.h"
#include "platform/ui/QueuedAnswers.h"
#include "trelk/EngineProcess.h"
#include "trelk/TestCorpus.h"
#include "widgets/Ids.h"
#include "zenko/app/CChildFrame.h"
#include "zenko/app/CMainFrame.h"
#include "zenko/app/ExportProgress.h"
#include "zenko/app/SaveAsChoice.h"
#include "zenko/conditions/KwicSearchBar.h"
#include "zenko/ids/CommandIds.h"
#include "zenko/ids/ControlIds.h"
#include "zenko/search/CShellDlg2.h"
#include "zenko/search/ExportRun.h"
#include "zenko/worksheet/CZenkoDoc.h"

namespace zenko {
namespace {

using platform::ui::PromptRequest;

constexpr char kCorpus[] = "zenko_export";

// Sentence 0 from byte 0: 猫が鳴く; sentence 1 from byte 13: 犬.
trelk::test::TestCorpus ExportedCorpus() {
    using trelk::test::MakeWord;
    // The first sentence takes 12 bytes in UTF-8 (3 + 3 + 6) and one more separates it from the
    // next, hence byte 13 for 犬.
    return {{{"a.txt",
              {{{MakeWord("猫", "名詞"), MakeWord("が", "助詞"), MakeWord("鳴く", "動詞")}, {}},
               {{MakeWord("犬", "名詞")}, {}}}}}};
}

// The target is the corpus name, so hits made with different targets stand for a worksheet that
// mixes corpora. The position is a byte offset and may fall inside a sentence: 7 lies within 鳴く,
// which covers bytes 6 to 11.
std::unique_ptr<engine::KwicItem> Hit(const char* target, int position) {
    auto item = std::make_unique<engine::KwicItem>();
    item->target = engine::KwicTarget::Get(QString::fromUtf8(target));
    item->position = position;
    return item;
}

class EngineExportTest : public testing::Test {
protected:
    static void SetUpTestSuite() { trelk::test::Load(ExportedCorpus(), kCorpus); }

    // A prompt that no test has queued an answer for fails the test through this handler.
    EngineExportTest()
        : answers_([](const PromptRequest& request) {
              ADD_FAILURE() << "Unexpected prompt: " << request.text.toStdString();
          }) {
        main_.resize(1000, 700);
        main_.show();
        child_ = main_.NewWorksheet();
        engine::Corpus corpus;
        corpus.corpusName = QString::fromLatin1(kCorpus);
        const store::Account account = trelk::test::TestAccount();
        corpus.server = QString::fromStdString(account.server);
        corpus.user = QString::fromStdString(account.user);
        corpus.password = QString::fromStdString(account.password);
        // Whatever corpora the new worksheet opened with are dropped first, so that the search bar
        // holds just the test corpus.
        child_->SearchBar()->ClearCorpora();
        child_->SearchBar()->AddCorpus(corpus);
        child_->SearchBar()->SelectCorpusByName(corpus.corpusName);
    }

    // Save As through the menu, under the filter of that number, and then the message boxes that it shows.
    void SaveAs(const QString& path, int filter, int messages = 0) {
        // Filter numbers count from 1 while the split list counts from 0, so filter 2 takes entry
        // 1. Answers must be queued before the trigger, because the prompts come up while the
        // action is being handled.
        answers_.AnswerSave(path, SaveAsChoice::Filters().split(QStringLiteral(";;"))[filter - 1]);
        for (int i = 0; i < messages; ++i) answers_.AnswerMessage(QMessageBox::Ok);
        main_.Action(zenko::ids::kFileSaveAs)->trigger();
    }

    // More hits than one slice of positions, alternating between the two sentences.
    void AddManyHits(int count) {
        std::vector<std::unique_ptr<engine::KwicItem>> items;
        // Even hits fall in 犬 and odd ones in 猫が鳴く, so however many there are, the export holds
        // two lines, with 犬 first.
        for (int i = 0; i < count; ++i) items.push_back(Hit(kCorpus, i % 2 == 0 ? 13 : 7));
        child_->Document()->AppendItems(std::move(items));
    }

    static QByteArray Contents(const QString& path) {
        QFile file(path);
        // The marker keeps a file that cannot be opened apart from one that is empty.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    }

    // Declared first, so the encoding is set before main_ is built. The expected bytes in the
    // tests are UTF-8 and depend on it.
    kwicoption::ScopedSetting<QString> encoding_{kwicoption::setting::EngineEncode, QStringLiteral("UTF-8")};
    QTemporaryDir folder_;
    platform::ui::QueuedAnswers answers_;
    CMainFrame main_;
    CChildFrame* child_ = nullptr;
};

TEST_F(EngineExportTest, TheEngineWritesTheHitsSentencesAndTheWorksheetKeepsItsPath) {
    // The hits go in against corpus order, which shows that the sentences are written in the order
    // of the worksheet.
    child_->Document()->AppendItem(Hit(kCorpus, 13));
    child_->Document()->AppendItem(Hit(kCorpus, 7));
    child_->Document()->SetModified(true);
    const QString path = folder_.filePath(QStringLiteral("文書 1.txt"));
    QSignalSpy ended(child_, &CChildFrame::answerEnded);
    SaveAs(path, 2);
    // The name offered is the worksheet's title, without the mark that its window shows for a change.
    EXPECT_EQ(QFileInfo(answers_.Asked().front().place).fileName(), "Tavik.kwc");
    ASSERT_TRUE(ended.wait(10000));
    EXPECT_EQ(Contents(path), QByteArray("犬\n猫が鳴く\n"));
    // An export is not a save: the document gets no path and stays modified.
    EXPECT_TRUE(child_->Document()->PathName().isEmpty());
    EXPECT_TRUE(child_->Document()->IsModified());

    const QString words = folder_.filePath(QStringLiteral("words"));
    SaveAs(words, 6);
    // The spy's wait needs a fresh signal, so the one from the first export cannot satisfy it.
    ASSERT_TRUE(ended.wait(10000));
    EXPECT_EQ(Contents(words), QByteArray("犬\n猫 が 鳴く\n"));
}

TEST_F(EngineExportTest, ARefusedExportLeavesTheFileThatWasThere) {
    const QString path = folder_.filePath(QStringLiteral("kept.txt"));
    {
        // The inner block closes the file, so that "old" is on disk before the export starts.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    child_->Document()->AppendItem(Hit(kCorpus, 0));
    child_->Document()->AppendItem(Hit("other", 0));
    SaveAs(path, 3, 1);
    EXPECT_EQ(answers_.Asked().back().text, "Cannot export multiple corpus data.");
    EXPECT_EQ(Contents(path), QByteArray("old"));

    // A name that the engine encoding lacks characters for is refused before the engine sees it.
    const kwicoption::ScopedSetting shiftJis(kwicoption::setting::EngineEncode, QStringLiteral("ShiftJIS"));
    // With the mixed hits gone, the file name is the only ground left for a refusal.
    child_->Document()->DeleteAllItems();
    const QString korean = folder_.filePath(QStringLiteral("한국어.txt"));
    SaveAs(korean, 2, 1);
    EXPECT_TRUE(answers_.Asked().back().text.startsWith("The engine encoding ShiftJIS cannot carry the file name"));
    EXPECT_FALSE(QFile::exists(korean));
}

TEST_F(EngineExportTest, AnEmptyWorksheetGivesAnEmptyFileAndTheWorksheetFilterSavesTheWorksheet) {
    const QString path = folder_.filePath(QStringLiteral("empty.xml"));
    QSignalSpy ended(child_, &CChildFrame::answerEnded);
    SaveAs(path, 5);
    ASSERT_TRUE(ended.wait(10000));
    EXPECT_TRUE(Contents(path).contains("<corpus")) << Contents(path).toStdString();
    EXPECT_FALSE(Contents(path).contains("<sentence"));

    child_->Document()->AppendItem(Hit(kCorpus, 0));
    const QString sheet = folder_.filePath(QStringLiteral("sheet"));
    SaveAs(sheet, 1);
    // The worksheet filter adds the missing extension and, unlike an export, makes the file the
    // document's own.
    EXPECT_EQ(child_->Document()->PathName(), sheet + ".kwc");
    EXPECT_TRUE(Contents(sheet + ".kwc").startsWith("1"));
}

TEST_F(EngineExportTest, ALargeExportShowsItsProgressUntilTheEngineHasWrittenTheFile) {
    AddManyHits(ExportRun::kSlice * 2 + 5);
    const QString path = folder_.filePath(QStringLiteral("large.txt"));
    QSignalSpy ended(child_, &CChildFrame::answerEnded);
    SaveAs(path, 2);
    ExportProgress* progress = child_->ExportInProgress();
    ASSERT_TRUE(progress);
    EXPECT_TRUE(progress->isVisible());
    EXPECT_TRUE(progress->isModal());
    // No event has been processed since the trigger, so just the first slice of 16,000 has gone
    // out; the total is 2 * 16,000 + 5.
    EXPECT_EQ(progress->Text(), QStringLiteral("Sending the hits to the engine: 16,000 of 32,005 positions"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return progress->Text().startsWith("The engine is writing"); }, 10000));
    ASSERT_TRUE(ended.wait(10000));
    EXPECT_EQ(Contents(path), QByteArray("犬\n猫が鳴く\n"));
    EXPECT_FALSE(child_->ExportInProgress());
    EXPECT_TRUE(child_->EnginePane()->SearchEnabled());
}

// Abort stops the engine before it has the closing E, so the file there stays as it was and no other appears;
// the next export starts a new engine.
TEST_F(EngineExportTest, AbortingALargeExportLeavesTheOldFileAndTheNextExportWorks) {
    const QString path = folder_.filePath(QStringLiteral("kept.txt"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    // Three slices leave two unsent when SaveAs returns, so the click on Abort arrives while hits
    // are still being sent.
    AddManyHits(ExportRun::kSlice * 3);
    SaveAs(path, 2);
    ExportProgress* progress = child_->ExportInProgress();
    ASSERT_TRUE(progress);
    // Queued before the click, since the closing message is shown while the click is handled.
    answers_.AnswerMessage(QMessageBox::Ok);
    QTest::mouseClick(progress->findChild<QPushButton*>(widgets::IdName(ids::export_progress::kAbort)), Qt::LeftButton);
    EXPECT_EQ(answers_.Asked().back().text,
              QStringLiteral("The export was aborted, and %1 was left as it was.").arg(path));
    EXPECT_FALSE(child_->ExportInProgress());
    EXPECT_FALSE(child_->EnginePane()->Link().Started());
    EXPECT_TRUE(child_->EnginePane()->SearchEnabled());
    // Running the event loop for a moment gives a late write the chance to show up in the checks
    // below.
    QTest::qWait(200);
    EXPECT_EQ(Contents(path), QByteArray("old"));
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files), QStringList{QStringLiteral("kept.txt")});

    child_->Document()->DeleteAllItems();
    child_->Document()->AppendItem(Hit(kCorpus, 7));
    QSignalSpy ended(child_, &CChildFrame::answerEnded);
    SaveAs(path, 2);
    ASSERT_TRUE(ended.wait(10000));
    EXPECT_EQ(Contents(path), QByteArray("猫が鳴く\n"));
    // A leftover answer would mean that an expected prompt never appeared.
    EXPECT_EQ(answers_.Unused(), 0U);
}

}  // namespace
}  // namespace zenko
