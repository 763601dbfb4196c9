/*
 * Drives a shown CZenkoView over a real document by triggering its commands and sending it mouse
 * events, then checks the document's items, the view's signals and the pixels grabbed from its
 * viewport. Items reach the table through the list model, which shows the first rows at once but
 * holds back later appended ones for a while. Column widths and the word tip setting are fixed
 * before the view is made, because the coordinates and colours that the tests sample depend on
 * them. Printing is checked through the size of a PDF and through pages painted on images.
 */
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <numeric>

#include "kwicoption/AppSettings.h"
#include "kwicoption/CFontManager.h"
#include "kwicoption/ScopedSetting.h"
#include "platform/ui/QueuedAnswers.h"
#include "widgets/CWordTip.h"
#include "zenko/ids/CommandIds.h"
#include "zenko/worksheet/CZenkoDoc.h"
#include "zenko/worksheet/CZenkoView.h"
#include "zenko/worksheet/KwicHover.h"
#include "zenko/worksheet/KwicListModel.h"
#include "zenko/worksheet/KwicPrintout.h"
#include "zenko/worksheet/WorksheetFixture.h"

namespace zenko {
namespace {

using namespace test;
using platform::ui::PromptRequest;
using platform::ui::QueuedAnswers;

// Members are destroyed in reverse order, so the view goes before the document and the corpora
// whose addresses it was given, and the scoped settings are released last. Keep the view declared
// below them.
class CZenkoViewTest : public testing::Test {
protected:
    void SetUp() override {
        kwicoption::GetFontManager().CreateDefaultFonts();
        view = std::make_unique<CZenkoView>(&document, &corpora, nullptr);
        view->resize(700, 300);
        view->show();
        // Grabbed pixels and mouse positions mean something only once the window is on screen. A
        // fatal failure here makes googletest skip the test body.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    }
    void Trigger(int id) { view->Action(id)->trigger(); }
    // Sent to the view itself rather than through the pointer that the other tests' windows share.
    void MoveMouse(QPoint point) {
        QMouseEvent move(QEvent::MouseMove, point, view->viewport()->mapToGlobal(point), Qt::NoButton, {}, {});
        QApplication::sendEvent(view->viewport(), &move);
    }
    // Grabs the viewport anew on each call, so it shows the state at that moment. The point is in
    // viewport coordinates, the same ones that visualRect returns.
    QColor Pixel(QPoint point) { return view->viewport()->grab().toImage().pixelColor(point); }
    // The middle of the first centre word's first row, on row 0.
    QPoint CentreWord() const {
        const QRect cell = view->visualRect(view->model()->index(0, CentreColumn));
        return {cell.center().x(), cell.top() + 6};
    }

    // One width per column, where 0 hides the column. They add up to 600, which leaves the right
    // context inside the 700 pixel wide view, where its pixels can be sampled.
    kwicoption::ScopedSetting<std::array<int, 9>> widths_{kwicoption::setting::ColWidths,
                                                          {50, 20, 0, 70, 0, 200, 60, 200, 0}};
    kwicoption::ScopedSetting<bool> tips_{kwicoption::setting::ShowWordTip, true};
    CZenkoDoc document;
    Corpora corpora;
    std::unique_ptr<CZenkoView> view;
};

TEST_F(CZenkoViewTest, RowsPaintTheirItemsWithTheRowColours) {
    view->AddItems(Items(3));
    EXPECT_EQ(view->model()->rowCount(), 3);
    const QRect row1 = view->visualRect(view->model()->index(1, RightColumn));
    // The point near the lower right corner lies past the short right context, so it gives the
    // row's background and not ink.
    EXPECT_EQ(Pixel(row1.bottomRight() - QPoint(5, 2)), QColor(250, 240, 230));
    view->selectRow(1);
    EXPECT_EQ(Pixel(row1.bottomRight() - QPoint(5, 2)), QColor(46, 109, 197));
    // Below the last row nothing is painted.
    const QPoint below(row1.center().x(), view->visualRect(view->model()->index(2, 0)).bottom() + 10);
    EXPECT_NE(Pixel(below), QColor(250, 240, 230));

    // The highlighted centre words turn bold: more ink in the centre cell of row 0.
    const auto centreInk = [&] {
        const QImage image = view->viewport()->grab().toImage();
        const QRect cell = view->visualRect(view->model()->index(0, CentreColumn));
        int ink = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            // The comparison adds 1 for each pixel darker than middle grey, and the last pixels at
            // the cell's right edge are left out.
            for (int x = cell.left(); x < cell.right() - 2; ++x) ink += qGray(image.pixel(x, y)) < 128;
        }
        return ink;
    };
    const int plain = centreInk();
    // Makes sure that there is text at all: with nothing painted, the equal counts below would
    // prove nothing.
    EXPECT_GT(plain, 10);
    Trigger(zenko::ids::kHighlightNext);
    EXPECT_EQ(centreInk(), plain) << "offset 1 is the first right word: no centre word";
    // Stepping back from offset 1 reaches offset 0, the centre word itself, which is now drawn
    // bold.
    Trigger(zenko::ids::kHighlightPrevious);
    EXPECT_GT(centreInk(), plain + 5);
}

// The default widths fit this font: an eight-digit position shows as much ink as in a column far wider. A width the
// user has set is kept.
TEST_F(CZenkoViewTest, ThePositionColumnShowsEightDigitsWholeAndKeepsAStoredWidth) {
    std::vector<std::unique_ptr<engine::KwicItem>> items;
    items.push_back(Item(Record(1, "corpus", 12345678, Word("l"), Word("c"), Word("r"))));
    view->AddItems(std::move(items));
    // Counts dark pixels over the cell's current rectangle, so it follows the column when its
    // width or place changes.
    const auto ink = [&] {
        const QImage image = view->viewport()->grab().toImage();
        const QRect cell = view->visualRect(view->model()->index(0, PositionColumn));
        int dark = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            for (int x = cell.left(); x <= cell.right(); ++x) dark += qGray(image.pixel(x, y)) < 128;
        }
        return dark;
    };
    const int shown = ink();
    ColumnWidths widths = kDefaultWidths;
    widths[PositionColumn] = 300;
    view->ApplyWidths(widths);
    EXPECT_EQ(view->columnWidth(PositionColumn), 300);
    // Had the narrower column cut off a digit, the 300 pixel column would show more dark pixels
    // than before.
    EXPECT_EQ(ink(), shown) << "the default width cuts the position";
    widths[PositionColumn] = 90;
    view->ApplyWidths(widths);
    EXPECT_EQ(view->columnWidth(PositionColumn), 90);
}

TEST_F(CZenkoViewTest, ShiftPivotMovesTheHighlightOffsetAlong) {
    view->AddItems(Items(1));
    QSignalSpy shifted(view.get(), &CZenkoView::pivotShifted);
    Trigger(zenko::ids::kShiftPivotLeft);
    // The offset counts words from the centre. When "l0" becomes the centre, the old centre word
    // is the first on its right, so the offset goes from 0 to 1 and stays with the same word.
    EXPECT_EQ(view->HighlightOffset(), 1);
    EXPECT_EQ(document.GetItem(0)->centre.ToString(), "l0");
    Trigger(zenko::ids::kHighlightNext);
    EXPECT_EQ(view->HighlightOffset(), 2);
    const engine::KwicItem& item = *document.GetItem(0);
    ASSERT_EQ(item.right.Size(), 2);
    // Offset 2 is the second right word, at index 1 in the list. The bit is expected there and no
    // longer on index 0, where the offset pointed before the step.
    EXPECT_EQ(item.right.Words()[1].Flags() & 0x20, 0x20);
    EXPECT_EQ(item.right.Words()[0].Flags() & 0x20, 0);
    // Counted after both commands: moving the highlight does not report a shifted pivot.
    ASSERT_EQ(shifted.count(), 1);
    EXPECT_EQ(shifted[0][0].toInt(), 1);
}

TEST_F(CZenkoViewTest, CheckColumnTogglesOnlyInsideIt) {
    view->AddItems(Items(2));
    const QRect check = view->visualRect(view->model()->index(1, CheckColumn));
    // The leftmost pixel column still belongs to the cell's rectangle, but a click there must not
    // toggle the box.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(check.left(), check.center().y()));
    EXPECT_FALSE(document.GetItem(1)->check);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, check.center());
    EXPECT_TRUE(document.GetItem(1)->check);
    // A click that toggles the box also makes its row the current item.
    EXPECT_EQ(document.CurrentItem(), 1);
}

TEST_F(CZenkoViewTest, CtrlClicksAddRowsToTheSelectionAndTheDocumentMovesASingleOne) {
    view->AddItems(Items(4));
    // Clicks in the centre column, away from the check boxes, so that only the selection changes.
    const auto click = [&](int row, Qt::KeyboardModifiers keys) {
        const QRect cell = view->visualRect(view->model()->index(row, CentreColumn));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, keys, cell.center());
    };
    click(0, {});
    click(2, Qt::ControlModifier);
    click(3, Qt::ControlModifier);
    EXPECT_EQ(view->SelectedRows(), (std::vector<int>{0, 2, 3}));
    // The current item follows the last click, also when Ctrl only adds the row to the selection.
    EXPECT_EQ(document.CurrentItem(), 3);

    // A plain click drops the three selected rows and leaves row 1 alone, so the document then has
    // a single selected row to move.
    click(1, {});
    document.SetCurrentItem(2);  // as moving to the next sentence does
    EXPECT_EQ(view->SelectedRows(), (std::vector<int>{2}));
}

TEST_F(CZenkoViewTest, HoverGivesTheWordItsByteOffsetAndTheBibText) {
    // The left context holds a boundary word and two kanji of two Shift-JIS bytes each. With the
    // centre recorded at 40 it starts at 36, and adding the 4 bytes leads back to 40 for the
    // centre word. The bibliographic text has 70 characters, more than the status line shows.
    document.AppendItem(Item(Record(
        3, "corpus", 40, Word("BOS", "BOS") + Word(engine::Encoding("ShiftJIS").Encode(QString::fromUtf8("日本"))),
        Word("c", "N"), Word("r"), std::string(70, 'b'))));
    QSignalSpy status(view.get(), &CZenkoView::statusText);
    QSignalSpy hovered(view.get(), &CZenkoView::wordHovered);
    MoveMouse(CentreWord());
    ASSERT_TRUE(view->Hover()->HoveredWord());
    EXPECT_EQ(view->Hover()->HoveredWord()->GetValue(engine::Morph), "c");
    // The left context starts 4 Shift-JIS bytes before the centre; the boundary word has none.
    EXPECT_EQ(view->Hover()->HoveredBytePosition(), 40);
    // The first 64 of the 70 characters are shown, and the dots mark the cut.
    EXPECT_EQ(status.back()[0].toString(), "bibinfo=[" + QString(64, 'b') + "...]");
    EXPECT_EQ(hovered.count(), 1);
    // The tip comes after a delay: it is not there right after the move, and the wait below runs
    // the event loop until it appears.
    EXPECT_FALSE(view->Tip()->IsShown());
    EXPECT_TRUE(QTest::qWaitFor([&] { return view->Tip()->IsShown(); }, 2000));
    EXPECT_EQ(view->Tip()->Word()->GetValue(engine::Morph), "c");

    // Hidden context columns: no word, and still the bibliographic text.
    const kwicoption::ScopedSetting hidden(kwicoption::setting::ColWidths, {50, 20, 0, 70, 0, 0, 0, 0, 0});
    // Changing the setting does not move the columns of a view that exists; SetupColumns has to
    // take the new widths over first.
    view->SetupColumns();
    view->Refresh();
    // With widths 50, 20 and 70 in front, x = 100 falls into the position column, which spans 70
    // to 139, so there is no word under the pointer.
    MoveMouse(QPoint(100, 5));
    EXPECT_FALSE(view->Hover()->HoveredWord());
    EXPECT_FALSE(view->Tip()->IsShown());
    EXPECT_TRUE(status.back()[0].toString().startsWith("bibinfo=[b"));
}

TEST_F(CZenkoViewTest, CopyThenPasteAppendsCopiesWithNewIndexes) {
    view->AddItems(Items(2));
    view->selectRow(1);
    Trigger(zenko::ids::kCopy);
    // Paste inserts at a selected row and appends only when none is selected, so the selection
    // left over from the copy has to go first.
    view->clearSelection();
    Trigger(zenko::ids::kPaste);
    ASSERT_EQ(document.ItemCount(), 3);
    EXPECT_EQ(document.GetItem(2)->centre.ToString(), "c1");
    EXPECT_EQ(document.GetItem(2)->recordNumber, 101);
    // The copy keeps its record number 101 but gets the next index, as any item entering the
    // document does.
    EXPECT_EQ(document.GetItem(2)->index, 2);

    // Pasting at a selected row inserts there; a bad line shows its box and ends the paste.
    QueuedAnswers answers([](const PromptRequest& request) { ADD_FAILURE() << request.text.toStdString(); });
    answers.AnswerMessage(QMessageBox::Ok);
    // Longer than 65535, so a length held in 16 bits would cut the text.
    const std::string longBib(70000, 'x');
    QApplication::clipboard()->setText(QString::fromStdString(
        Record(9, "corpus", 0, "", Word("p"), "", longBib) + "\n(oops\n" + Record(10, "corpus", 0, "", Word("q"), "")));
    view->selectRow(0);
    Trigger(zenko::ids::kPaste);
    // Three rows plus "p" make four. The second line is the bad one, and "q" behind it is not read
    // although it is well formed.
    ASSERT_EQ(document.ItemCount(), 4);
    EXPECT_EQ(document.GetItem(0)->centre.ToString(), "p");
    EXPECT_EQ(document.GetItem(0)->bib.size(), 70000);
    EXPECT_TRUE(answers.Asked().at(0).text.contains(QString::fromUtf8("行: 2")));
}

// Each refused command uses up one queued OK. A warning too many would find no answer and fail the
// test, and a missing one would leave an older text as the last one asked.
TEST_F(CZenkoViewTest, SelectionCommandsWarnWithoutTheRightSelection) {
    view->AddItems(Items(2));
    QueuedAnswers answers([](const PromptRequest& request) { ADD_FAILURE() << request.text.toStdString(); });
    QSignalSpy borvo(view.get(), &CZenkoView::borvoWanted);
    answers.AnswerMessage(QMessageBox::Ok);
    Trigger(zenko::ids::kLunet);
    EXPECT_EQ(answers.Asked().back().text, "Select an item first.");
    Trigger(zenko::ids::kSelectAll);
    answers.AnswerMessage(QMessageBox::Ok);
    Trigger(zenko::ids::kBorvo);
    EXPECT_EQ(answers.Asked().back().text, "Multiple selection not allowed.");
    view->selectRow(0);
    Trigger(zenko::ids::kBorvo);
    // One signal after two tries: the refused command with both rows selected did not emit it.
    EXPECT_EQ(borvo.count(), 1);

    // Checked rows become selected; Check Selected checks them.
    view->clearSelection();
    // Set on the item directly, which leaves the selection empty until the command turns checks
    // into selected rows.
    document.GetItem(1)->check = true;
    Trigger(zenko::ids::kSelectChecked);
    EXPECT_EQ(view->SelectedRows(), (std::vector<int>{1}));
    Trigger(zenko::ids::kSelectAll);
    Trigger(zenko::ids::kCheckSelected);
    EXPECT_TRUE(document.GetItem(0)->check);
}

TEST_F(CZenkoViewTest, DeleteAllAndDisplayModes) {
    view->AddItems(Items(2));
    const int twoRowHeight = view->rowHeight(0);
    // The view starts with two lines to a row. The command is a toggle: the first trigger leaves
    // one line and lower rows, the second brings both back.
    Trigger(zenko::ids::kViewAttributes);
    EXPECT_FALSE(view->IsTwoRows());
    EXPECT_LT(view->rowHeight(0), twoRowHeight);
    Trigger(zenko::ids::kViewAttributes);
    EXPECT_TRUE(view->IsTwoRows());
    EXPECT_TRUE(view->Action(zenko::ids::kViewAttributes)->isChecked());
    view->selectRow(1);
    // Only row 1 is selected, yet both rows go, and the document is left without a current item.
    Trigger(zenko::ids::kDeleteAll);
    EXPECT_EQ(view->model()->rowCount(), 0);
    EXPECT_EQ(document.CurrentItem(), -1);
}

// Rows appended to a list that has rows reach the view together, later; the first rows, an insertion elsewhere
// and emptying the list reach it at once, with what was still held back.
TEST_F(CZenkoViewTest, AppendedRowsReachTheViewTogether) {
    QAbstractItemModel* model = view->model();
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    // The first row goes into an empty list, so it arrives at once and accounts for the first of
    // the two signals counted below.
    view->AddItems(Items(1));
    EXPECT_EQ(model->rowCount(), 1);
    view->AddItems(Items(2));
    view->AddItems(Items(3));
    // Five more rows have been added, but the model must not report them before it announces them,
    // or the view would be out of step with it.
    EXPECT_EQ(model->rowCount(), 1);
    ASSERT_TRUE(inserted.wait(5000));
    EXPECT_EQ(model->rowCount(), 6);
    ASSERT_EQ(inserted.size(), 2);
    // The arguments of rowsInserted are parent, first and last. Rows 1 to 5 in one signal are the
    // two and the three appended rows put together.
    EXPECT_EQ(inserted[1][1].toInt(), 1);
    EXPECT_EQ(inserted[1][2].toInt(), 5);

    view->AddItems(Items(2));
    document.InsertItem(0, std::move(Items(1).front()));
    // The insertion at the top first lets the two waiting rows in: 6 + 2 + 1 = 9.
    EXPECT_EQ(model->rowCount(), 9);
    EXPECT_TRUE(view->visualRect(model->index(8, 0)).isValid());
    view->AddItems(Items(2));
    Trigger(zenko::ids::kDeleteAll);
    EXPECT_EQ(model->rowCount(), 0);
    // Waits three times the delay to show that the two rows held back before the deletion do not
    // turn up late in the emptied list.
    EXPECT_FALSE(inserted.wait(KwicListModel::kAppendDelay * 3));
    EXPECT_EQ(model->rowCount(), 0);
}

TEST_F(CZenkoViewTest, PrintGivesTheRows) {
    QTemporaryDir folder;
    // The size is read while the printer still exists, so Print itself has to end the painting for
    // the file to be complete.
    const auto printedSize = [&](const char* name) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.filePath(name));
        view->Print(printer);
        return QFileInfo(folder.filePath(name)).size();
    };
    // The empty list gives the size of the document without rows, which is taken off in the
    // comparison below.
    const qint64 blank = printedSize("blank.pdf");
    view->AddItems(Items(200));
    const qint64 rows = printedSize("rows.pdf");
    EXPECT_GT(rows, blank + 2000);
}

// Pages of a list with long right contexts, drawn on an image twice as wide as the page.
TEST_F(CZenkoViewTest, PrintedPagesFitTheColumnsToThePageAndRepeatTheTitles) {
    std::vector<std::unique_ptr<engine::KwicItem>> items;
    std::string right;
    // Forty words make each right context much longer than its column, so text that is not clipped
    // would run off the page.
    for (int i = 0; i < 40; ++i) right += Word("right" + std::to_string(i));
    for (int i = 0; i < 60; ++i)
        items.push_back(Item(Record(i, "corpus", 12345678 + i, Word("left"), Word("c"), right)));
    view->AddItems(std::move(items));
    const QSize page(800, 1000);
    // The image's right half lies outside the page. Drawing that overshoots the page width lands
    // there and can be seen, instead of being lost at the image's edge.
    const auto paint = [&](const KwicPrintout& printout, int number) {
        QImage image(2 * page.width(), page.height(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        printout.PaintPage(painter, number);
        return image;
    };
    const auto inkBeyondThePage = [&](const QImage& image) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = page.width(); x < image.width(); ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255)) return true;
        return false;
    };

    const KwicPrintout printout(*view, page, 1.0);
    const ColumnWidths& widths = printout.Widths();
    // The columns fill the page exactly. The four checked below keep their width from the view,
    // and the two contexts share the rest.
    EXPECT_EQ(std::accumulate(widths.begin(), widths.end(), 0), page.width());
    for (int column : {IndexColumn, CheckColumn, PositionColumn, CentreColumn})
        EXPECT_EQ(widths[column], view->columnWidth(column)) << column;
    // If the fixed columns take 200 of the 800, each context gets 300; an odd rest leaves a
    // difference of one pixel.
    EXPECT_LE(std::abs(widths[LeftColumn] - widths[RightColumn]), 1);
    ASSERT_GE(printout.PageCount(), 2);
    const QImage first = paint(printout, 0);
    const QImage second = paint(printout, 1);
    EXPECT_FALSE(inkBeyondThePage(first));
    // The title row heads every page; the rows under it differ.
    const QRect titles(0, 0, page.width(), QFontMetrics(view->horizontalHeader()->font()).height());
    EXPECT_EQ(first.copy(titles), second.copy(titles));
    QImage blank(titles.size(), QImage::Format_RGB32);
    blank.fill(Qt::white);
    // Two empty strips would be equal as well, so the titles are also compared with a white one.
    EXPECT_NE(first.copy(titles), blank) << "no titles";
    // Starts 8 pixels below the title text, so the strip holds rows and not the repeated titles.
    EXPECT_NE(first.copy(0, titles.height() + 8, page.width(), 200),
              second.copy(0, titles.height() + 8, page.width(), 200));

    // Columns wider than the page by themselves: the row is drawn smaller, still inside the page.
    ColumnWidths wide = view->Widths();
    // At 1500 this column alone exceeds the 800 of the page, so narrowing the contexts cannot make
    // the row fit.
    wide[BibColumn] = 1500;
    view->ApplyWidths(wide);
    // Made after ApplyWidths, because the printout takes its column widths from the view.
    const KwicPrintout smaller(*view, page, 1.0);
    EXPECT_FALSE(inkBeyondThePage(paint(smaller, 0)));
}

}  // namespace
}  // namespace zenko
