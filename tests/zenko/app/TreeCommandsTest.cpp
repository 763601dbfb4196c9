// The main window's tree commands on a worksheet with the real control library, and the start of the tree editor.
#include <QAction>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include "engine/model/Corpus.h"
#include "engine/model/KwicItem.h"
#include "engine/model/KwicTarget.h"
#include "platform/ProgramPaths.h"
#include "platform/ui/QueuedAnswers.h"
#include "support/Recorder.h"
#include "widgets/Ids.h"
#include "zenko/app/BorvoLaunch.h"
#include "zenko/app/CChildFrame.h"
#include "zenko/app/CMainFrame.h"
#include "zenko/ids/CommandIds.h"
#include "zenko/tree/CZenkoBorvoView.h"

namespace zenko {
namespace {

// Gives each test a shown main window with one new worksheet in front. child_ is a plain pointer
// to a worksheet that lives in the window, so it must not be used once that worksheet has been
// closed.
class TreeCommandsTest : public testing::Test {
protected:
    TreeCommandsTest() {
        qputenv("XDG_CONFIG_HOME", folder_.path().toUtf8());
        qputenv("XDG_DATA_HOME", folder_.path().toUtf8());
        main_.resize(1280, 800);
        main_.show();
        child_ = main_.NewWorksheet();
    }

    // Null when the window has no such bar, so the first test asserts it before use.
    QToolBar* Bar() const { return main_.findChild<QToolBar*>(widgets::IdName(zenko::ids::kTreeToolBar)); }
    QStringList Ids(const QList<QAction*>& actions) const {
        QStringList ids;
        for (QAction* action : actions) ids << (action->isSeparator() ? QStringLiteral("|") : action->objectName());
        return ids;
    }

    QTemporaryDir folder_;
    CMainFrame main_;
    CChildFrame* child_ = nullptr;
    platform::ui::QueuedAnswers prompts_{
        [](const platform::ui::PromptRequest& asked) { ADD_FAILURE() << asked.text.toStdString(); }};
};

TEST_F(TreeCommandsTest, TheBarAndTheMenuCarryTheWorksheetsTreeCommandsWithPicturesTipsAndCheckMarks) {
    ASSERT_TRUE(child_ && Bar());
    // The mode checks below call straight into the control, so without one the test has to stop
    // here.
    ASSERT_TRUE(child_->TreeView()->Control()) << "no control library beside the tests";
    EXPECT_EQ(
        Ids(Bar()->actions()),
        QStringList({widgets::IdName(zenko::ids::kTreeUndo), widgets::IdName(zenko::ids::kTreeRedo), "|",
                     widgets::IdName(zenko::ids::kDiagonalMode), widgets::IdName(zenko::ids::kHorizontalMode), "|",
                     widgets::IdName(zenko::ids::kTreeZoomIn), widgets::IdName(zenko::ids::kTreeZoomOut),
                     widgets::IdName(zenko::ids::kTreeDefaultSize), "|", widgets::IdName(zenko::ids::kPreviousSentence),
                     widgets::IdName(zenko::ids::kNextSentence), "|", widgets::IdName(zenko::ids::kSaveTree), "|",
                     widgets::IdName(zenko::ids::kSnapToClipboard)}));
    for (QAction* action : Bar()->actions()) {
        if (action->isSeparator()) continue;
        EXPECT_FALSE(action->icon().isNull()) << action->objectName().toStdString();
        EXPECT_FALSE(action->toolTip().isEmpty()) << action->objectName().toStdString();
    }
    // The menu is found by its title, including the & of its shortcut key. If the title changes,
    // tree stays null and the assert below stops the test.
    QMenu* tree = nullptr;
    for (QAction* menu : main_.menuBar()->actions()) {
        if (menu->text() == QStringLiteral("T&ree")) tree = menu->menu();
    }
    ASSERT_TRUE(tree);
    EXPECT_TRUE(Ids(tree->actions()).contains(widgets::IdName(zenko::ids::kTreeAutofit)));

    // The mode's check mark follows the control, also when another window changed the shared mode.
    QAction* diagonal = child_->TreeView()->Action(zenko::ids::kDiagonalMode);
    QAction* horizontal = child_->TreeView()->Action(zenko::ids::kHorizontalMode);
    diagonal->trigger();
    // Mode 1 is the diagonal display and 0 the horizontal one, as the check marks here and below
    // show.
    EXPECT_EQ(child_->TreeView()->Control()->DisplayMode(), 1);
    EXPECT_TRUE(diagonal->isChecked());
    EXPECT_FALSE(horizontal->isChecked());
    // Changes the mode behind the actions' back. The marks are brought up to date when the menu is
    // about to open, so that signal is emitted by hand instead of popping up a menu.
    child_->TreeView()->Control()->SetDisplayMode(0);
    emit tree->aboutToShow();
    EXPECT_FALSE(diagonal->isChecked());
    EXPECT_TRUE(horizontal->isChecked());
    EXPECT_FALSE(child_->TreeView()->Action(zenko::ids::kTreeUndo)->isEnabled()) << "nothing to undo";

    // View > Dependency Toolbar hides the bar; without a worksheet the menu is disabled.
    Bar()->toggleViewAction()->trigger();
    EXPECT_FALSE(Bar()->isVisible());
    // No answer is queued, because closing this untouched worksheet must not ask anything.
    child_->parentWidget()->close();
    // The menu can be expected to be disabled only after the worksheet has left the window's list.
    ASSERT_TRUE(QTest::qWaitFor([&] { return main_.Children().isEmpty(); }));
    EXPECT_FALSE(tree->isEnabled());
}

// Fills in just what a launch is tested on: the corpus the hit belongs to, and its sentence, which
// is passed on as the record number.
engine::KwicItem ItemOf(const char* corpus, int sentence) {
    engine::KwicItem item;
    item.target = engine::KwicTarget::Get(QString::fromUtf8(corpus));
    item.recordNumber = sentence;
    return item;
}

TEST_F(TreeCommandsTest, BorvoStartsOnTheItemsDefinitionAndSentenceOrSaysWhyNot) {
    engine::Corpus corpus;
    corpus.corpusName = QStringLiteral("c");
    // The Japanese file name also tests that the path survives being passed to another process.
    corpus.definitionPath = QStringLiteral("/data/コーパス.def");

    // The editor beside Tavik is the one started.
    EXPECT_EQ(BorvoLaunch::For(corpus, ItemOf("c", 7)).program,
              QDir(platform::ProgramFolder()).filePath(QStringLiteral("Borvo")));

    // The recorder takes the editor's place and keeps the arguments it is started with. It is
    // named without .exe but launched with it, and the start must reach it all the same.
    test::Recorder borvo(QStringLiteral("borvo-stand-in"));
    ASSERT_TRUE(BorvoLaunch::For(corpus, ItemOf("c", 4711), QStringLiteral("borvo-stand-in.exe")).Start(nullptr));
    // The started program is a process of its own and reports back later, so its arguments are
    // awaited for up to 10 seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !borvo.Arguments().isEmpty(); }, 10000));
    EXPECT_EQ(borvo.Arguments(), (QStringList{"/data/コーパス.def", "4711"}));

    prompts_.AnswerMessage(QMessageBox::Ok);
    // A failed start returns false after telling the user. The message quotes the command as
    // "Borvo" with its two arguments, not the name that was tried.
    EXPECT_FALSE(BorvoLaunch::For(corpus, ItemOf("c", 7), QStringLiteral("no-such-editor")).Start(nullptr));
    ASSERT_EQ(prompts_.Asked().size(), 1u);
    EXPECT_EQ(prompts_.Asked().back().text, "Could not start Borvo process:\n\"Borvo\" \"/data/コーパス.def\" 7");

    // A hit of a corpus that the worksheet does not know starts nothing.
    prompts_.AnswerMessage(QMessageBox::Ok);
    child_->LaunchBorvo(ItemOf("unknown", 1));
    // Asked() keeps the earlier prompt too, so the second entry is this one.
    ASSERT_EQ(prompts_.Asked().size(), 2u);
    EXPECT_EQ(prompts_.Asked().back().text, "Selected record(s) do not match with current corpus.");
}

}  // namespace
}  // namespace zenko
