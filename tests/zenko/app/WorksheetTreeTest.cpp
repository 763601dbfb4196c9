// The worksheet's tree pane over the sample corpus, with the real engine, the real control and a real database,
// driven with the mouse and the keys: an edited tree is never dropped, and the list, the status bar and the tree
// always show the same sentence.
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "engine/link/DependencyDb.h"
#include "vetrix/IVetrixControl.h"
#include "widgets/Ids.h"
#include "zenko/app/SampleWorksheetTest.h"
#include "zenko/ids/CommandIds.h"
#include "zenko/tree/CZenkoBorvoView.h"
#include "zenko/worksheet/CZenkoDoc.h"
#include "zenko/worksheet/CZenkoView.h"
#include "zenko/worksheet/KwicRowPainter.h"

namespace zenko {
namespace {

using Rows = std::vector<engine::DependencyRecord>;

const QString kModified = QStringLiteral("The tree has been modified.  Save it now?");

class WorksheetTreeTest : public SampleWorksheetTest {
protected:
    WorksheetTreeTest() : SampleWorksheetTest("worksheettree") {}

    void SetUp() override {
        SampleWorksheetTest::SetUp();
        if (HasFatalFailure()) return;
        child_ = Worksheet(SearchPage::Corpus);
        ASSERT_GT(sample::Search(child_), 100);  // every sentence, in order
        child_->Action(zenko::ids::kSplitView)->trigger();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(List()));
        main_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main_));
        ASSERT_TRUE(Control()) << "no control library beside the tests";
    }

    vetrix::IVetrixControl* Control() const { return child_->TreeView()->Control(); }
    CZenkoView* List() const { return child_->View(); }
    int Current() const { return child_->Document()->CurrentItem(); }

    // Clicks the row's keyword, or the cell of another column.
    void ClickRow(int row, int column = CentreColumn) {
        QCoreApplication::processEvents();
        const QModelIndex index = List()->model()->index(row, column);
        List()->scrollTo(index);
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, List()->visualRect(index).center());
        QCoreApplication::processEvents();  // a row given back after Cancel comes back once the click is over
    }

    // Joins the third phrase of the sample's first sentence with the fourth, on which it depends.
    void Edit() {
        auto* join = Control()->Window()->findChild<QPushButton*>(QStringLiteral("join-3"));
        ASSERT_TRUE(join && join->isVisible());
        QTest::mouseClick(join, Qt::LeftButton);
        ASSERT_TRUE(Control()->CanUndo());
    }

    Rows Stored(std::uint32_t sentence) const {
        engine::DependencyDb lookup(test::DatabaseAccount(), database_.Name());
        Rows rows;
        lookup.QueryDependencies(sentence, rows);
        return rows;
    }

    CChildFrame* child_ = nullptr;
};

TEST_F(WorksheetTreeTest, CancelOnAnEditedTreeGivesTheListAndTheStatusBarBackToItsRow) {
    ClickRow(0);
    ASSERT_EQ(Current(), 0);
    ASSERT_EQ(child_->PaneText(1), QStringLiteral("SentenceID=0"));
    Edit();
    const QString edited = Control()->RawData();

    answers_.AnswerMessage(QMessageBox::Cancel);
    ClickRow(1);
    ASSERT_EQ(answers_.Asked().size(), 1u);
    EXPECT_EQ(answers_.Asked()[0].text, kModified);
    EXPECT_EQ(Current(), 0);
    EXPECT_EQ(List()->currentIndex().row(), 0);
    EXPECT_EQ(child_->PaneText(1), QStringLiteral("SentenceID=0"));
    EXPECT_EQ(Control()->RawData(), edited);

    // The row clicked again asks again; No drops the edit and shows that row's tree.
    answers_.AnswerMessage(QMessageBox::No);
    ClickRow(1);
    ASSERT_EQ(answers_.Asked().size(), 2u);
    EXPECT_EQ(Current(), 1);
    EXPECT_EQ(child_->PaneText(1), QStringLiteral("SentenceID=1"));
    EXPECT_NE(Control()->RawData(), edited);
    EXPECT_FALSE(Control()->CanUndo());
    EXPECT_EQ(answers_.Unused(), 0u);
}

TEST_F(WorksheetTreeTest, ExitingOffersToSaveTheEditedTreeAndStoresIt) {
    ClickRow(0);
    const Rows before = Stored(0);
    Edit();

    // Cancel keeps the program open and the edit; Yes stores the tree before the worksheet is asked about.
    answers_.AnswerMessage(QMessageBox::Cancel);
    EXPECT_FALSE(main_.close());
    ASSERT_EQ(answers_.Asked().size(), 1u);
    EXPECT_EQ(answers_.Asked()[0].text, kModified);
    EXPECT_TRUE(Control()->CanUndo());
    EXPECT_EQ(Stored(0), before);

    answers_.AnswerMessage(QMessageBox::Yes);
    if (child_->Document()->IsModified()) answers_.AnswerMessage(QMessageBox::No);
    EXPECT_TRUE(main_.close());
    EXPECT_EQ(answers_.Unused(), 0u);
    const Rows after = Stored(0);
    ASSERT_EQ(after.size(), before.size());
    EXPECT_NE(after, before);
    // 家族の and ために are one phrase now, the third.
    EXPECT_EQ(after[5].bid, 3);
    EXPECT_EQ(after[6].bid, 3);
}

// The move waits for the engine to store the tree; a command posted before it runs only once the tree is stored
// and the move is over, so it neither finds the edit still unsaved nor moves from the row that was left.
TEST_F(WorksheetTreeTest, ACommandPostedWhileAMoveWaitsForTheStoredTreeRunsAfterIt) {
    ClickRow(0);
    const Rows before = Stored(0);
    Edit();
    QTimer::singleShot(0, child_->Action(zenko::ids::kNextSentence), &QAction::trigger);  // Next Sentence
    answers_.AnswerMessage(QMessageBox::Yes);
    child_->Document()->SetCurrentItem(1);
    EXPECT_EQ(Current(), 1);
    EXPECT_FALSE(Control()->CanUndo());
    EXPECT_NE(Stored(0), before);

    QCoreApplication::processEvents();
    EXPECT_EQ(Current(), 2);
    EXPECT_EQ(child_->PaneText(1), QStringLiteral("SentenceID=2"));
    EXPECT_EQ(answers_.Asked().size(), 1u);
    EXPECT_EQ(answers_.Unused(), 0u);
}

TEST_F(WorksheetTreeTest, ClosingTheWorksheetOffersToSaveTheEditedTree) {
    ClickRow(0);
    const Rows before = Stored(0);
    Edit();
    answers_.AnswerMessage(QMessageBox::No);
    if (child_->Document()->IsModified()) answers_.AnswerMessage(QMessageBox::No);
    EXPECT_TRUE(child_->parentWidget()->close());
    EXPECT_EQ(answers_.Asked().front().text, kModified);
    EXPECT_EQ(Stored(0), before) << "No drops the edit";
}

// The list loses the keyboard focus when it is hidden, which must not move its current cell as a Tab would: from
// the last column, that went to the next row, and the tree to another sentence.
TEST_F(WorksheetTreeTest, MaximizingTheTreeKeepsTheCurrentRowWhicheverCellHasTheFocus) {
    const int row = child_->Document()->ItemCount() - 2;
    QToolButton* maximize = nullptr;
    for (auto* tool : main_.findChildren<QToolButton*>()) {
        if (tool->defaultAction() && tool->defaultAction()->objectName() == widgets::IdName(zenko::ids::kMaximizeTree))
            maximize = tool;
    }
    ASSERT_TRUE(maximize);
    for (int column = 0; column < List()->model()->columnCount(); ++column) {
        if (List()->isColumnHidden(column)) continue;
        child_->Action(zenko::ids::kSplitView)->trigger();
        ClickRow(row - 2, column);
        List()->setFocus();
        for (int down = 0; down < 2; ++down) QTest::keyClick(List(), Qt::Key_Down);
        ASSERT_EQ(Current(), row);
        ASSERT_TRUE(List()->hasFocus());
        const QString shown = Control()->RawData();
        QTest::mouseClick(maximize, Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_FALSE(List()->isVisible());
        EXPECT_EQ(Current(), row) << column;
        EXPECT_EQ(Control()->RawData(), shown) << column;
        EXPECT_EQ(child_->PaneText(1), QStringLiteral("SentenceID=%1").arg(row)) << column;
    }
}

TEST_F(WorksheetTreeTest, ANewSearchLeavesNoTreeOfTheOldRowsAndNoSentenceNamed) {
    ClickRow(3);
    ASSERT_TRUE(Control()->RawData().contains(QStringLiteral("(")));
    const QString shown = Control()->RawData();
    // F5 clears the old hits first; until a row is chosen, no tree is shown and no sentence named.
    ASSERT_GT(sample::Search(child_), 100);
    EXPECT_EQ(Current(), -1);
    EXPECT_TRUE(Control()->RawData().endsWith(QStringLiteral(" ())"))) << Control()->RawData().toStdString();
    EXPECT_EQ(child_->PaneText(1), QString());
    ClickRow(3);
    EXPECT_EQ(Control()->RawData(), shown);
}

}  // namespace
}  // namespace zenko
