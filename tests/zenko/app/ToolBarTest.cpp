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
#include "zenko/app/CChildFrame.h"
#include "zenko/app/CMainFrame.h"
#include "zenko/app/CommandBar.h"
#include "zenko/grid/CChildFrameGrid.h"
#include "zenko/worksheet/CZenkoDoc.h"
#include "zenko/worksheet/CZenkoView.h"

namespace zenko {
namespace {

QStringList Ids(const QToolBar& bar) {
    QStringList ids;
    for (const QAction* action : bar.actions())
        ids << (action->isSeparator() ? QStringLiteral("|") : action->objectName());
    return ids;
}

void AddItems(CChildFrame& child, int count) {
    std::vector<std::unique_ptr<engine::KwicItem>> items;
    for (int i = 0; i < count; ++i) items.push_back(std::make_unique<engine::KwicItem>());
    child.View()->AddItems(std::move(items));
}

class ToolBarTest : public testing::Test {
protected:
    ToolBarTest() {
        qputenv("XDG_CONFIG_HOME", folder_.path().toUtf8());
        qputenv("XDG_DATA_HOME", folder_.path().toUtf8());
        main_.resize(1280, 800);
        main_.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&main_));
    }

    QToolBar& Bar(const char* id) const { return *main_.findChild<QToolBar*>(QString::fromLatin1(id)); }
    QAction* Button(const char* id) const { return main_.ToolBarButtons()->Button(QString::fromLatin1(id)); }
    void Click(const char* id) const {
        QWidget* button = Bar("59392").widgetForAction(Button(id));
        ASSERT_TRUE(button && button->isVisible()) << id;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    void Shoot(const char* name) {
        if (const QByteArray shots = qgetenv("TAVIK_SCREENSHOTS"); !shots.isEmpty()) {
            QCoreApplication::processEvents();
            main_.grab().save(QString::fromUtf8(shots) + QStringLiteral("/%1.png").arg(QLatin1String(name)));
        }
    }

    QTemporaryDir folder_;
    CMainFrame main_;
    platform::ui::QueuedAnswers prompts_{
        [](const platform::ui::PromptRequest& asked) { ADD_FAILURE() << asked.text.toStdString(); }};
};

TEST_F(ToolBarTest, BothBarsHoldTheirButtonsInOrderAndAWorksheetsButtonsWaitDisabledForOne) {
    const QStringList main = {"57600", "57601", "57603", "|",     "57607", "|",     "32926", "32827", "|",     "57635",
                              "57634", "57637", "21000", "|",     "22060", "32923", "32919", "32818", "|",     "32985",
                              "32986", "32988", "|",     "32850", "32934", "|",     "24000", "24010", "|",     "24020",
                              "24030", "|",     "23030", "32998", "32814", "32947", "32816", "|",     "57664", "57669"};
    const QStringList tree = {"32972", "32973", "|",     "32974", "32975", "|",     "32976", "32977",
                              "32978", "|",     "32980", "32981", "|",     "32982", "|",     "32989"};
    const struct {
        const char* bar;
        QStringList ids;
        int size;
    } bars[] = {{"59392", main, 18}, {"32990", tree, 16}};
    for (const auto& [id, ids, size] : bars) {
        QToolBar& bar = Bar(id);
        EXPECT_EQ(Ids(bar), ids) << id;
        EXPECT_EQ(bar.iconSize(), QSize(size, size)) << id;
        for (QAction* button : bar.actions()) {
            if (button->isSeparator()) continue;
            const std::string name = button->objectName().toStdString();
            EXPECT_FALSE(button->icon().pixmap(size).isNull()) << name;
            EXPECT_FALSE(button->toolTip().isEmpty()) << name;
            // A 1280-wide window shows every button: none is folded behind the bar's extension arrow.
            EXPECT_TRUE(bar.widgetForAction(button) && bar.widgetForAction(button)->isVisible()) << name;
        }
    }
    Shoot("toolbar-empty");

    // With no worksheet only the frame's own commands act, and with a grid in front also its Save.
    const auto enabled = [&](const char* bar) {
        QStringList ids;
        for (QAction* button : Bar(bar).actions()) {
            if (!button->isSeparator() && button->isEnabled()) ids << button->objectName();
        }
        return ids;
    };
    EXPECT_EQ(enabled("59392"), QStringList({"57600", "57601", "57664", "57669"}));
    EXPECT_TRUE(enabled("32990").isEmpty());
    main_.NewGridDocument();
    // The grid is stored as its CSV.
    EXPECT_EQ(enabled("59392"), QStringList({"57600", "57601", "57603", "32827", "57664", "57669"}));
    EXPECT_TRUE(enabled("32990").isEmpty());
    Shoot("toolbar-grid");

    CChildFrame* child = main_.NewWorksheet();
    EXPECT_TRUE(enabled("59392").contains(QStringLiteral("22060")));
    EXPECT_FALSE(enabled("59392").contains(QStringLiteral("32827")));
    EXPECT_TRUE(enabled("32990").contains(QStringLiteral("32980")));
    // The bar's Split View is the worksheet's own split.
    EXPECT_EQ(Button("32985")->isEnabled(), child->Action(QStringLiteral("32984"))->isEnabled());
    Shoot("toolbar-worksheet");
}

TEST_F(ToolBarTest, AButtonActsOnTheWorksheetInFrontAndFollowsItsState) {
    CChildFrame* first = main_.NewWorksheet();
    CChildFrame* second = main_.NewWorksheet();
    AddItems(*first, 3);
    AddItems(*second, 2);
    main_.MdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(first->parentWidget()));

    Click("21000");
    EXPECT_EQ(first->Document()->ItemCount(), 0);
    EXPECT_EQ(second->Document()->ItemCount(), 2);

    // A command with a check mark: the button shows the command's state, both when clicked and when the menu
    // changes it, and a worksheet's state leaves with it.
    QAction* phrases = first->View()->Action(32998);
    const bool shown = phrases->isChecked();
    Click("32998");
    EXPECT_NE(phrases->isChecked(), shown);
    EXPECT_EQ(Button("32998")->isChecked(), phrases->isChecked());
    phrases->trigger();
    EXPECT_EQ(Button("32998")->isChecked(), shown);
    EXPECT_EQ(second->View()->Action(32998)->isChecked(), shown) << "the other worksheet is left alone";

    // A command that its window disables is disabled on the bar.
    QAction* search = first->Action(QStringLiteral("22060"));
    search->setEnabled(false);
    EXPECT_FALSE(Button("22060")->isEnabled());
    search->setEnabled(true);
    EXPECT_TRUE(Button("22060")->isEnabled());

    main_.MdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(second->parentWidget()));
    Click("21000");
    EXPECT_EQ(second->Document()->ItemCount(), 0);

    // Once the last worksheet is gone, its buttons wait disabled.
    for (CChildFrame* child : {first, second}) {
        prompts_.AnswerMessage(QMessageBox::No);  // the pasted items are not kept
        child->parentWidget()->close();
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return main_.Children().isEmpty(); }));
    EXPECT_FALSE(Button("21000")->isEnabled());
    EXPECT_FALSE(Button("32998")->isEnabled());
}

TEST_F(ToolBarTest, ContextHelpExplainsTheNextButtonClickedInsteadOfRunningIt) {
    Click("57669");
    ASSERT_TRUE(QWhatsThis::inWhatsThisMode());
    Click("57600");
    EXPECT_FALSE(QWhatsThis::inWhatsThisMode());
    EXPECT_TRUE(main_.Children().isEmpty()) << "New ran";
    EXPECT_TRUE(Button("57600")->whatsThis().contains(QStringLiteral("New")));
    QWhatsThis::hideText();
}

}  // namespace
}  // namespace zenko
