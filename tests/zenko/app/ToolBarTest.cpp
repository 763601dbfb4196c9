// The main window's two tool bars: their buttons in order, and each button acting through the window in front.
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QWhatsThis>

#include <gtest/gtest.h>

#include "engine/model/KwicItem.h"
#include "platform/ui/QueuedAnswers.h"
#include "widgets/Ids.h"
#include "zenko/app/CChildFrame.h"
#include "zenko/app/CMainFrame.h"
#include "zenko/app/CommandBar.h"
#include "zenko/grid/CChildFrameGrid.h"
#include "zenko/ids/CommandIds.h"
#include "zenko/worksheet/CZenkoDoc.h"
#include "zenko/worksheet/CZenkoView.h"

namespace zenko {
namespace {

// Separators become "|", so that a comparison covers the grouping of the buttons as well as their
// order.
QStringList Ids(const QToolBar& bar) {
    QStringList ids;
    for (const QAction* action : bar.actions())
        ids << (action->isSeparator() ? QStringLiteral("|") : action->objectName());
    return ids;
}

// Hands count default-constructed items to the child's view, which takes them over. The tests look
// only at how many there are, so the items need no words or target.
void AddItems(CChildFrame& child, int count) {
    std::vector<std::unique_ptr<engine::KwicItem>> items;
    for (int i = 0; i < count; ++i) items.push_back(std::make_unique<engine::KwicItem>());
    child.View()->AddItems(std::move(items));
}

// Shows a main window with no worksheet in it; each test opens the windows that it needs. The
// helpers find bars and buttons by the names that IdName makes from command ids, the same names
// that the actions carry as their objectName.
class ToolBarTest : public testing::Test {
protected:
    ToolBarTest() {
        qputenv("XDG_CONFIG_HOME", folder_.path().toUtf8());
        qputenv("XDG_DATA_HOME", folder_.path().toUtf8());
        main_.resize(1280, 800);
        main_.show();
        // The tests click on buttons and ask whether they are visible, which needs a window that
        // is really on the screen.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&main_));
    }

    // The id must belong to a bar of the window: the result of the lookup is dereferenced without
    // a check.
    QToolBar& Bar(int id) const { return *main_.findChild<QToolBar*>(widgets::IdName(id)); }
    QAction* Button(int id) const { return main_.ToolBarButtons()->Button(widgets::IdName(id)); }
    // Sends a real mouse click to the widget that the main bar made for the action, so the path
    // from button to command is tested and not just QAction::trigger. It serves kToolBar only; the
    // tree bar's buttons are not found here. A failed ASSERT leaves this helper but not the test
    // that called it.
    void Click(int id) const {
        QWidget* button = Bar(zenko::ids::kToolBar).widgetForAction(Button(id));
        ASSERT_TRUE(button && button->isVisible()) << id;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Saves a picture of the window as name.png in the folder that TAVIK_SCREENSHOTS names, and
    // does nothing when the variable is unset or empty. Pending events run first, so that the
    // picture shows the finished layout.
    void Shoot(const char* name) {
        if (const QByteArray shots = qgetenv("TAVIK_SCREENSHOTS"); !shots.isEmpty()) {
            QCoreApplication::processEvents();
            main_.grab().save(QString::fromUtf8(shots) + QStringLiteral("/%1.png").arg(QLatin1String(name)));
        }
    }

    // Members are destroyed in reverse order, so the window is gone before its folder is removed.
    QTemporaryDir folder_;
    CMainFrame main_;
    // A prompt that reaches this callback fails the test and shows its text. A test that expects a
    // prompt queues the answer beforehand.
    platform::ui::QueuedAnswers prompts_{
        [](const platform::ui::PromptRequest& asked) { ADD_FAILURE() << asked.text.toStdString(); }};
};

TEST_F(ToolBarTest, BothBarsHoldTheirButtonsInOrderAndAWorksheetsButtonsWaitDisabledForOne) {
    // The expected bars are written out in full: adding, moving or regrouping a button has to be
    // repeated here. A "|" stands for a separator, as in Ids().
    const QStringList main = {widgets::IdName(zenko::ids::kFileNew),
                              widgets::IdName(zenko::ids::kFileOpen),
                              widgets::IdName(zenko::ids::kFileSave),
                              "|",
                              widgets::IdName(zenko::ids::kPrint),
                              "|",
                              widgets::IdName(zenko::ids::kSendToCsv),
                              widgets::IdName(zenko::ids::kSendToExcel),
                              "|",
                              widgets::IdName(zenko::ids::kCut),
                              widgets::IdName(zenko::ids::kCopy),
                              widgets::IdName(zenko::ids::kPaste),
                              widgets::IdName(zenko::ids::kDeleteAll),
                              "|",
                              widgets::IdName(zenko::ids::kBeginSearch),
                              widgets::IdName(zenko::ids::kLoadConditions),
                              widgets::IdName(zenko::ids::kSaveConditions),
                              widgets::IdName(zenko::ids::kResetSearchSettings),
                              "|",
                              widgets::IdName(zenko::ids::kSplitViewButton),
                              widgets::IdName(zenko::ids::kMaximizeList),
                              widgets::IdName(zenko::ids::kMaximizeTree),
                              "|",
                              widgets::IdName(zenko::ids::kCompoundQueryMode),
                              widgets::IdName(zenko::ids::kCompoundDisplayMode),
                              "|",
                              widgets::IdName(zenko::ids::kShiftPivotLeft),
                              widgets::IdName(zenko::ids::kShiftPivotRight),
                              "|",
                              widgets::IdName(zenko::ids::kHighlightPrevious),
                              widgets::IdName(zenko::ids::kHighlightNext),
                              "|",
                              widgets::IdName(zenko::ids::kViewAttributes),
                              widgets::IdName(zenko::ids::kShowPhrases),
                              widgets::IdName(zenko::ids::kAutoRowWidth),
                              widgets::IdName(zenko::ids::kLeftRowWidth),
                              widgets::IdName(zenko::ids::kPopupAttributes),
                              "|",
                              widgets::IdName(zenko::ids::kAbout),
                              widgets::IdName(zenko::ids::kContextHelp)};
    const QStringList tree = {widgets::IdName(zenko::ids::kTreeUndo),
                              widgets::IdName(zenko::ids::kTreeRedo),
                              "|",
                              widgets::IdName(zenko::ids::kDiagonalMode),
                              widgets::IdName(zenko::ids::kHorizontalMode),
                              "|",
                              widgets::IdName(zenko::ids::kTreeZoomIn),
                              widgets::IdName(zenko::ids::kTreeZoomOut),
                              widgets::IdName(zenko::ids::kTreeDefaultSize),
                              "|",
                              widgets::IdName(zenko::ids::kPreviousSentence),
                              widgets::IdName(zenko::ids::kNextSentence),
                              "|",
                              widgets::IdName(zenko::ids::kSaveTree),
                              "|",
                              widgets::IdName(zenko::ids::kSnapToClipboard)};
    // size is the edge of the square icons in pixels, 18 on the main bar and 16 on the tree bar.
    const struct {
        int bar;
        QStringList ids;
        int size;
    } bars[] = {{zenko::ids::kToolBar, main, 18}, {zenko::ids::kTreeToolBar, tree, 16}};
    for (const auto& [id, ids, size] : bars) {
        QToolBar& bar = Bar(id);
        EXPECT_EQ(Ids(bar), ids) << id;
        EXPECT_EQ(bar.iconSize(), QSize(size, size)) << id;
        for (QAction* button : bar.actions()) {
            if (button->isSeparator()) continue;
            const std::string name = button->objectName().toStdString();
            // Asking for the pixmap at the bar's own size makes the icon deliver a picture, which
            // a look at the icon object alone would not prove.
            EXPECT_FALSE(button->icon().pixmap(size).isNull()) << name;
            EXPECT_FALSE(button->toolTip().isEmpty()) << name;
            // A 1280-wide window shows every button: none is folded behind the bar's extension arrow.
            EXPECT_TRUE(bar.widgetForAction(button) && bar.widgetForAction(button)->isVisible()) << name;
        }
    }
    Shoot("toolbar-empty");

    // With no worksheet only the frame's own commands act, and with a grid in front also its Save.
    const auto enabled = [&](int bar) {
        QStringList ids;
        // Keeps the bar's order, so the comparisons below check the order as well as the set of
        // enabled buttons.
        for (QAction* button : Bar(bar).actions()) {
            if (!button->isSeparator() && button->isEnabled()) ids << button->objectName();
        }
        return ids;
    };
    EXPECT_EQ(enabled(zenko::ids::kToolBar),
              QStringList({widgets::IdName(zenko::ids::kFileNew), widgets::IdName(zenko::ids::kFileOpen),
                           widgets::IdName(zenko::ids::kAbout), widgets::IdName(zenko::ids::kContextHelp)}));
    EXPECT_TRUE(enabled(zenko::ids::kTreeToolBar).isEmpty());
    // With the grid in front two more buttons come alive, kFileSave and kSendToExcel, making six
    // instead of four. The tree bar stays disabled, since a grid has no tree.
    main_.NewGridDocument();
    // The grid is stored as its CSV.
    EXPECT_EQ(enabled(zenko::ids::kToolBar),
              QStringList({widgets::IdName(zenko::ids::kFileNew), widgets::IdName(zenko::ids::kFileOpen),
                           widgets::IdName(zenko::ids::kFileSave), widgets::IdName(zenko::ids::kSendToExcel),
                           widgets::IdName(zenko::ids::kAbout), widgets::IdName(zenko::ids::kContextHelp)}));
    EXPECT_TRUE(enabled(zenko::ids::kTreeToolBar).isEmpty());
    Shoot("toolbar-grid");

    CChildFrame* child = main_.NewWorksheet();
    EXPECT_TRUE(enabled(zenko::ids::kToolBar).contains(widgets::IdName(zenko::ids::kBeginSearch)));
    // The grid is still open behind the worksheet. That kSendToExcel goes dark again shows that
    // the bar follows the window in front and not just any open one.
    EXPECT_FALSE(enabled(zenko::ids::kToolBar).contains(widgets::IdName(zenko::ids::kSendToExcel)));
    EXPECT_TRUE(enabled(zenko::ids::kTreeToolBar).contains(widgets::IdName(zenko::ids::kPreviousSentence)));
    // The bar's Split View is the worksheet's own split.
    EXPECT_EQ(Button(zenko::ids::kSplitViewButton)->isEnabled(), child->Action(zenko::ids::kSplitView)->isEnabled());
    Shoot("toolbar-worksheet");
}

TEST_F(ToolBarTest, AButtonActsOnTheWorksheetInFrontAndFollowsItsState) {
    CChildFrame* first = main_.NewWorksheet();
    CChildFrame* second = main_.NewWorksheet();
    AddItems(*first, 3);
    AddItems(*second, 2);
    // The second worksheet was opened last, so the first is brought to the front explicitly. The
    // MDI area knows the sub-window around a worksheet, which is the child's parent widget.
    main_.MdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(first->parentWidget()));

    // Only the front worksheet is emptied: the first goes from 3 items to 0, and the second keeps
    // its 2.
    Click(zenko::ids::kDeleteAll);
    EXPECT_EQ(first->Document()->ItemCount(), 0);
    EXPECT_EQ(second->Document()->ItemCount(), 2);

    // A command with a check mark: the button shows the command's state, both when clicked and when the menu
    // changes it, and a worksheet's state leaves with it.
    QAction* phrases = first->View()->Action(zenko::ids::kShowPhrases);
    // The starting state is read and not assumed, so the checks below hold whichever way the
    // command starts. If it starts checked, the click clears it and the trigger after that sets it
    // again.
    const bool shown = phrases->isChecked();
    Click(zenko::ids::kShowPhrases);
    EXPECT_NE(phrases->isChecked(), shown);
    EXPECT_EQ(Button(zenko::ids::kShowPhrases)->isChecked(), phrases->isChecked());
    // Goes past the bar, as the menu does, so the button has to learn of the change from the
    // action itself.
    phrases->trigger();
    EXPECT_EQ(Button(zenko::ids::kShowPhrases)->isChecked(), shown);
    EXPECT_EQ(second->View()->Action(zenko::ids::kShowPhrases)->isChecked(), shown)
        << "the other worksheet is left alone";

    // A command that its window disables is disabled on the bar.
    QAction* search = first->Action(zenko::ids::kBeginSearch);
    // The search action is switched off and on again, because the button must follow in both
    // directions.
    search->setEnabled(false);
    EXPECT_FALSE(Button(zenko::ids::kBeginSearch)->isEnabled());
    search->setEnabled(true);
    EXPECT_TRUE(Button(zenko::ids::kBeginSearch)->isEnabled());

    main_.MdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(second->parentWidget()));
    // The same button now empties the second worksheet, though nothing but the front window has
    // changed.
    Click(zenko::ids::kDeleteAll);
    EXPECT_EQ(second->Document()->ItemCount(), 0);

    // Once the last worksheet is gone, its buttons wait disabled.
    for (CChildFrame* child : {first, second}) {
        // The answer has to be waiting before close(), which asks about the changed worksheet at
        // once. Two worksheets close, so two answers are queued.
        prompts_.AnswerMessage(QMessageBox::No);  // the pasted items are not kept
        child->parentWidget()->close();
    }
    // A closed worksheet may leave the list only once events have run, so this polls. The checks
    // below mean something only when no worksheet is left.
    ASSERT_TRUE(QTest::qWaitFor([&] { return main_.Children().isEmpty(); }));
    EXPECT_FALSE(Button(zenko::ids::kDeleteAll)->isEnabled());
    EXPECT_FALSE(Button(zenko::ids::kShowPhrases)->isEnabled());
}

TEST_F(ToolBarTest, ContextHelpExplainsTheNextButtonClickedInsteadOfRunningIt) {
    // The first click switches Qt into its What's This mode; the next click is then spent on the
    // help text and ends the mode.
    Click(zenko::ids::kContextHelp);
    ASSERT_TRUE(QWhatsThis::inWhatsThisMode());
    Click(zenko::ids::kFileNew);
    EXPECT_FALSE(QWhatsThis::inWhatsThisMode());
    // The fixture opens no worksheet, so an empty list proves that New did not run.
    EXPECT_TRUE(main_.Children().isEmpty()) << "New ran";
    EXPECT_TRUE(Button(zenko::ids::kFileNew)->whatsThis().contains(QStringLiteral("New")));
    // Takes the help bubble down so that it does not outlast the test.
    QWhatsThis::hideText();
}

}  // namespace
}  // namespace zenko
