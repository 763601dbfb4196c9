/*
 * Drives a CZenkoDoc without a view through adding, sorting, saving, reading and the request for
 * sentences, and checks it through its own getters and signals. Each test starts from an empty
 * document and an empty temporary folder. Message boxes are answered by QueuedAnswers: the button
 * is queued before the call that will ask, the text is read from Asked() afterwards, and a prompt
 * without a queued answer fails the test.
 */
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iterator>

#include "engine/model/KwicItemLess.h"
#include "platform/ui/QueuedAnswers.h"
#include "zenko/worksheet/CZenkoDoc.h"
#include "zenko/worksheet/WorksheetFixture.h"

namespace zenko {
namespace {

using namespace test;
using platform::ui::PromptRequest;
using platform::ui::QueuedAnswers;

// Reads the centre words in row order, so one comparison checks both the order and the number of
// rows.
std::vector<QString> Centres(const CZenkoDoc& document) {
    std::vector<QString> centres;
    for (int row = 0; row < document.ItemCount(); ++row) centres.push_back(document.GetItem(row)->centre.ToString());
    return centres;
}

class CZenkoDocTest : public testing::Test {
protected:
    QString Path(const char* name) const { return folder.filePath(name); }
    // Opened without the text flag, so line ends are written as given. QFile closes the file when
    // the function returns, which lets the document read it next. A failed ASSERT leaves only this
    // helper, and the calling test goes on.
    void WriteFile(const QString& path, const std::string& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), std::ssize(bytes));
    }
    QTemporaryDir folder;
    CZenkoDoc document;
};

TEST_F(CZenkoDocTest, ItemsAreNumberedAsTheyEnterUntilDeleteAll) {
    document.AppendItems(Items(2));
    document.InsertItem(1, Item(Record(7, "corpus", 0, "", Word("x"), "")));
    EXPECT_EQ(Centres(document), (std::vector<QString>{"c0", "x", "c1"}));
    // The index is the order of entry, not the row: the first two items got 0 and 1, so "x" gets 2
    // although it stands on row 1, and "c1" keeps 1 after moving to row 2.
    EXPECT_EQ(document.GetItem(1)->index, 2);
    EXPECT_EQ(document.GetItem(2)->index, 1);
    EXPECT_EQ(document.GetItem(3), nullptr);
    EXPECT_EQ(document.GetItem(-1), nullptr);
    EXPECT_TRUE(document.IsModified());

    // Cleared first, so the check after the deletion shows that emptying the document does not
    // turn the flag on again.
    document.SetModified(false);
    document.SetCurrentItem(2);
    document.DeleteAllItems();
    EXPECT_EQ(document.ItemCount(), 0);
    EXPECT_EQ(document.CurrentItem(), -1);
    EXPECT_FALSE(document.IsModified());
    // The numbering starts again at 0 after DeleteAllItems; otherwise this item would get 3.
    document.AppendItems(Items(1));
    EXPECT_EQ(document.GetItem(0)->index, 0);
}

TEST_F(CZenkoDocTest, WorksheetRoundTripsInItsCurrentOrder) {
    // An empty worksheet is still a valid text: the count line alone.
    EXPECT_EQ(document.WriteWorksheet(), "0\n");
    document.AppendItems(Items(3));
    document.SortItems(engine::KwicSortOrder::Centre);
    document.SortItems(engine::KwicSortOrder::Centre);  // the same column again reverses
    EXPECT_EQ(Centres(document), (std::vector<QString>{"c2", "c1", "c0"}));
    document.GetItem(0)->check = true;
    ASSERT_TRUE(document.OnSaveDocument(Path("w.kwc")));
    EXPECT_FALSE(document.IsModified());

    CZenkoDoc read;
    ASSERT_TRUE(read.OnOpenDocument(Path("w.kwc")));
    EXPECT_FALSE(read.IsModified());
    EXPECT_EQ(read.PathName(), Path("w.kwc"));
    EXPECT_EQ(Centres(read), Centres(document));
    for (int row = 0; row < 3; ++row) {
        // Reading numbers the items afresh in file order. Record 102 entered the first document
        // last, with index 2, but stands first in the file and so gets index 0 here.
        EXPECT_EQ(read.GetItem(row)->index, row);
        EXPECT_EQ(read.GetItem(row)->recordNumber, 102 - row);
    }
    // Comparing the whole texts also covers written fields that no line above reads.
    EXPECT_EQ(read.WriteWorksheet(), document.WriteWorksheet());
}

TEST_F(CZenkoDocTest, SortingAfresh) {
    document.AppendItems(Items(3));
    document.SortItems(engine::KwicSortOrder::Centre);
    document.CheckAll(true);  // clears the sorted flag: the same column sorts ascending again
    document.SortItems(engine::KwicSortOrder::Centre);
    // Had the second sort counted as a repeat, the order would be c2, c1, c0.
    EXPECT_EQ(Centres(document), (std::vector<QString>{"c0", "c1", "c2"}));
    EXPECT_TRUE(document.GetItem(2)->check);
}

// The count promises four records and the file holds one. The second record is missing: OK keeps
// an empty item for it. The third is missing too: Cancel stops there, so the fourth is never asked
// about. That gives two items and two boxes, and the open still counts as successful. The 3 in the
// second box is the number of the record, without the count line.
TEST_F(CZenkoDocTest, ACountLineBeyondTheRecordsGivesABoxForEachMissingOne) {
    const std::string record = Record(5, "corpus", 0, "", Word("a"), "");
    // Each missing record reads as an empty line, with its box; OK keeps what was read, Cancel ends the read.
    WriteFile(Path("long.kwc"), "4\n" + record + "\n");
    QueuedAnswers answers([](const PromptRequest& request) { ADD_FAILURE() << request.text.toStdString(); });
    answers.AnswerMessage(QMessageBox::Ok);
    answers.AnswerMessage(QMessageBox::Cancel);
    ASSERT_TRUE(document.OnOpenDocument(Path("long.kwc")));
    EXPECT_EQ(document.ItemCount(), 2);
    ASSERT_EQ(answers.Asked().size(), 2U);
    EXPECT_TRUE(answers.Asked()[0].text.startsWith(QString::fromUtf8("構文エラー: ")))
        << answers.Asked()[0].text.toStdString();
    EXPECT_TRUE(answers.Asked()[1].text.contains(QString::fromUtf8("行: 3, 位置: -1")));
}

TEST_F(CZenkoDocTest, UnreadableFilesAndFailedSavesAreReported) {
    QueuedAnswers answers([](const PromptRequest& request) { ADD_FAILURE() << request.text.toStdString(); });
    WriteFile(Path("bad.kwc"), "x\n");
    const struct {
        QString path;
        const char* reason;
    } cases[] = {{Path("missing.kwc"), "No such file or directory"},
                 {Path("bad.kwc"), "The first line is not a count of records."}};
    for (const auto& c : cases) {
        answers.AnswerMessage(QMessageBox::Ok);
        EXPECT_FALSE(document.OnOpenDocument(c.path));
        EXPECT_EQ(answers.Asked().back().text, "Error: " + c.path + "\n" + c.reason);
    }
    // A save that cannot finish is reported with its reason, and the worksheet stays modified.
    document.AppendItems(Items(1));
    // The target of this save is the folder itself, and a directory cannot be opened for writing
    // as a file.
    answers.AnswerMessage(QMessageBox::Ok);
    EXPECT_FALSE(document.OnSaveDocument(folder.path()));
    EXPECT_TRUE(answers.Asked().back().text.startsWith("Error: " + folder.path() + "\n"));
    // Only asks that some reason follows the path, whatever its wording.
    EXPECT_GT(answers.Asked().back().text.size(), ("Error: " + folder.path() + "\n").size());
    EXPECT_TRUE(document.IsModified());
}

TEST_F(CZenkoDocTest, RetrievingAttributesAsksForEveryPositionOfOneCorpus) {
    Corpora corpora;
    QueuedAnswers answers([](const PromptRequest& request) { ADD_FAILURE() << request.text.toStdString(); });
    // The spy lives through all three calls, so the final count of 1 also proves that the two
    // refused calls sent no request.
    QSignalSpy wanted(&document, &CZenkoDoc::sentencesWanted);
    document.AppendItems(Items(2));
    answers.AnswerMessage(QMessageBox::Ok);
    document.RetrieveAttributes(corpora);
    EXPECT_EQ(answers.Asked().back().text, "Selection contains unmatched corpus.  Check current corpus setting.");

    engine::Corpus corpus;
    corpus.corpusName = "corpus";
    corpora.current = &corpus;
    document.ShiftPivot(1);
    std::vector<long long> positions;
    // Connected without a receiver object, the lambda runs directly inside the emission, so
    // positions is filled when RetrieveAttributes returns.
    QObject::connect(&document, &CZenkoDoc::sentencesWanted,
                     [&](const engine::Corpus& asked, const std::vector<long long>& at, bool byId) {
                         EXPECT_EQ(asked.corpusName, "corpus");
                         EXPECT_FALSE(byId);
                         positions = at;
                     });
    document.RetrieveAttributes(corpora);
    // Items keep their place until the frame has the new ones; each position is the shifted centre's.
    EXPECT_EQ(document.ItemCount(), 2);
    // Shifting the pivot onto a left word of two bytes, such as "l0", moves the centre's position
    // back by two. A result below zero is passed on as it is, hence -2 and not 0.
    EXPECT_EQ(positions, (std::vector<long long>{-2, 8}));

    // One item of another corpus is enough to refuse the whole request, even with a current corpus
    // set.
    document.AppendItems(Items(1, "other"));
    answers.AnswerMessage(QMessageBox::Ok);
    document.RetrieveAttributes(corpora);
    EXPECT_EQ(answers.Asked().back().text, "Cannot export multiple corpus data.");
    EXPECT_EQ(wanted.count(), 1);
}

// An empty document answers false, bare words alone answer true, and a single word with an
// attribute, here "N" on the second item, turns the answer back to false.
TEST_F(CZenkoDocTest, HasNoAttributesOnlyForItemsOfBareMorphs) {
    EXPECT_FALSE(document.HasNoAttributes());
    document.AppendItem(Item(Record(1, "c", 0, Word("a", ""), Word("b", ""), "")));
    EXPECT_TRUE(document.HasNoAttributes());
    document.AppendItem(Item(Record(2, "c", 0, "", Word("b", "N"), "")));
    EXPECT_FALSE(document.HasNoAttributes());
}

}  // namespace
}  // namespace zenko
