/*
 * Fills frequency grids through CZenkoViewGrid and checks what arrives in the CZenkoDocGrid behind
 * it: cell text, totals, ratios, and the CSV and workbook written from them. Rows come in through
 * AddRow, through SetUpMerge over other views, or from a collocation counter. After the first two
 * the tests call Regroup before they read a cell. A counter's rows are listed from the event loop,
 * so those tests must run the loop until the listed signal comes.
 */
#include <QApplication>
#include <QBuffer>
#include <QKeyEvent>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include "engine/model/Corpus.h"
#include "engine/text/Encoding.h"
#include "platform/ui/QueuedAnswers.h"
#include "zenko/collocation/CollocationCounter.h"
#include "zenko/grid/CChildFrameGrid.h"
#include "zenko/grid/CZenkoDocGrid.h"
#include "zenko/grid/CZenkoViewGrid.h"
#include "zenko/grid/GridWorkbook.h"
#include "zenko/ids/CommandIds.h"

namespace zenko {
namespace {

GridRow Row(const QString& morph, const QString& pos, std::vector<std::int32_t> counts) {
    // The size is read here, before counts is moved away below. Keys that are not set come out as
    // empty cells.
    GridRow row(counts.size());
    row.keys[engine::Morph] = morph;
    row.keys[engine::Pos] = pos;
    row.counts = std::move(counts);
    return row;
}

std::vector<engine::Corpus> Corpora(const QStringList& names) {
    std::vector<engine::Corpus> corpora;
    for (const QString& name : names) {
        engine::Corpus corpus;
        corpus.corpusName = name;
        corpora.push_back(corpus);
    }
    return corpora;
}

// Row 0 is the heading and row 1 the total, so data starts at row 2, with its running number in
// column 0.
QString Line(const CZenkoDocGrid& document, int row) {
    QStringList cells;
    for (int c = 0; c < document.Cells().ColumnCount(); ++c) cells << document.Cells().Text(row, c);
    return cells.join(u'|');
}

class GridDocumentTest : public testing::Test {
protected:
    // The rows go in unsorted and add up to 6, the base of the ratios in the tests. Regroup(0)
    // brings them into the order a/N, a/V, b/V.
    GridDocumentTest() : view_(&document_) {
        view_.SetUpWordCount(Corpora({"c"}));
        for (const auto& [morph, pos, count] :
             std::vector<std::tuple<const char*, const char*, int>>{{"b", "V", 2}, {"a", "N", 3}, {"a", "V", 1}}) {
            view_.AddRow(Row(morph, pos, {count}));
        }
        view_.Regroup(0);
    }
    // The mask belongs to the class, not to one document, so a column left folded when an ASSERT
    // ends a test early would stay folded for the next test.
    ~GridDocumentTest() override { CZenkoDocGrid::Mask().fill(true); }

    // Must stay above view_, which is built on its address and has to be destroyed first.
    CZenkoDocGrid document_;
    CZenkoViewGrid view_;
};

TEST_F(GridDocumentTest, RegroupingFoldsAndUnfoldsWithTotalsAndRatios) {
    EXPECT_EQ(Line(document_, 0), "|morph|reading|pronunciation|base|pos|ctype|cform|c|All|Ratio");
    EXPECT_EQ(Line(document_, 1), "Total||||||||6|6|100.000");
    EXPECT_EQ(Line(document_, 2), "1|a||||N|||3|3|50.000");
    EXPECT_EQ(Line(document_, 4), "3|b||||V|||2|2|33.333");
    // Column 5 is pos. Without it a/N with 3 and a/V with 1 share their keys and become one row of
    // 4, shown with * for the folded key: 4 of 6 is 66.667. Heading, total and two rows make 4.
    view_.ExpandColumn(5, false);
    ASSERT_EQ(document_.Cells().RowCount(), 4);
    EXPECT_EQ(Line(document_, 2), "1|a||||*|||4|4|66.667");
    view_.ExpandColumn(1, false);
    EXPECT_EQ(Line(document_, 2), "1|*||||*|||6|6|100.000");
    // Unfolding brings the three single rows back, so folding must not lose the counts they came
    // from.
    view_.ExpandColumn(1, true);
    view_.ExpandColumn(5, true);
    EXPECT_EQ(document_.Cells().RowCount(), 5);
}

TEST_F(GridDocumentTest, AMergeSumsEveryCountColumnAndKeepsRoomForTotals) {
    CZenkoDocGrid twoDocument;
    CZenkoViewGrid two(&twoDocument);
    two.SetUpWordCount(Corpora({"x", "y"}));
    two.AddRow(Row("a", "N", {5, 7}));
    two.AddRow(Row("z", "N", {1, 0}));
    two.Regroup(1);

    CZenkoDocGrid mergedDocument;
    CZenkoViewGrid merged(&mergedDocument);
    // A merged view gets one count column for each source view, not for each corpus: the 5 and 7
    // of a/N in the second view become 12 under B. With 3 under A that makes 15 of 19, or 78.947.
    merged.SetUpMerge({&view_, &two}, {"A", "B"});
    merged.Regroup(-1);
    EXPECT_EQ(Line(mergedDocument, 0), "|morph|reading|pronunciation|base|pos|ctype|cform|A|B|All|Ratio");
    EXPECT_EQ(Line(mergedDocument, 2), "1|a||||N|||3|12|15|78.947");
    // A key found in just one source has 0 under the other.
    EXPECT_EQ(Line(mergedDocument, 5), "4|z||||N|||0|1|1|5.263");
    EXPECT_EQ(Line(mergedDocument, 1), "Total||||||||6|13|19|100.000");
}

// A collocation table of 2000 rows, one for each word that stands left of a centre.
class GridListingTest : public testing::Test {
protected:
    // The words w0 to w1999 all differ, so no two items fall into one row. items_ points at heap
    // objects held by owned_, which stay in place when the vector grows.
    GridListingTest() {
        for (int i = 0; i < 2000; ++i) {
            auto item = std::make_unique<engine::KwicItem>();
            engine::KwicProperty word;
            word.SetValue(engine::Morph, QStringLiteral("w%1").arg(i));
            item->left.Words().push_back(word);
            items_.push_back(item.get());
            owned_.push_back(std::move(item));
        }
        corpus_.corpusName = QStringLiteral("c");
    }

    std::unique_ptr<CollocationCounter> Counted() const {
        CollocationParams params;
        // One place to the left and none to the right: an item adds exactly one word, so a row's
        // count is 1 and the total equals the number of rows.
        params.windowLeft = 1;
        params.windowRight = 0;
        auto counter = createCollocationCounter(items_, &corpus_, params);
        counter->Count();
        return counter;
    }

    // Lists the table into the view and lets the event loop run until the listing is over.
    void List(CZenkoViewGrid& view) {
        // The spy has to exist before the listing starts, or a signal sent early would be missed.
        QSignalSpy listed(&view, &CZenkoViewGrid::listed);
        auto counter = Counted();
        // Reads the counter, so it must come before the next line moves it away.
        view.SetUpFromCounter(*counter, &corpus_);
        view.FillFromCounter(std::move(counter));
        // wait() looks for a new emission and would time out if the signal had already come. A
        // failed ASSERT leaves only this function; the calling test goes on.
        if (listed.isEmpty()) {
            ASSERT_TRUE(listed.wait(10000));
        }
        EXPECT_FALSE(view.Listing());
    }

    platform::ui::QueuedAnswers answers_{[](const platform::ui::PromptRequest& request) {
        ADD_FAILURE() << "Unexpected prompt: " << request.text.toStdString();
    }};
    std::vector<std::unique_ptr<engine::KwicItem>> owned_;
    std::vector<const engine::KwicItem*> items_;
    engine::Corpus corpus_;
};

// Esc in the grid's window stops a long listing: the rows so far stay, with their totals, and the user is told.
TEST_F(GridListingTest, EscStopsTheListingAndKeepsTheRowsSoFar) {
    // The pass without Esc shows that the listing reaches 2000 rows by itself and asks nothing, so
    // the one prompt counted in the second pass is the abort message.
    for (const bool escape : {false, true}) {
        CZenkoDocGrid document;
        CZenkoViewGrid view(&document);
        view.show();
        if (escape) {
            answers_.AnswerMessage(QMessageBox::Ok);
            // Posted, not sent: the key waits in the queue until the event loop runs during the
            // listing. Qt takes ownership of the event, so it must be on the heap.
            QApplication::postEvent(&view, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        }
        List(view);

        // The heading and the total are not listed words.
        const int listed = document.Cells().RowCount() - 2;
        if (!escape) {
            EXPECT_EQ(listed, 2000);
            EXPECT_TRUE(answers_.Asked().empty());
            continue;
        }
        EXPECT_GT(listed, 0);
        EXPECT_LT(listed, 2000);
        // The total covers just the rows listed so far; with a count of 1 in a row, both numbers
        // agree.
        EXPECT_EQ(document.Cells().Text(1, CZenkoDocGrid::kFirstCount), QString::number(listed));
        ASSERT_EQ(answers_.Asked().size(), 1u);
        EXPECT_EQ(answers_.Asked()[0].text, QStringLiteral("Collocation listing aborted."));
    }
}

// The listing runs from the event loop; a command on the grid posted before it began runs once every row is listed,
// and so saves them all, with their total.
TEST_F(GridListingTest, ACommandPostedDuringTheListingRunsAfterIt) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("table.csv"));
    answers_.AnswerSave(path, QString());
    CChildFrameGrid frame;
    frame.show();
    bool ran = false;
    // The lambda refers to locals of this test, which is sound because List runs the loop before
    // they go out of scope.
    QTimer::singleShot(0, frame.Action(zenko::ids::kFileSaveAs), [&] {
        frame.Action(zenko::ids::kFileSaveAs)->trigger();  // Save As
        ran = true;
        // The trigger has returned, yet the listing still runs and no file exists: the command was
        // put off, not carried out on half a table.
        EXPECT_TRUE(frame.View()->Listing()) << "the listing was over before the command came";
        EXPECT_FALSE(QFile::exists(path));
    });
    List(*frame.View());
    ASSERT_TRUE(ran);
    EXPECT_EQ(answers_.Unused(), 0u);
    // No event loop runs between List and this point, so the save must be finished when List
    // returns.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_EQ(lines.size(), 2002);  // the total, 2000 rows and the empty end
    EXPECT_TRUE(lines[0].contains(",2000")) << lines[0].toStdString();
}

// A grid closed while its rows are listed still says that the listing is over, so that its worksheet's buttons
// come back; what was asked of it meanwhile dies with it.
TEST_F(GridListingTest, AGridClosedWhileListingSaysTheListingIsOver) {
    CZenkoDocGrid document;
    auto view = std::make_unique<CZenkoViewGrid>(&document);
    QSignalSpy listed(view.get(), &CZenkoViewGrid::listed);
    auto counter = Counted();
    view->SetUpFromCounter(*counter, &corpus_);
    view->FillFromCounter(std::move(counter));
    ASSERT_TRUE(view->Listing());
    bool ran = false;
    view->AfterListing([&ran] { ran = true; });
    EXPECT_TRUE(listed.isEmpty());
    view.reset();
    EXPECT_EQ(listed.size(), 1);
    // Gives a callback that was queued instead of dropped its chance to run; without this, ran
    // would be false either way.
    QCoreApplication::processEvents();
    EXPECT_FALSE(ran);
}

TEST(GridFileTest, TheCsvQuotesWhatWouldSplitACellAndAZeroTotalDividesNothing) {
    CZenkoDocGrid document;
    CZenkoViewGrid view(&document);
    view.SetUpWordCount(Corpora({"c"}));
    view.AddRow(Row(",", "記号", {0}));
    view.AddRow(Row("say \"hi\"", "N", {0}));
    view.Regroup(0);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(document.WriteCsv(buffer));
    const QString text = engine::Encoding("MS932").Decode(buffer.data().toStdString());
    // The CSV has no heading, and the Total label and running numbers are left blank. With a total
    // of 0 the total line still reads 100.000, and the rows 0.000.
    EXPECT_EQ(text,
              ",,,,,,,,0,0,100.000\n"
              ",\",\",,,,記号,,,0,0,0.000\n"
              ",\"say \"\"hi\"\"\",,,,N,,,0,0,0.000\n");

    QTemporaryDir folder;
    // Saving into a folder that does not exist reports failure and does not create the folder.
    EXPECT_FALSE(document.SaveCsv(folder.filePath("missing/grid.csv")));
    EXPECT_TRUE(document.SaveCsv(folder.filePath("grid.csv")));
}

TEST(GridFileTest, AnotherReaderOpensTheWorkbook) {
    EXPECT_EQ(WorkbookColumnName(1), "A");
    // Names count from 1 in letters without a zero: 27 is 26 + 1, AA; 52 is 26 + 26, AZ; 53 is 2 *
    // 26 + 1, BA.
    EXPECT_EQ(WorkbookColumnName(27), "AA");
    EXPECT_EQ(WorkbookColumnName(52), "AZ");
    EXPECT_EQ(WorkbookColumnName(53), "BA");
    CZenkoDocGrid document;
    CZenkoViewGrid view(&document);
    view.SetUpWordCount(Corpora({"c"}));
    view.AddRow(Row("=SUM(A1)", "名詞", {4}));
    view.AddRow(Row("a,b", "N", {1}));
    view.Regroup(0);
    QTemporaryDir folder;
    const QString path = folder.filePath("grid.xlsx");
    ASSERT_TRUE(WriteGridWorkbook(document.Cells(), path));
    QProcess reader;
    // Debian's own interpreter, which has the reader installed.
    reader.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import openpyxl,sys\n"
                                 "s=openpyxl.load_workbook(sys.argv[1]).active\n"
                                 "for r in s.iter_rows(values_only=True):\n"
                                 " print('|'.join('' if v is None else repr(v) for v in r))"),
                  path});
    ASSERT_TRUE(reader.waitForFinished(30000));
    ASSERT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
    const QStringList lines = QString::fromUtf8(reader.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], "'morph'|'reading'|'pronunciation'|'base'|'pos'|'ctype'|'cform'|'c'|'All'|'Ratio'");
    // The script prints repr, so text shows quotes and numbers do not: the counts and ratios are
    // stored as numbers. The running number column is not written.
    EXPECT_EQ(lines[1], "|||||||5|5|100");
    // Text stays text: no CSV quotes, and never a formula.
    EXPECT_EQ(lines[2], "'=SUM(A1)'||||'名詞'|||4|4|80");
    EXPECT_EQ(lines[3], "'a,b'||||'N'|||1|1|20");
}

}  // namespace
}  // namespace zenko
