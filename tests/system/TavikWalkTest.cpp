// The main road through the real windows, the real engine and the real database: the sample corpus is loaded by
// the converter, and Tavik starts on its definition file as a user's first start does.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>
#include <signal.h>

#include <functional>

#include "engine/model/KwicItemLess.h"
#include "kwicoption/AppSettings.h"
#include "platform/ui/QueuedAnswers.h"
#include "system/OpenedUrls.h"
#include "system/TavikCorpus.h"
#include "widgets/CKwicContext.h"
#include "widgets/CKwicContextBar.h"
#include "widgets/CPropertyGuideBar.h"
#include "widgets/CWordTip.h"
#include "widgets/Ids.h"
#include "zenko/app/CChildFrame.h"
#include "zenko/app/CMainFrame.h"
#include "zenko/app/CZenkoApp.h"
#include "zenko/conditions/CKwicSearchDlg.h"
#include "zenko/conditions/KwicSearchBar.h"
#include "zenko/ids/CommandIds.h"
#include "zenko/ids/ControlIds.h"
#include "zenko/search/CShellDlg2.h"
#include "zenko/worksheet/CZenkoDoc.h"
#include "zenko/worksheet/CZenkoView.h"
#include "zenko/worksheet/KwicHover.h"
#include "zenko/worksheet/KwicRowPainter.h"

namespace system_test {
namespace {

using Kind = platform::ui::PromptRequest::Kind;

void Type(QWidget* widget, const QString& text) {
    widget->setFocus();
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
    }
}

class TavikWalkTest : public testing::Test {
protected:
    TavikWalkTest()
        : answers_([](const platform::ui::PromptRequest& request) {
              ADD_FAILURE() << "Unexpected prompt: " << request.text.toStdString();
          }) {
        qputenv("XDG_CONFIG_HOME", home_.filePath("config").toUtf8());
        qputenv("XDG_DATA_HOME", home_.filePath("data").toUtf8());
    }

    // Starts Tavik as a first start with the definition does, with the engine encoding UTF-8.
    zenko::CChildFrame* Start(const QString& definition) {
        kwicoption::AppSettings& settings = kwicoption::GetAppSettings();
        settings.Load();
        settings.Set(kwicoption::setting::EngineEncode, QStringLiteral("UTF-8"));
        settings.Save();
        zenko::CChildFrame* child = Restart(definition.isEmpty() ? QStringList() : QStringList{definition});
        app_->MainFrame()->resize(1280, 800);
        return child;
    }

    zenko::CChildFrame* Restart(const QStringList& arguments) {
        app_ = std::make_unique<zenko::CZenkoApp>();
        EXPECT_TRUE(app_->InitInstance(arguments));
        // Shortcuts reach only the active window.
        QApplication::setActiveWindow(app_->MainFrame());
        return app_->MainFrame()->ActiveChild();
    }

    // Presses the key and waits for the end of the answer of every corpus, when the buttons come back.
    static bool Answered(zenko::CChildFrame* child, const std::function<void()>& press) {
        QSignalSpy ended(child, &zenko::CChildFrame::answerEnded);
        press();
        while (ended.wait(60000)) {
            if (child->EnginePane()->SearchEnabled()) return true;
        }
        return false;
    }

    QTemporaryDir home_;
    platform::ui::QueuedAnswers answers_;
    std::unique_ptr<zenko::CZenkoApp> app_;
};

TEST_F(TavikWalkTest, EverySentenceThenAStringThenTheContextThenTheWorksheetSavedAndOpenedAgain) {
    const TavikCorpus sample(QStringLiteral("walk"), QStringLiteral(SAMPLE_FOLDER "/corpus"),
                             home_.filePath("sample.def"));
    const QStringList sentences = SampleSentences();
    zenko::CChildFrame* child = Start(sample.Definition());
    ASSERT_TRUE(child);

    // F5 on the corpus page: every sentence, centred on its start.
    ASSERT_TRUE(Answered(child, [&] { QTest::keyClick(child->View(), Qt::Key_F5); }));
    EXPECT_EQ(child->Document()->ItemCount(), sentences.size());
    EXPECT_EQ(child->EnginePane()->CellText(0, 3), QString::number(sentences.size()));
    EXPECT_TRUE(child->EnginePane()->SearchEnabled());

    // A string and Enter on the string page: each hit's centre holds the string.
    child->SearchBar()->ShowPage(zenko::SearchPage::String);
    auto* expression = child->SearchBar()->GetPage(zenko::SearchPage::String)->findChild<QLineEdit*>();
    ASSERT_TRUE(expression);
    Type(expression, QStringLiteral("料理"));
    child->View()->DeleteAll();
    ASSERT_TRUE(Answered(child, [&] { QTest::keyClick(expression, Qt::Key_Return); }));
    const int hits = Matches(sentences, QStringLiteral("料理"));
    ASSERT_GT(hits, 1);
    ASSERT_EQ(child->Document()->ItemCount(), hits);
    for (int row = 0; row < hits; ++row) {
        const engine::KwicItem* item = child->Document()->GetItem(row);
        EXPECT_TRUE(item->centre.ToText(item->centre.Size(), false, false).contains(QStringLiteral("料理")));
        EXPECT_EQ(item->GetTargetName(), sample.Name());
    }
    EXPECT_TRUE(child->PaneText(4).startsWith(QStringLiteral("Number of Hits: %1 (").arg(hits)));

    // Activating a hit (Enter on the current row) asks the engine for its context.
    QSignalSpy activated(child->View(), &zenko::CZenkoView::itemActivated);
    child->View()->setCurrentIndex(child->View()->model()->index(0, 2));
    EXPECT_TRUE(Answered(child, [&] { QTest::keyClick(child->View(), Qt::Key_Return); }));
    EXPECT_EQ(activated.size(), 1);
    const QString context = app_->MainFrame()->ContextBar()->Text()->toPlainText();
    EXPECT_TRUE(context.contains(QStringLiteral("料理"))) << context.toStdString();

    if (const QByteArray shots = qgetenv("TAVIK_SCREENSHOTS"); !shots.isEmpty()) {
        app_->MainFrame()->grab().save(QString::fromUtf8(shots) + QStringLiteral("/walk.png"));
    }

    // Saved and opened again, the worksheet holds the same hits.
    const QString worksheet = home_.filePath("hits.kwc");
    answers_.AnswerDialog(Kind::SaveFile, {worksheet});
    app_->MainFrame()->Action(zenko::ids::kFileSave)->trigger();
    ASSERT_TRUE(QFile::exists(worksheet));
    zenko::CChildFrame* again = app_->MainFrame()->OpenWorksheet(worksheet);
    ASSERT_TRUE(again);
    ASSERT_EQ(again->Document()->ItemCount(), hits);
    EXPECT_EQ(again->Document()->GetItem(hits - 1)->position, child->Document()->GetItem(hits - 1)->position);
    EXPECT_EQ(answers_.Unused(), 0U);
}

// The list's own commands on real hits: display modes, phrase marks, sort, check, pivot, highlight, copy and
// paste, the tip and the guide, and the context by a double-click.
TEST_F(TavikWalkTest, TheListsCommandsOnRealHits) {
    const TavikCorpus sample(QStringLiteral("list"), QStringLiteral(SAMPLE_FOLDER "/corpus"),
                             home_.filePath("sample.def"));
    zenko::CChildFrame* child = Start(sample.Definition());
    ASSERT_TRUE(child);
    zenko::CZenkoView* view = child->View();
    ASSERT_TRUE(Answered(child, [&] { QTest::keyClick(view, Qt::Key_F5); }));
    const int sentences = child->Document()->ItemCount();
    ASSERT_GT(sentences, 3);
    const auto painted = [&] { return view->viewport()->grab().toImage(); };

    // Records carry their attributes: two rows a word, one row after View Attributes; phrase marks change the ink.
    EXPECT_TRUE(view->IsTwoRows());
    const int twoRows = view->rowHeight(0);
    view->Action(zenko::ids::kViewAttributes)->trigger();
    EXPECT_FALSE(view->IsTwoRows());
    EXPECT_LT(view->rowHeight(0), twoRows);
    const QImage plain = painted();
    view->Action(zenko::ids::kShowPhrases)->trigger();
    EXPECT_NE(painted(), plain);
    view->Action(zenko::ids::kShowPhrases)->trigger();
    EXPECT_EQ(painted(), plain);

    // A click on the right context's title sorts by it, a second click turns the order round.
    QHeaderView* header = view->horizontalHeader();
    const auto clickTitle = [&](int column) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, 5));
    };
    const auto rights = [&] {
        std::vector<const engine::KwicItem*> items;
        for (int row = 0; row < child->Document()->ItemCount(); ++row) items.push_back(child->Document()->GetItem(row));
        return items;
    };
    engine::KwicSortOrder order;
    order.column = engine::KwicSortOrder::Right;
    order.firstKey = kwicoption::GetAppSettings().Get(kwicoption::setting::SortKeys)[0];
    order.secondKey = kwicoption::GetAppSettings().Get(kwicoption::setting::SortKeys)[1];
    const engine::KwicItemLess less(order);
    const std::vector<const engine::KwicItem*> before = rights();
    ASSERT_FALSE(std::is_sorted(before.begin(), before.end(), less));
    clickTitle(zenko::RightColumn);
    std::vector<const engine::KwicItem*> sorted = rights();
    EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end(), less));
    clickTitle(zenko::RightColumn);
    const std::vector<const engine::KwicItem*> reversed = rights();
    EXPECT_TRUE(std::equal(sorted.rbegin(), sorted.rend(), reversed.begin()));

    // A click in the check column checks that row.
    const QRect check = view->visualRect(view->model()->index(1, zenko::CheckColumn));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, check.center());
    EXPECT_TRUE(child->Document()->GetItem(1)->check);
    EXPECT_FALSE(child->Document()->GetItem(0)->check);

    // The rest on the hits of a string, which have words on both sides.
    child->SearchBar()->ShowPage(zenko::SearchPage::String);
    auto* expression = child->SearchBar()->GetPage(zenko::SearchPage::String)->findChild<QLineEdit*>();
    Type(expression, QStringLiteral("料理"));
    view->DeleteAll();
    ASSERT_TRUE(Answered(child, [&] { QTest::keyClick(expression, Qt::Key_Return); }));
    const int hits = child->Document()->ItemCount();
    ASSERT_GT(hits, 3);

    // Shift the pivot left: the centre is the word before it; right again gives the first centre back.
    view->setFocus();
    view->selectRow(0);
    const engine::KwicItem& first = *child->Document()->GetItem(0);
    const QString centre = first.centre.ToString();
    const QString lastLeft = first.left.Words().back().GetValue(engine::Morph);
    QTest::keyClick(view, Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(view->HighlightOffset(), 1);
    EXPECT_EQ(child->Document()->GetItem(0)->centre.Words().front().GetValue(engine::Morph), lastLeft);
    QTest::keyClick(view, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(child->Document()->GetItem(0)->centre.ToString(), centre);

    // Highlight the next word: the first word of the right context is marked.
    QTest::keyClick(view, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(child->Document()->GetItem(0)->right.Words().front().Flags() & 0x20, 0x20);
    QTest::keyClick(view, Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(child->Document()->GetItem(0)->right.Words().front().Flags() & 0x20, 0);

    // Copy the first row and paste it at the end: one more row, the same words.
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(QApplication::clipboard()->text().contains(lastLeft));
    view->clearSelection();
    QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(child->Document()->ItemCount(), hits + 1);
    const engine::KwicItem& pasted = *child->Document()->GetItem(hits);
    EXPECT_EQ(pasted.right.ToString(), first.right.ToString());
    EXPECT_EQ(pasted.position, first.position);

    // Resting on a centre word shows its tip and its values in the guide.
    kwicoption::GetAppSettings().Set(kwicoption::setting::ShowWordTip, true);
    const QRect cell = view->visualRect(view->model()->index(2, zenko::RightColumn));
    const QPoint word(cell.left() + 6, cell.top() + 6);
    QMouseEvent move(QEvent::MouseMove, word, view->viewport()->mapToGlobal(word), Qt::NoButton, {}, {});
    QApplication::sendEvent(view->viewport(), &move);
    ASSERT_TRUE(view->Hover()->HoveredWord());
    const QString morph = view->Hover()->HoveredWord()->GetValue(engine::Morph);
    EXPECT_EQ(morph, child->Document()->GetItem(2)->right.Words().front().GetValue(engine::Morph));
    EXPECT_TRUE(QTest::qWaitFor([&] { return view->Tip()->IsShown(); }, 5000));
    QTableWidget* guide = app_->MainFrame()->GuideBar()->List();
    EXPECT_FALSE(guide->findItems(morph, Qt::MatchExactly).isEmpty());

    // A double-click on a row asks for its context. The window system sends a press and a release before the
    // double-click, which QTest's double-click alone does not, and the list activates only the row pressed first.
    const QRect centreCell = view->visualRect(view->model()->index(3, zenko::CentreColumn));
    QSignalSpy activated(view, &zenko::CZenkoView::itemActivated);
    EXPECT_TRUE(Answered(child, [&] {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centreCell.center());
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, centreCell.center());
    }));
    ASSERT_EQ(activated.size(), 1);
    const QString context = app_->MainFrame()->ContextBar()->Text()->toPlainText();
    const engine::KwicItem& fourth = *child->Document()->GetItem(3);
    EXPECT_TRUE(context.contains(fourth.right.ToText(fourth.right.Size(), false, false).left(4)))
        << context.toStdString();
    answers_.AnswerMessage(QMessageBox::No);  // the changes are not saved
}

// Paging with the filters, two corpora at once, the layout at the next start, and the help.
TEST_F(TavikWalkTest, PagesTwoCorporaTheNextStartAndTheHelp) {
    const TavikCorpus one(QStringLiteral("one"), QStringLiteral(SAMPLE_FOLDER "/corpus"), home_.filePath("one.def"));
    const TavikCorpus two(QStringLiteral("two"), QStringLiteral(SAMPLE_FOLDER "/corpus"), home_.filePath("two.def"));
    const QStringList sentences = SampleSentences();
    zenko::CChildFrame* child = Start(one.Definition());
    ASSERT_TRUE(child);
    zenko::CKwicSearchBar* bar = child->SearchBar();

    // Two records at a time from the start, and Auto Increment moves the next page on.
    QWidget* filter = bar->GetPage(zenko::SearchPage::Filter);
    bar->ShowPage(zenko::SearchPage::Filter);
    QTest::mouseClick(filter->findChild<QRadioButton*>(widgets::IdName(zenko::ids::filter_page::kFromBeginning)),
                      Qt::LeftButton);
    auto* maximum = filter->findChild<QLineEdit*>(widgets::IdName(zenko::ids::filter_page::kMaximum));
    maximum->clear();
    Type(maximum, QStringLiteral("2"));
    filter->findChild<QCheckBox*>(widgets::IdName(zenko::ids::filter_page::kAutoIncrement))->setChecked(true);
    bar->ShowPage(zenko::SearchPage::Corpus);
    std::vector<long long> records;
    for (int page = 0; page < 2; ++page) {
        child->View()->DeleteAll();
        ASSERT_TRUE(Answered(child, [&] { QTest::keyClick(child->View(), Qt::Key_F5); }));
        ASSERT_EQ(child->Document()->ItemCount(), 2);
        for (int row = 0; row < 2; ++row) records.push_back(child->Document()->GetItem(row)->recordNumber);
    }
    EXPECT_EQ(records, (std::vector<long long>{0, 1, 2, 3}));
    filter->findChild<QCheckBox*>(widgets::IdName(zenko::ids::filter_page::kAutoIncrement))->setChecked(false);
    maximum->clear();
    Type(maximum, QStringLiteral("0"));
    filter->findChild<QLineEdit*>(widgets::IdName(zenko::ids::filter_page::kFrom))->clear();

    // The second corpus added on the corpus page: a string search answers from both, each hit naming its own.
    answers_.AnswerDialog(Kind::OpenFiles, {two.Definition()});
    QTest::mouseClick(bar->GetPage(zenko::SearchPage::Corpus)
                          ->findChild<QPushButton*>(widgets::IdName(zenko::ids::corpus_page::kAdd)),
                      Qt::LeftButton);
    auto* list = bar->GetPage(zenko::SearchPage::Corpus)
                     ->findChild<QListWidget*>(widgets::IdName(zenko::ids::corpus_page::kList));
    ASSERT_EQ(list->count(), 2);
    bar->SelectCorpus(0);
    bar->ShowPage(zenko::SearchPage::String);
    auto* expression = bar->GetPage(zenko::SearchPage::String)->findChild<QLineEdit*>();
    Type(expression, QStringLiteral("料理"));
    child->View()->DeleteAll();
    ASSERT_TRUE(Answered(child, [&] { QTest::keyClick(expression, Qt::Key_Return); }));
    const int hits = Matches(sentences, QStringLiteral("料理"));
    ASSERT_EQ(child->Document()->ItemCount(), 2 * hits);
    QMap<QString, int> byCorpus;
    for (int row = 0; row < 2 * hits; ++row) ++byCorpus[child->Document()->GetItem(row)->GetTargetName()];
    EXPECT_EQ(byCorpus.value(one.Name()), hits);
    EXPECT_EQ(byCorpus.value(two.Name()), hits);
    EXPECT_EQ(child->EnginePane()->CellText(1, 0), two.Name());
    // The search named each corpus in its own lines, and left the user's choice on the corpus page alone.
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(bar->GetCurrentCorpus()->corpusName, one.Name());

    // The help commands open the README.
    {
        const OpenedUrls opened;
        app_->MainFrame()->Action(zenko::ids::kHelpTopics)->trigger();
        ASSERT_EQ(opened.Urls().size(), 1);
        EXPECT_TRUE(opened.Urls().front().toLocalFile().endsWith("/README.md"));
        EXPECT_TRUE(QFile::exists(opened.Urls().front().toLocalFile()));
    }

    // The layout as it was: the guide hidden, a column narrowed, both corpora listed, the string kept.
    app_->MainFrame()->GuideBar()->hide();
    child->View()->setColumnWidth(zenko::LeftColumn, 123);
    const QRect frame = app_->MainFrame()->geometry();
    answers_.AnswerMessage(QMessageBox::No);  // the hits are not saved
    ASSERT_TRUE(app_->MainFrame()->close());
    app_->ExitInstance();
    app_.reset();
    zenko::CChildFrame* next = Restart({});
    ASSERT_TRUE(next);
    EXPECT_EQ(app_->MainFrame()->geometry().size(), frame.size());
    EXPECT_FALSE(app_->MainFrame()->GuideBar()->isVisible());
    EXPECT_TRUE(app_->MainFrame()->ContextBar()->isVisible());
    EXPECT_EQ(next->View()->columnWidth(zenko::LeftColumn), 123);
    auto* listAgain = next->SearchBar()
                          ->GetPage(zenko::SearchPage::Corpus)
                          ->findChild<QListWidget*>(widgets::IdName(zenko::ids::corpus_page::kList));
    EXPECT_EQ(listAgain->count(), 2);
    EXPECT_EQ(answers_.Unused(), 0U);
}

// Abort, the engine's death and closing the window, each in the middle of a long answer.
TEST_F(TavikWalkTest, AnAnswerCutShortLeavesAWorkingProgramAndNoEngine) {
    WriteLargeCorpus(home_.filePath("large"), 60000);
    const TavikCorpus large(QStringLiteral("large"), home_.filePath("large"), home_.filePath("large.def"));
    zenko::CChildFrame* child = Start(large.Definition());
    ASSERT_TRUE(child);
    const auto firstRows = [&] {
        QSignalSpy applied(child, &zenko::CChildFrame::repliesApplied);
        QTest::keyClick(child->View(), Qt::Key_F5);
        while (child->Document()->ItemCount() == 0 && applied.wait(30000)) {
        }
        return child->Document()->ItemCount() > 0 && child->Document()->ItemCount() < 60000;
    };

    ASSERT_TRUE(firstRows());
    QTest::mouseClick(child->EnginePane()->AbortButton(), Qt::LeftButton);
    EXPECT_TRUE(child->EnginePane()->SearchEnabled());
    EXPECT_TRUE(RunningEngines().empty());

    // The next search starts a new engine and gets the whole answer.
    child->View()->DeleteAll();
    ASSERT_TRUE(Answered(child, [&] { QTest::keyClick(child->View(), Qt::Key_F5); }));
    EXPECT_EQ(child->Document()->ItemCount(), 60000);
    ASSERT_EQ(RunningEngines().size(), 1U);

    // The engine dies: the user is told, and the buttons come back.
    child->View()->DeleteAll();
    ASSERT_TRUE(firstRows());
    answers_.AnswerMessage(QMessageBox::Ok);
    const std::size_t asked = answers_.Asked().size();
    ASSERT_EQ(RunningEngines().size(), 1U);
    ::kill(RunningEngines().front(), SIGKILL);
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers_.Asked().size() > asked; }, 30000));
    EXPECT_EQ(answers_.Asked().back().text, "The engine has stopped before it answered.");
    EXPECT_TRUE(child->EnginePane()->SearchEnabled());

    // Closing the window mid-answer stops its engine.
    child->View()->DeleteAll();
    ASSERT_TRUE(firstRows());
    answers_.AnswerMessage(QMessageBox::No);  // the changes are not saved
    app_->MainFrame()->MdiArea()->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(app_->MainFrame()->Children().isEmpty());
    EXPECT_TRUE(RunningEngines().empty());
    EXPECT_EQ(answers_.Unused(), 0U);
}

// F5 in a full list: the new search's rows take the place of every old one, numbered afresh, and the figures are
// the new search's.
TEST_F(TavikWalkTest, ASearchInAFullListReplacesEveryOldRow) {
    WriteLargeCorpus(home_.filePath("full"), 60000);
    const TavikCorpus full(QStringLiteral("full"), home_.filePath("full"), home_.filePath("full.def"));
    zenko::CChildFrame* child = Start(full.Definition());
    ASSERT_TRUE(child);
    ASSERT_TRUE(Answered(child, [&] { QTest::keyClick(child->View(), Qt::Key_F5); }));
    ASSERT_EQ(child->Document()->ItemCount(), 60000);
    child->Document()->SetModified(false);

    QWidget* filter = child->SearchBar()->GetPage(zenko::SearchPage::Filter);
    auto* maximum = filter->findChild<QLineEdit*>(widgets::IdName(zenko::ids::filter_page::kMaximum));
    maximum->clear();
    Type(maximum, QStringLiteral("7"));
    child->View()->scrollToBottom();
    ASSERT_TRUE(Answered(child, [&] { QTest::keyClick(child->View(), Qt::Key_F5); }));
    ASSERT_EQ(child->Document()->ItemCount(), 7);
    EXPECT_EQ(child->View()->model()->rowCount(), 7);
    for (int row = 0; row < 7; ++row) {
        EXPECT_EQ(child->Document()->GetItem(row)->index, row);
        EXPECT_EQ(child->Document()->GetItem(row)->recordNumber, row);
    }
    EXPECT_EQ(child->EnginePane()->CellText(0, 3), QStringLiteral("60000"));  // Nhit
    EXPECT_EQ(child->EnginePane()->CellText(0, 5), QStringLiteral("7"));      // Nret
    EXPECT_TRUE(child->Document()->IsModified());
    child->View()->viewport()->repaint();
    EXPECT_EQ(answers_.Unused(), 0U);
}

// Open Corpus reads the corpus through the engine, and asks before it reads an open one again.
TEST_F(TavikWalkTest, OpenCorpusAsksBeforeItRereadsAnOpenCorpus) {
    const TavikCorpus sample(QStringLiteral("walk"), QStringLiteral(SAMPLE_FOLDER "/corpus"),
                             home_.filePath("sample.def"));
    zenko::CChildFrame* child = Start(sample.Definition());
    ASSERT_TRUE(child);
    QAction* open = child->findChild<QAction*>(widgets::IdName(zenko::ids::kOpenCorpus));
    ASSERT_TRUE(open);
    ASSERT_TRUE(Answered(child, [&] { open->trigger(); }));
    EXPECT_EQ(child->PaneText(2), sample.Name());

    answers_.AnswerMessage(QMessageBox::No);
    open->trigger();
    EXPECT_TRUE(child->EnginePane()->SearchEnabled());
    ASSERT_EQ(answers_.Asked().size(), 1U);
    EXPECT_EQ(answers_.Asked().front().text, QStringLiteral("Corpus is already open.\nReread from source?"));

    answers_.AnswerMessage(QMessageBox::Yes);
    ASSERT_TRUE(Answered(child, [&] { open->trigger(); }));
    EXPECT_EQ(answers_.Asked().size(), 2U);

    // After Abort the engine is gone, and so is the open corpus: no question.
    QTest::mouseClick(child->EnginePane()->AbortButton(), Qt::LeftButton);
    ASSERT_TRUE(Answered(child, [&] { open->trigger(); }));
    EXPECT_EQ(answers_.Asked().size(), 2U);
    EXPECT_EQ(answers_.Unused(), 0U);
}

}  // namespace
}  // namespace system_test

namespace system_test {
namespace {

// Retrieving the attributes again replaces each item once, and an engine that cannot be reached leaves them.
TEST_F(TavikWalkTest, ItemsReadAgainReplaceTheOldOnesOnlyWhenTheEngineAnswers) {
    const TavikCorpus sample(QStringLiteral("reread"), QStringLiteral(SAMPLE_FOLDER "/corpus"),
                             home_.filePath("sample.def"));
    zenko::CChildFrame* child = Start(sample.Definition());
    ASSERT_TRUE(child);
    child->SearchBar()->ShowPage(zenko::SearchPage::String);
    auto* expression = child->SearchBar()->GetPage(zenko::SearchPage::String)->findChild<QLineEdit*>();
    ASSERT_TRUE(expression);
    Type(expression, QStringLiteral("料理"));
    ASSERT_TRUE(Answered(child, [&] { QTest::keyClick(expression, Qt::Key_Return); }));
    const auto positions = [&] {
        std::vector<int> all;
        for (int row = 0; row < child->Document()->ItemCount(); ++row)
            all.push_back(child->Document()->GetItem(row)->position);
        return all;
    };
    const std::vector<int> before = positions();
    ASSERT_GT(before.size(), 1U);

    ASSERT_TRUE(Answered(child, [&] { child->Document()->RetrieveAttributes(*child->SearchBar()); }));
    EXPECT_EQ(positions(), before);

    // A corpus that the engine cannot open: it refuses, and the items stay.
    engine::Corpus* corpus = child->SearchBar()->GetCurrentCorpus();
    ASSERT_TRUE(corpus);
    corpus->password = QStringLiteral("not the password");
    for (std::size_t i = 0; i <= before.size(); ++i) answers_.AnswerMessage(QMessageBox::Ok);
    ASSERT_TRUE(Answered(child, [&] { child->Document()->RetrieveAttributes(*child->SearchBar()); }));
    EXPECT_GE(answers_.Asked().size(), 1U);
    EXPECT_EQ(positions(), before);
}

}  // namespace
}  // namespace system_test
