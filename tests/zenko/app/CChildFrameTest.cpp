#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include "engine/model/Corpus.h"
#include "engine/model/KwicItem.h"
#include "kwicoption/AppSettings.h"
#include "kwicoption/ScopedSetting.h"
#include "platform/ui/QueuedAnswers.h"
#include "widgets/Ids.h"
#include "zenko/app/CChildFrame.h"
#include "zenko/app/CMainFrame.h"
#include "zenko/conditions/CKwicSearchDlgGraph.h"
#include "zenko/conditions/CKwicSearchGraphPane.h"
#include "zenko/conditions/KwicSearchBar.h"
#include "zenko/conditions/PositionRangeEdit.h"
#include "zenko/dialogs/CZenkoPropertyColorDlg.h"
#include "zenko/grid/CChildFrameGrid.h"
#include "zenko/grid/CZenkoDocGrid.h"
#include "zenko/ids/CommandIds.h"
#include "zenko/ids/ControlIds.h"
#include "zenko/search/CShellDlg2.h"
#include "zenko/worksheet/CZenkoDoc.h"
#include "zenko/worksheet/CZenkoView.h"

namespace zenko {
namespace {

QMenu* MainMenu(const CMainFrame& frame, const QString& title) {
    for (QAction* action : frame.menuBar()->actions()) {
        if (action->text() == title) return action->menu();
    }
    return nullptr;
}

QStringList Texts(const QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions()) texts << action->text();
    return texts;
}

class ChildFrameTest : public testing::Test {
protected:
    ChildFrameTest() {
        qputenv("XDG_CONFIG_HOME", folder_.path().toUtf8());
        qputenv("XDG_DATA_HOME", folder_.path().toUtf8());
        main_.resize(1280, 800);
        main_.show();
        child_ = main_.NewWorksheet();
    }

    // The definition file of a corpus "k" in the test's folder.
    QString Definition() const {
        QString path = folder_.filePath("k.def");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("corpusname=k\n");
        return path;
    }

    QTemporaryDir folder_;
    CMainFrame main_;
    CChildFrame* child_ = nullptr;
};

TEST_F(ChildFrameTest, ANewWorksheetShowsTheListAndItsCommandsReachTheMainMenus) {
    ASSERT_TRUE(child_);
    EXPECT_EQ(main_.ActiveChild(), child_);
    EXPECT_EQ(child_->PaneText(3), "Number of words: ------: -------        ");
    EXPECT_EQ(child_->Action(zenko::ids::kBeginSearch)->shortcut(), QKeySequence(Qt::Key_F5));
    // Every tool button has a picture and a tip.
    for (QAction* action : main_.findChild<QToolBar*>()->actions()) {
        if (action->isSeparator()) continue;
        EXPECT_FALSE(action->icon().isNull()) << action->objectName().toStdString();
        EXPECT_FALSE(action->toolTip().isEmpty()) << action->objectName().toStdString();
    }
    if (const QByteArray shots = qgetenv("TAVIK_SCREENSHOTS"); !shots.isEmpty()) {
        QCoreApplication::processEvents();  // lay out what is pending before the picture
        main_.grab().save(QString::fromUtf8(shots) + QStringLiteral("/worksheet.png"));
    }
}

TEST_F(ChildFrameTest, ShowBibInfoShowsTheSelectedHitsTextInAFieldThatGrowsWithTheBox) {
    std::vector<std::unique_ptr<engine::KwicItem>> items;
    items.push_back(std::make_unique<engine::KwicItem>());
    items.back()->bib = QStringLiteral("<b>源氏物語</b> 巻一");
    child_->View()->AddItems(std::move(items));
    child_->View()->selectRow(0);
    QString caption, shown;
    bool caretAtEnd = false, grows = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        caption = dialog->windowTitle();
        auto* text = dialog->findChild<QTextEdit*>(widgets::IdName(zenko::ids::bib_info::kText));
        ASSERT_NE(text, nullptr);
        shown = text->toPlainText();
        caretAtEnd = text->textCursor().atEnd();
        dialog->resize(dialog->width() + 100, dialog->height() + 80);
        QApplication::processEvents();
        grows = text->geometry() == dialog->rect();
        dialog->accept();
    });
    child_->View()->Action(zenko::ids::kShowBibInfo)->trigger();
    EXPECT_EQ(caption, "Bib Info");
    EXPECT_EQ(shown, QStringLiteral("<b>源氏物語</b> 巻一"));
    EXPECT_TRUE(caretAtEnd);
    EXPECT_TRUE(grows);
}

TEST_F(ChildFrameTest, ShiftingThePivotShiftsTheTagSearchsWordColumns) {
    auto* page = dynamic_cast<CKwicSearchDlgGraph*>(child_->SearchBar()->GetPage(SearchPage::Tag));
    ASSERT_NE(page, nullptr);
    page->Pane()->OnAddRight();
    page->Pane()->Range(1)->SetRange(1, 3);
    std::vector<std::unique_ptr<engine::KwicItem>> items;
    items.push_back(std::make_unique<engine::KwicItem>());
    child_->View()->AddItems(std::move(items));
    const std::pair<int, std::pair<int, int>> steps[] = {{zenko::ids::kShiftPivotLeft, {2, 4}},
                                                         {zenko::ids::kShiftPivotRight, {1, 3}},
                                                         {zenko::ids::kShiftPivotRight, {0, 2}}};
    for (const auto& [command, range] : steps) {
        child_->View()->Action(command)->trigger();
        EXPECT_EQ(std::make_pair(page->Pane()->Range(1)->GetFrom(), page->Pane()->Range(1)->GetTo()), range) << command;
    }
    EXPECT_EQ(page->Pane()->Range(0)->GetFrom(), -1);
}

TEST_F(ChildFrameTest, ClosingAChangedGridAsksByTheNameThatItsWindowShows) {
    platform::ui::QueuedAnswers answers(
        [](const platform::ui::PromptRequest& request) { ADD_FAILURE() << request.text.toStdString(); });
    CChildFrameGrid* grid = main_.NewGridDocument();
    grid->Document()->SetModified(true);
    ASSERT_EQ(grid->parentWidget()->windowTitle(), "TavikGrid1*");
    answers.AnswerMessage(QMessageBox::Cancel);
    EXPECT_FALSE(grid->parentWidget()->close());
    ASSERT_EQ(answers.Asked().size(), 1u);
    EXPECT_EQ(answers.Asked()[0].text, "Save changes to TavikGrid1?");
    grid->Document()->SetModified(false);
}

TEST_F(ChildFrameTest, SearchWithoutACorpusSaysSoAndGivesTheButtonsBack) {
    platform::ui::QueuedAnswers answers([](const platform::ui::PromptRequest& request) {
        ADD_FAILURE() << "Unexpected prompt: " << request.text.toStdString();
    });
    answers.AnswerMessage(QMessageBox::Ok);
    child_->SearchBar()->ClearCorpora();
    child_->SearchBar()->ShowPage(SearchPage::String);
    child_->OnBeginSearch();
    ASSERT_EQ(answers.Asked().size(), 1u);
    EXPECT_EQ(answers.Asked()[0].text, "No corpus selected.  Please specify corpus first.");
    EXPECT_TRUE(child_->EnginePane()->SearchEnabled());
    EXPECT_FALSE(child_->EnginePane()->WordCountEnabled());
}

TEST_F(ChildFrameTest, ClosingAChangedWorksheetAsksByItsNameWithoutTheChangeMark) {
    platform::ui::QueuedAnswers answers([](const platform::ui::PromptRequest& request) {
        ADD_FAILURE() << "Unexpected prompt: " << request.text.toStdString();
    });
    answers.AnswerMessage(QMessageBox::Cancel);
    child_->Document()->SetModified(true);
    ASSERT_EQ(child_->parentWidget()->windowTitle(), "Tavik*");
    child_->parentWidget()->close();
    ASSERT_EQ(answers.Asked().size(), 1u);
    EXPECT_EQ(answers.Asked()[0].text, "Save changes to Tavik?");
    EXPECT_TRUE(child_->isVisible()) << "Cancel keeps the worksheet";
}

TEST_F(ChildFrameTest, AttributeColorSettingsChangeTheCurrentCorpusInEveryWorksheetThatListsIt) {
    platform::ui::QueuedAnswers answers([](const platform::ui::PromptRequest& request) {
        ADD_FAILURE() << "Unexpected prompt: " << request.text.toStdString();
    });
    answers.AnswerMessage(QMessageBox::Ok);
    child_->SearchBar()->ClearCorpora();
    child_->Action(zenko::ids::kAttributeColourSettings)->trigger();
    ASSERT_EQ(answers.Asked().size(), 1u);
    EXPECT_EQ(answers.Asked()[0].text, "No corpus selected.  Please specify corpus first.");

    engine::Corpus corpus;
    ASSERT_TRUE(corpus.ReadDefinition(Definition()));
    CChildFrame* other = main_.NewWorksheet();
    for (CChildFrame* frame : {child_, other}) {
        frame->SearchBar()->ClearCorpora();
        frame->SearchBar()->AddCorpus(corpus);
        frame->SearchBar()->SelectCorpusByName(QStringLiteral("k"));
    }
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<CZenkoPropertyColorDlg*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        QTest::mouseClick(dialog->findChild<QCheckBox*>(widgets::IdName(zenko::ids::colour_rule::kEnableFirst + 2)),
                          Qt::LeftButton, {}, QPoint(6, 8));
        QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    child_->Action(zenko::ids::kAttributeColourSettings)->trigger();
    for (CChildFrame* frame : {child_, other})
        EXPECT_TRUE(frame->SearchBar()->GetCurrentCorpus()->colorRules[2].Enabled());
    ASSERT_TRUE(corpus.LoadColorRules());
    EXPECT_TRUE(corpus.colorRules[2].Enabled());
    EXPECT_EQ(answers.Asked().size(), 1u);
    // The frames store their corpus lists when they close, and the next test's frames would look for this one.
    for (CChildFrame* frame : {child_, other}) frame->SearchBar()->ClearCorpora();
}

// The compound word modes are the user's: a toggle in one worksheet checks the command in every open one.
TEST_F(ChildFrameTest, ACompoundModeToggledInOneWorksheetIsCheckedInEveryOne) {
    const kwicoption::ScopedSetting mode(kwicoption::setting::CompoundWordQueryMode, false);
    CChildFrame* other = main_.NewWorksheet();
    child_->ToggleCompoundMode(false);
    for (CChildFrame* frame : {child_, other}) EXPECT_TRUE(frame->Action(zenko::ids::kCompoundQueryMode)->isChecked());
    other->ToggleCompoundMode(false);
    for (CChildFrame* frame : {child_, other}) EXPECT_FALSE(frame->Action(zenko::ids::kCompoundQueryMode)->isChecked());
    EXPECT_FALSE(other->Action(zenko::ids::kCompoundDisplayMode)->isChecked());
}

TEST_F(ChildFrameTest, ButtonsFollowTheActivePage) {
    child_->SearchBar()->ShowPage(SearchPage::Filter);
    child_->UpdateButtons();
    EXPECT_FALSE(child_->EnginePane()->SearchEnabled());
    EXPECT_FALSE(child_->EnginePane()->WordCountEnabled());
    child_->SearchBar()->ShowPage(SearchPage::Corpus);
    child_->UpdateButtons();
    EXPECT_TRUE(child_->EnginePane()->SearchEnabled());
    EXPECT_EQ(child_->EnginePane()->SearchButton()->text(), "Search");
}

TEST_F(ChildFrameTest, HitCountsAreSharesOfTheWordTotals) {
    child_->ShowWordTotals(1000, 900);
    child_->ShowHitCount(25, false);
    EXPECT_EQ(child_->PaneText(4), "Number of Hits: 25 (2.500%)");
    child_->ShowHitCount(0, false);
    EXPECT_EQ(child_->PaneText(4), "Number of Hits: 0 (--%)");
    child_->ShowWordTotals(0, 0);
    child_->ShowHitCount(3, true);
    EXPECT_EQ(child_->PaneText(4), "Number of Hits: 3 (--%)");
}

// The engine's answer to a word count may announce hits; while a grid takes the rows, they are a share of the
// distinct words. An engine that says so stands in for the real one, which sends only rows.
TEST_F(ChildFrameTest, HitsAnnouncedWhileAGridCountsAreSharesOfTheDistinctWords) {
    QFile engine(folder_.filePath("engine"));
    ASSERT_TRUE(engine.open(QIODevice::WriteOnly));
    engine.write(
        "#!/bin/sh\nwhile read -r line; do case \"$line\" in L*) printf 'P (1000 400)\\nN (10 10)\\nE \\n';; "
        "esac; done\n");
    engine.close();
    engine.setPermissions(engine.permissions() | QFileDevice::ExeOwner);
    engine::Corpus corpus;
    ASSERT_TRUE(corpus.ReadDefinition(Definition()));

    const kwicoption::ScopedSetting engineCommand(kwicoption::setting::EngineCmd, engine.fileName());
    const kwicoption::ScopedSetting noGridPrompt(kwicoption::setting::SaveGridOnClose, false);
    CChildFrame* child = main_.NewWorksheet();
    child->SearchBar()->ClearCorpora();
    child->SearchBar()->AddCorpus(corpus);
    child->SearchBar()->ShowPage(SearchPage::Tag);
    auto* wordCount = child->EnginePane()->findChild<QPushButton*>(widgets::IdName(zenko::ids::statistics::kWordCount));
    ASSERT_TRUE(wordCount && wordCount->isEnabled());
    QTest::mouseClick(wordCount, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return child->PaneText(4).startsWith("Number of Hits: 10 "); }));
    EXPECT_EQ(child->PaneText(3).toStdString(), "Number of words: 1000: 400");
    EXPECT_EQ(child->PaneText(4).toStdString(), "Number of Hits: 10 (2.500%)");
    child->SearchBar()->ClearCorpora();
}

// What the list's delegate would draw in the cell: the text, or the text cut short with an ellipsis.
QString ShownText(const QTableWidget& table, int row, int column) {
    const int margin = table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table) + 1;
    const QString text = table.item(row, column)->text();
    return table.fontMetrics().elidedText(text, Qt::ElideRight, table.columnWidth(column) - 2 * margin);
}

TEST_F(ChildFrameTest, TheQueryPaneShowsTheFiguresOfALargeCorpusWholeAndKeepsStoredWidths) {
    CShellDlg2* pane = child_->EnginePane();
    auto* table = pane->findChild<QTableWidget*>(widgets::IdName(zenko::ids::statistics::kTable));
    ASSERT_TRUE(table);
    pane->ResetCorpusList({QStringLiteral("bccwj")});
    pane->SetCorpusSize(25483921, 1648207);
    pane->SetHitCount(18254);
    pane->AddRetrieved(18254);
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column) {
            EXPECT_EQ(ShownText(*table, row, column), table->item(row, column)->text()) << row << ", " << column;
        }
    }
    const QString fitted = pane->GetColumnWidths();
    pane->SetColumnWidths(QStringLiteral("80,50"));
    EXPECT_EQ(table->columnWidth(0), 80);
    EXPECT_EQ(table->columnWidth(1), 50);
    // Widths stored as they came are the defaults, fitted to this font.
    pane->SetColumnWidths(QStringLiteral("100,60,40,40,60,50,50"));
    EXPECT_EQ(pane->GetColumnWidths(), fitted);
}

TEST_F(ChildFrameTest, TheWindowMenuListsTheOpenWindowsAndBringsTheChosenOneToTheFront) {
    CChildFrame* second = main_.NewWorksheet();
    main_.NewGridDocument();
    QMenu* menu = MainMenu(main_, QStringLiteral("&Window"));
    ASSERT_TRUE(menu);
    emit menu->aboutToShow();
    EXPECT_EQ(Texts(*menu), (QStringList{"&Cascade", "&Tile", "", "&1 Tavik", "&2 Tavik", "&3 TavikGrid1"}));
    EXPECT_TRUE(menu->actions().last()->isChecked());
    EXPECT_FALSE(menu->actions()[3]->isChecked());
    menu->actions()[4]->trigger();
    EXPECT_EQ(main_.ActiveChild(), second);
    emit menu->aboutToShow();
    EXPECT_TRUE(menu->actions()[4]->isChecked());

    // Tiled, every window stands inside the area, and the main window keeps its size, however wide a worksheet's
    // bars make it.
    const QSize screen = main_.size();
    menu->actions()[1]->trigger();
    EXPECT_EQ(main_.size(), screen);
    const QRect area = main_.MdiArea()->viewport()->rect();
    for (const QMdiSubWindow* window : main_.MdiArea()->subWindowList()) {
        EXPECT_TRUE(area.contains(window->geometry())) << window->windowTitle().toStdString();
        EXPECT_FALSE(window->isMaximized());
    }
}

TEST_F(ChildFrameTest, AGridInFrontTakesTheWorksheetsCommandsOutOfTheMenus) {
    QMenu* search = MainMenu(main_, QStringLiteral("&Search"));
    ASSERT_TRUE(search);
    EXPECT_TRUE(search->actions().contains(child_->Action(zenko::ids::kBeginSearch)));

    CChildFrameGrid* grid = main_.NewGridDocument();
    EXPECT_TRUE(search->actions().isEmpty());
    EXPECT_FALSE(search->isEnabled());
    EXPECT_TRUE(main_.Action(zenko::ids::kFileSave)->isEnabled()) << "Save stores the grid";

    grid->parentWidget()->close();
    EXPECT_EQ(main_.ActiveChild(), child_);
    EXPECT_TRUE(search->actions().contains(child_->Action(zenko::ids::kBeginSearch)));
    EXPECT_TRUE(main_.Action(zenko::ids::kFileSave)->isEnabled());
}

}  // namespace
}  // namespace zenko
