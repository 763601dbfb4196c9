#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/model/Corpus.h"
#include "kwicoption/AppSettings.h"
#include "kwicoption/ScopedSetting.h"
#include "platform/ui/QueuedAnswers.h"
#include "platform/ui/Widths.h"
#include "support/TestDatabase.h"
#include "widgets/Ids.h"
#include "zenko/app/CChildFrame.h"
#include "zenko/app/CMainFrame.h"
#include "zenko/app/SampleSteps.h"
#include "zenko/collocation/CollocationParams.h"
#include "zenko/conditions/CKwicSearchDlg.h"
#include "zenko/conditions/KwicSearchBar.h"
#include "zenko/grid/CChildFrameGrid.h"
#include "zenko/grid/CZenkoDocGrid.h"
#include "zenko/grid/CZenkoViewGrid.h"
#include "zenko/ids/ControlIds.h"
#include "zenko/search/CShellDlg2.h"
#include "zenko/worksheet/CZenkoDoc.h"
#include "zenko/worksheet/CZenkoView.h"

namespace zenko {
namespace {

constexpr int kSampleWords = 2135;

// The sample corpus, loaded once by the real converter into a database of its own, and read by the real engine.
class GridsEndToEndTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        database_ = new test::TestDatabase("grids");
        sample::Load(*database_);
    }
    static void TearDownTestSuite() { delete database_; }

    void SetUp() override {
        qputenv("XDG_CONFIG_HOME", folder_.path().toUtf8());
        qputenv("XDG_DATA_HOME", folder_.path().toUtf8());
        kwicoption::AppSettings& settings = kwicoption::GetAppSettings();
        const QString path = sample::WriteDefinition(*database_, folder_.path(), false);
        ASSERT_TRUE(corpus_.ReadDefinition(path));
        // A new worksheet opens on the last corpus, which an earlier test's folder no longer holds.
        settings.Set(kwicoption::setting::EngineLastCorpus, path);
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
    void Click(CChildFrame* child, int id) {
        auto* button = Pane(child)->findChild<QPushButton*>(widgets::IdName(id));
        ASSERT_TRUE(button && button->isEnabled()) << id;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // The grid that a run opens, once the run has given the buttons back.
    CZenkoViewGrid* RunIntoGrid(int button) {
        const qsizetype before = main_->Grids().size();
        Click(child_, button);
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return main_->Grids().size() > before && Pane(child_)->SearchButton()->isEnabled(); },
                            sample::kWait));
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

    // A string search on the string page, until its hits are in.
    void Search(const QString& text) {
        child_->SearchBar()->ShowPage(SearchPage::String);
        auto* expression = child_->SearchBar()->GetPage(SearchPage::String)->findChild<QLineEdit*>();
        ASSERT_TRUE(expression);
        expression->clear();
        expression->setFocus();
        sample::TypeInto(expression, text);
        Click(child_, zenko::ids::statistics::kSearch);
        ASSERT_TRUE(sample::WaitForItems(child_));
    }
    QWidget* CollocationPage() const { return child_->SearchBar()->GetPage(SearchPage::Collocation); }
    void SetField(int id, const QString& text) {
        auto* field = CollocationPage()->findChild<QLineEdit*>(widgets::IdName(id));
        ASSERT_TRUE(field) << id;
        field->setText(text);
    }
    // The collocation table of that statistic, counted on the main thread while the click is handled, and listed.
    CZenkoViewGrid* TableIntoGrid(int statistic) {
        child_->SearchBar()->ShowPage(SearchPage::Collocation);
        CollocationPage()
            ->findChild<QComboBox*>(widgets::IdName(zenko::ids::collocation_page::kStatistic))
            ->setCurrentIndex(statistic);
        const qsizetype before = main_->Grids().size();
        // On this page the search button counts the table.
        Click(child_, zenko::ids::statistics::kSearch);
        EXPECT_EQ(main_->Grids().size(), before + 1);
        if (main_->Grids().size() == before) return nullptr;
        CZenkoViewGrid* grid = main_->Grids().back()->View();
        // The rows are listed from the event loop.
        if (grid->Listing()) {
            EXPECT_TRUE(QSignalSpy(grid, &CZenkoViewGrid::listed).wait(30000));
        }
        return grid;
    }
    static double Real(const GridCells& cells, int row, int column) { return cells.Text(row, column).toDouble(); }

    static inline test::TestDatabase* database_ = nullptr;
    kwicoption::ScopedSetting<QString> encoding_{kwicoption::setting::EngineEncode, QStringLiteral("UTF-8")};
    kwicoption::ScopedSetting<bool> queryMode_{kwicoption::setting::CompoundWordQueryMode, false};
    kwicoption::ScopedSetting<bool> displayMode_{kwicoption::setting::CompoundWordDispMode, false};
    kwicoption::ScopedSetting<bool> noGridPrompt_{kwicoption::setting::SaveGridOnClose, false};
    kwicoption::ScopedSetting<QString> lastCorpus_{kwicoption::setting::EngineLastCorpus, QString()};
    QTemporaryDir folder_;
    platform::ui::QueuedAnswers answers_{[](const platform::ui::PromptRequest& request) {
        ADD_FAILURE() << "Unexpected prompt: " << request.text.toStdString();
    }};
    engine::Corpus corpus_;
    std::unique_ptr<CMainFrame> main_;
    CChildFrame* child_ = nullptr;
};

TEST_F(GridsEndToEndTest, AWordCountFoldsUnfoldsMergesAndListsItsRowsBack) {
    child_->SearchBar()->ShowPage(SearchPage::Tag);
    CZenkoViewGrid* grid = RunIntoGrid(zenko::ids::statistics::kWordCount);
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
    CChildFrame* listed = sample::ListOccurrences(*main_, *grid, row);
    ASSERT_TRUE(listed && listed != child_);
    EXPECT_EQ(listed->Document()->ItemCount(), rowCount);

    // A second count over the same corpus, merged with the first: each source keeps its column.
    CZenkoViewGrid* second = RunIntoGrid(zenko::ids::statistics::kWordCount);
    ASSERT_TRUE(second && second != grid);
    main_->MergeGrids();
    CZenkoViewGrid* merged = main_->Grids().back()->View();
    ASSERT_EQ(merged->GetKind(), CZenkoViewGrid::Merged);
    const GridCells& sum = merged->Document()->Cells();
    EXPECT_EQ(Sum(sum, CZenkoDocGrid::kFirstCount), kSampleWords);
    EXPECT_EQ(Sum(sum, CZenkoDocGrid::kFirstCount + 1), kSampleWords);
    EXPECT_EQ(Sum(sum, CZenkoDocGrid::kFirstCount + 2), 2 * kSampleWords);
}

TEST_F(GridsEndToEndTest, AGridKeepsItsOwnFoldingAfterAnotherCountResetsTheSharedMask) {
    child_->SearchBar()->ShowPage(SearchPage::Tag);
    CZenkoViewGrid* grid = RunIntoGrid(zenko::ids::statistics::kWordCount);
    ASSERT_TRUE(grid);
    for (int column = 2; column <= engine::kAttributeCount; ++column) ClickHeader(grid, column);
    const GridCells& cells = grid->Document()->Cells();
    const int folded = cells.RowCount();
    const int no = FindRow(cells, QStringLiteral("の"));
    ASSERT_GT(no, 1);
    const long long noCount = Count(cells, no);

    // A new count starts with every attribute shown; the first grid stays as it was folded.
    CZenkoViewGrid* second = RunIntoGrid(zenko::ids::statistics::kWordCount);
    ASSERT_TRUE(second && second != grid);
    EXPECT_GT(second->Document()->Cells().RowCount(), folded);
    EXPECT_EQ(cells.RowCount(), folded);

    // Listed, the folded row still counts every の: its folded columns are no conditions.
    CChildFrame* listed = sample::ListOccurrences(*main_, *grid, no);
    ASSERT_TRUE(listed && listed != child_);
    EXPECT_EQ(listed->Document()->ItemCount(), noCount);

    // Its pos box still shows the column folded, so a click unfolds it.
    ClickHeader(grid, engine::Pos + 1);
    EXPECT_GT(cells.RowCount(), folded);
    EXPECT_NE(cells.Text(FindRow(cells, QStringLiteral("の")), engine::Pos + 1), QStringLiteral("*"));
    EXPECT_EQ(CountOf(cells, QStringLiteral("の")), noCount);
}

// The engine's counts: fnc in the window, fc and fn in the corpus, N its size, S the window's width.
TEST_F(GridsEndToEndTest, AssociationScoresOfARealSearchFollowTheirFormulasOnTheEnginesCounts) {
    // How often the surfaces occur in the whole corpus, by a word count folded down to the surface.
    child_->SearchBar()->ShowPage(SearchPage::Tag);
    CZenkoViewGrid* count = RunIntoGrid(zenko::ids::statistics::kWordCount);
    ASSERT_TRUE(count);
    for (int column = 2; column <= engine::kAttributeCount; ++column) ClickHeader(count, column);
    const GridCells& corpus = count->Document()->Cells();

    Search(QStringLiteral("料理"));
    long long window = 0;
    for (int i = 0; i < child_->Document()->ItemCount(); ++i) {
        const engine::KwicItem* item = child_->Document()->GetItem(i);
        window += std::min<qsizetype>(5, item->left.Size()) + std::min<qsizetype>(5, item->right.Size());
    }
    CZenkoViewGrid* grid = TableIntoGrid(CollocationParams::MIScore);
    ASSERT_TRUE(grid);
    const GridCells& cells = grid->Document()->Cells();
    ASSERT_GT(cells.RowCount(), 10);
    int node = -1;
    long long collocates = 0;
    for (int row = 2; row < cells.RowCount(); ++row) {
        if (cells.Text(row, 1) == QStringLiteral("<<料理>>")) node = row;
        if (!cells.Text(row, 1).startsWith(QStringLiteral("<<"))) collocates += Count(cells, row, 8);
    }
    ASSERT_GT(node, 1);
    EXPECT_EQ(collocates, window);
    const double n = kSampleWords;
    const double s = 10;
    const double fn = Real(cells, node, 9);
    EXPECT_EQ(fn, CountOf(corpus, QStringLiteral("料理")));
    int checked = 0;
    for (int row = 2; row < cells.RowCount(); ++row) {
        const double fnc = Real(cells, row, 8);
        const double fc = Real(cells, row, 9);
        const QString morph = cells.Text(row, 1);
        if (row != node && morph != QStringLiteral("BOS") && morph != QStringLiteral("EOS")) {
            EXPECT_EQ(fc, CountOf(corpus, morph)) << morph.toStdString();
        }
        const double mi = std::log2(fnc * n / (fc * fn * s));
        const double expected = fc * fn * s / (n - fn);
        const double scores[] = {mi, std::log2(std::pow(fnc, 3) * n / (fc * fn * s)), 2 * fnc / (fc + fn),
                                 std::log2(fnc) * mi, (fnc - expected) / std::sqrt(expected * (1 - fc / (n - fn)))};
        for (int k = 0; k < 5; ++k) {
            EXPECT_NEAR(Real(cells, row, 10 + k), scores[k], 1e-9 * std::max(1.0, std::abs(scores[k])))
                << morph.toStdString() << " score " << k;
        }
        ++checked;
    }
    EXPECT_EQ(checked, cells.RowCount() - 2);
}

TEST_F(GridsEndToEndTest, SequenceMiningListsEachRowsSentencesAndObeysAbort) {
    Search(QStringLiteral("料理"));
    const int hits = child_->Document()->ItemCount();
    SetField(zenko::ids::collocation_page::kMinFrequency, QStringLiteral("3"));
    SetField(zenko::ids::collocation_page::kMinLength, QStringLiteral("2"));
    SetField(zenko::ids::collocation_page::kMaxGapWidth, QStringLiteral("3"));
    SetField(zenko::ids::collocation_page::kMaxGaps, QStringLiteral("1"));
    CollocationPage()
        ->findChild<QCheckBox*>(widgets::IdName(zenko::ids::collocation_page::kExactMatch))
        ->setChecked(false);
    CZenkoViewGrid* grid = TableIntoGrid(CollocationParams::SequenceMining);
    ASSERT_TRUE(grid);
    const GridCells& cells = grid->Document()->Cells();
    ASSERT_GT(cells.RowCount(), 2);
    int row = 2;
    for (int r = 2; r < cells.RowCount(); ++r) {
        EXPECT_GE(Count(cells, r, 8), 3);
        EXPECT_LE(Count(cells, r, 8), hits);
        EXPECT_GE(Count(cells, r, 9), 2);
        EXPECT_LE(Count(cells, r, 10), 1);
        if (Count(cells, r, 8) > Count(cells, row, 8)) row = r;
    }
    // A row, listed, gives as many sentences as it counts.
    CChildFrame* listed = sample::ListOccurrences(*main_, *grid, row);
    ASSERT_TRUE(listed && listed != child_);
    EXPECT_EQ(listed->Document()->ItemCount(), Count(cells, row, 8));

    // Every sentence, any pattern at all, gaps of any width: a run far too long to wait for, until Abort.
    child_->SearchBar()->ShowPage(SearchPage::Corpus);
    child_->View()->DeleteAll();
    Click(child_, zenko::ids::statistics::kSearch);
    ASSERT_TRUE(sample::WaitForItems(child_, hits));
    SetField(zenko::ids::collocation_page::kMinFrequency, QStringLiteral("1"));
    SetField(zenko::ids::collocation_page::kMinLength, QStringLiteral("1"));
    SetField(zenko::ids::collocation_page::kMaxGapWidth, QString());
    SetField(zenko::ids::collocation_page::kMaxGaps, QStringLiteral("30"));
    bool aborted = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->objectName(), QStringLiteral("105"));
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Collocation Status"));
        EXPECT_GE(dialog->width(), platform::ui::TitleBarWidth(dialog->windowTitle())) << "the title shows whole";
        auto* abort = dialog->findChild<QPushButton*>(widgets::IdName(zenko::ids::grid_progress::kAbort));
        ASSERT_TRUE(abort);
        QTest::mouseClick(abort, Qt::LeftButton);
        aborted = true;
    });
    CZenkoViewGrid* stopped = TableIntoGrid(CollocationParams::SequenceMining);
    EXPECT_TRUE(aborted);
    ASSERT_TRUE(stopped);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(Pane(child_)->SearchButton()->isEnabled());
}

}  // namespace
}  // namespace zenko
