#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "engine/model/Corpus.h"
#include "kwicoption/AppSettings.h"
#include "platform/ProgramPaths.h"
#include "platform/SafeFile.h"
#include "platform/ui/QueuedAnswers.h"
#include "support/TestDatabase.h"
#include "zenko/app/CChildFrame.h"
#include "zenko/app/CMainFrame.h"
#include "zenko/conditions/KwicSearchBar.h"
#include "zenko/grid/CChildFrameGrid.h"
#include "zenko/grid/CZenkoDocGrid.h"
#include "zenko/grid/CZenkoViewGrid.h"
#include "zenko/search/CShellDlg2.h"
#include "zenko/worksheet/CZenkoDoc.h"

namespace zenko {
namespace {

constexpr int kSampleWords = 2135;
constexpr int kWait = 60000;

// The sample corpus, loaded once by the real converter into a database of its own, and read by the real engine.
class GridsEndToEndTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        database_ = new test::TestDatabase("grids");
        const store::Account account = test::DatabaseAccount();
        QProcess morvane;
        morvane.start(
            platform::FindProgram(QStringLiteral("Morvane")),
            {"-f", QStringLiteral(QT_TESTCASE_SOURCEDIR "/../../../sample/corpus"), "--corpusformat", "CaboCha",
             "--spacing", "Japanese", "-h", "localhost", "-u", QString::fromStdString(account.user), "-p",
             QString::fromStdString(account.password), "-d", QString::fromStdString(database_->Name())});
        ASSERT_TRUE(morvane.waitForFinished(120000));
        ASSERT_EQ(morvane.exitCode(), 0) << morvane.readAllStandardError().toStdString();
    }
    static void TearDownTestSuite() { delete database_; }

    void SetUp() override {
        qputenv("XDG_CONFIG_HOME", folder_.path().toUtf8());
        qputenv("XDG_DATA_HOME", folder_.path().toUtf8());
        kwicoption::AppSettings& settings = kwicoption::GetAppSettings();
        settings.SetEngineEncode(QStringLiteral("UTF-8"));
        settings.compoundWordQueryMode = settings.compoundWordDispMode = 0;
        settings.saveGridOnClose = 0;
        const store::Account account = test::DatabaseAccount();
        const QString path = folder_.filePath("sample.def");
        ASSERT_TRUE(platform::SaveFile(
            path, QStringLiteral("corpusname=%1\nserver=localhost\nuser=%2\npassword=%3\n")
                      .arg(QString::fromStdString(database_->Name()), QString::fromStdString(account.user),
                           QString::fromStdString(account.password))
                      .toUtf8()));
        ASSERT_TRUE(corpus_.ReadDefinition(path));
        CZenkoDocGrid::Mask().fill(true);
        main_ = std::make_unique<CMainFrame>();
        main_->resize(1280, 800);
        main_->show();
        child_ = main_->NewWorksheet();
        child_->SearchBar()->ClearCorpora();
        child_->SearchBar()->AddCorpus(corpus_);
    }
    void TearDown() override {
        if (const QByteArray shots = qgetenv("TAVIK_SCREENSHOTS"); !shots.isEmpty()) {
            main_->grab().save(QString::fromUtf8(shots) + "/" +
                               testing::UnitTest::GetInstance()->current_test_info()->name() + ".png");
        }
    }

    CShellDlg2* Pane(CChildFrame* child) const { return child->EnginePane(); }
    void Click(CChildFrame* child, const char* id) {
        auto* button = Pane(child)->findChild<QPushButton*>(QString::fromLatin1(id));
        ASSERT_TRUE(button && button->isEnabled()) << id;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // The grid that a run opens, once the run has given the buttons back.
    CZenkoViewGrid* RunIntoGrid(const char* button) {
        const qsizetype before = main_->Grids().size();
        Click(child_, button);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return main_->Grids().size() > before && Pane(child_)->SearchButton()->isEnabled(); }, kWait));
        return main_->Grids().isEmpty() ? nullptr : main_->Grids().back()->View();
    }
    // A click on an attribute's header folds or unfolds it.
    static void ClickHeader(CZenkoViewGrid* grid, int column) {
        QHeaderView* header = grid->horizontalHeader();
        const int section = column - 1;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          {header->sectionViewportPosition(section) + header->sectionSize(section) / 2, 5});
    }
    static long long Count(const GridCells& cells, int row, int column = CZenkoDocGrid::kFirstCount) {
        return cells.Text(row, column).toLongLong();
    }
    static long long Sum(const GridCells& cells, int column = CZenkoDocGrid::kFirstCount) {
        long long sum = 0;
        for (int row = 2; row < cells.RowCount(); ++row) sum += Count(cells, row, column);
        return sum;
    }
    // The cells row of that surface with the largest count, or -1.
    static int FindRow(const GridCells& cells, const QString& morph) {
        int found = -1;
        for (int row = 2; row < cells.RowCount(); ++row) {
            if (cells.Text(row, 1) == morph && (found < 0 || Count(cells, row) > Count(cells, found))) found = row;
        }
        return found;
    }
    // The words of the rows of that surface.
    static long long CountOf(const GridCells& cells, const QString& morph) {
        long long sum = 0;
        for (int row = 2; row < cells.RowCount(); ++row) {
            if (cells.Text(row, 1) == morph) sum += Count(cells, row);
        }
        return sum;
    }

    static inline test::TestDatabase* database_ = nullptr;
    QTemporaryDir folder_;
    platform::ui::QueuedAnswers answers_{[](const platform::ui::PromptRequest& request) {
        ADD_FAILURE() << "Unexpected prompt: " << request.text.toStdString();
    }};
    engine::Corpus corpus_;
    std::unique_ptr<CMainFrame> main_;
    CChildFrame* child_ = nullptr;
};

TEST_F(GridsEndToEndTest, AWordCountFoldsUnfoldsMergesAndListsItsRowsBack) {
    child_->SearchBar()->ShowPage(CKwicSearchBar::TagPage);
    CZenkoViewGrid* grid = RunIntoGrid("1016");
    ASSERT_TRUE(grid);
    const GridCells& cells = grid->Document()->Cells();
    EXPECT_EQ(Count(cells, 1), kSampleWords);
    EXPECT_EQ(Sum(cells), kSampleWords);
    const int unfolded = cells.RowCount();

    // Folded down to the surface, the rows are fewer and the words as many.
    for (int column = 2; column <= engine::kAttributeCount; ++column) ClickHeader(grid, column);
    EXPECT_LT(cells.RowCount(), unfolded);
    EXPECT_EQ(Sum(cells), kSampleWords);
    const int no = FindRow(cells, QStringLiteral("の"));
    ASSERT_GT(no, 1);
    const long long noCount = Count(cells, no);
    EXPECT_GT(noCount, 10);
    ClickHeader(grid, engine::Pos + 1);
    EXPECT_EQ(Sum(cells), kSampleWords);
    // の is a particle, a noun and more: unfolded by pos, its words spread over several rows.
    EXPECT_EQ(CountOf(cells, QStringLiteral("の")), noCount);
    EXPECT_LT(Count(cells, FindRow(cells, QStringLiteral("の"))), noCount);

    // A row, listed, gives as many hits as it counts.
    const int row = FindRow(cells, QStringLiteral("の"));
    const long long rowCount = Count(cells, row);
    EXPECT_GT(rowCount, 10);
    grid->setCurrentIndex(grid->model()->index(row - 1, 0));
    grid->ListOccurrences();
    CChildFrame* listed = main_->ActiveChild();
    ASSERT_TRUE(listed && listed != child_);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return Pane(listed)->SearchButton()->isEnabled() && listed->Document()->ItemCount() > 0; }, kWait));
    EXPECT_EQ(listed->Document()->ItemCount(), rowCount);

    // A second count over the same corpus, merged with the first: each source keeps its column.
    CZenkoViewGrid* second = RunIntoGrid("1016");
    ASSERT_TRUE(second && second != grid);
    main_->MergeGrids();
    CZenkoViewGrid* merged = main_->Grids().back()->View();
    ASSERT_EQ(merged->GetKind(), CZenkoViewGrid::Merged);
    const GridCells& sum = merged->Document()->Cells();
    EXPECT_EQ(Sum(sum, CZenkoDocGrid::kFirstCount), kSampleWords);
    EXPECT_EQ(Sum(sum, CZenkoDocGrid::kFirstCount + 1), kSampleWords);
    EXPECT_EQ(Sum(sum, CZenkoDocGrid::kFirstCount + 2), 2 * kSampleWords);
}

}  // namespace
}  // namespace zenko
