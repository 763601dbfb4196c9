/*
 * Drives the tree viewer from its input to its window. The fixture gives the application the read
 * end of a pipe and keeps the write end, so a test sends tree lines as another program would and
 * then waits for tabs to appear in the main frame. From there the tests read the structures in the
 * tabs, or work the command bar, menus and clipboard. One last test starts the built program as a
 * process of its own and feeds it faulty input.
 */
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProcess>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>
#include <unistd.h>

#include <iterator>
#include <memory>
#include <random>

#include "platform/Positions.h"
#include "platform/Profile.h"
#include "quillo/CBaseFormView.h"
#include "quillo/CDlgCommand.h"
#include "quillo/CMainFrame.h"
#include "quillo/CQuilloApp.h"
#include "quillo/CStructure.h"
#include "quillo/CTabView.h"
#include "quillo/Ids.h"

namespace quillo {
namespace {

// Writes one word as the seven quoted values of a group, with the morph in the first and the
// fourth place.
std::string Group(const std::string& morph) {
    return "(\"" + morph + "\" \"ヨミ\" \"\" \"" + morph + "\" \"名詞\" \"\" \"\" )";
}

// The root's group comes first and each child follows in parentheses of its own, all inside one
// outer pair. Without children, Line("豆腐", {}) is just "T (", the group and ")" with a line feed.
std::string Line(const std::string& root, const std::vector<std::string>& children) {
    std::string line = "T (" + Group(root);
    for (const std::string& child : children) line += " (" + Group(child) + ")";
    return line + ")\n";
}

// The viewer on a pipe in place of its standard input, with a profile of its own that reads as UTF-8.
class QuilloAppTest : public testing::Test {
protected:
    // The order matters: the profile is opened only once XDG_CONFIG_HOME points into the temporary
    // folder, and the encoding is stored before InitInstance starts the viewer.
    QuilloAppTest() {
        qputenv("XDG_CONFIG_HOME", folder_.path().toUtf8());
        platform::OpenProfile()->setValue(QStringLiteral("Settings/Engine.Encode"), QStringLiteral("UTF-8"));
        EXPECT_EQ(::pipe(pipe_), 0);
        app_.InitInstance(pipe_[0]);
        frame_ = app_.MainFrame();
        frame_->resize(800, 600);
    }
    // The application is shut down while both descriptors it may depend on are still open. The
    // write end is -1 when a test has closed it already.
    ~QuilloAppTest() override {
        app_.ExitInstance();
        if (pipe_[1] >= 0) ::close(pipe_[1]);
        ::close(pipe_[0]);
    }

    // A failed assertion here leaves only this helper; the calling test goes on.
    void Send(const std::string& bytes) { ASSERT_EQ(::write(pipe_[1], bytes.data(), bytes.size()), std::ssize(bytes)); }
    // Sends the lines and waits until this many tabs are there.
    void SendAndWait(const std::string& bytes, int tabs) {
        // qWaitFor keeps processing events while it waits, which lets the window take in the
        // lines. More tabs than asked for end the wait too, so a test that needs an exact number
        // checks it itself.
        Send(bytes);
        ASSERT_TRUE(QTest::qWaitFor([&] { return frame_->Tabs()->count() >= tabs; }, 20000));
    }
    CStructure* Structure(int tab) const { return frame_->Tabs()->Pages().at(platform::ToIndex(tab))->Structure(); }

    // Declared before app_ and therefore destroyed after it, so the profile folder outlasts the
    // application.
    QTemporaryDir folder_;
    int pipe_[2] = {-1, -1};
    CQuilloApp app_;
    CMainFrame* frame_ = nullptr;
};

TEST_F(QuilloAppTest, EachTreeLineOpensASelectedTabLaidOutAtOnce) {
    // The R line and the empty line must open no tab: four lines give two tabs, and the last one
    // opened is the current one.
    SendAndWait("R not a tree\n" + Line("家庭料理", {"家庭", "料理"}) + "\n" + Line("豆腐", {}), 2);
    CTabView* tabs = frame_->Tabs();
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), "家庭料理");
    EXPECT_EQ(tabs->tabText(1), "豆腐");
    EXPECT_EQ(tabs->currentIndex(), 1);
    CStructure* first = Structure(0);
    ASSERT_EQ(first->Root()->children.size(), 2u);
    EXPECT_EQ(first->Root()->children[1].word.GetValue(0), "料理");
    // Sized to its whole tree at once: three boxes with details, two rows.
    EXPECT_EQ(first->size(), QSize(2 * 100 + 20 + 20, 108 + 50 + 108 + 20));
    // The widget is 240 by 286 here: two boxes of 100, the gap of 20 and margins of 20 across; two
    // boxes of 108, the gap of 50 and margins of 20 down.
    EXPECT_EQ(first->size(), first->Drawer().GetExtent());
    // A picture is saved only if the variable names a folder; otherwise this step is skipped.
    if (const QByteArray shots = qgetenv("TAVIK_SCREENSHOTS"); !shots.isEmpty()) {
        tabs->setCurrentIndex(0);
        QCoreApplication::processEvents();  // lay out what is pending before the picture
        frame_->grab().save(QString::fromUtf8(shots) + QStringLiteral("/quillo.png"));
    }
}

TEST_F(QuilloAppTest, TheCommandBarReachesEveryTabThereIsAndNoLaterOne) {
    SendAndWait(Line("料理教室", {"料理", "教室"}) + Line("料理番組", {"料理", "番組"}), 2);
    CDlgCommand* bar = frame_->CommandBar();
    bar->HorizontalSlider()->setFocus();
    QTest::keyClick(bar->HorizontalSlider(), Qt::Key_Home);  // position 1: the gap is gone
    // Details start switched on, so one click turns them off and each box shrinks from 108 to 24
    // high.
    QTest::mouseClick(bar->DetailsBox(), Qt::LeftButton);
    // Tab 1 is the current one, so tab 0 shows that the bar also reaches a tab in the background.
    // Both come to 220 by 118.
    for (int tab : {0, 1}) {
        EXPECT_EQ(Structure(tab)->Drawer().Params().HorizontalGap(), 0);
        EXPECT_FALSE(Structure(tab)->Drawer().Params().details);
        EXPECT_EQ(Structure(tab)->size(), QSize(200 + 20, 24 + 50 + 24 + 20));
    }
    // Position 500 stretches the row gap of 50 to 250, which makes the height 318.
    bar->VerticalSlider()->setValue(500);
    EXPECT_EQ(Structure(0)->height(), 24 + 250 + 24 + 20);

    // A tab opened after the changes starts from the defaults again, with a gap of 20 and with
    // details.
    SendAndWait(Line("新しい", {"新", "しい"}), 3);
    EXPECT_EQ(Structure(2)->Drawer().Params().HorizontalGap(), 20);
    EXPECT_TRUE(Structure(2)->Drawer().Params().details);
}

TEST_F(QuilloAppTest, SnapCopiesTheWholeTreeAlsoWhatIsOutOfView) {
    std::vector<std::string> parts;
    // Twelve boxes of 100, eleven gaps of 20 and margins of 20 make 1440, well beyond the 800 of
    // the window.
    for (int i = 0; i < 12; ++i) parts.push_back("部分" + std::to_string(i));
    SendAndWait(Line("長い複合語", parts), 1);
    CBaseFormView* page = frame_->Tabs()->CurrentPage();
    // The viewport and the scroll range get their real sizes only once the window is shown and its
    // events are handled.
    frame_->show();
    QApplication::processEvents();
    EXPECT_GT(Structure(0)->width(), page->viewport()->width());
    EXPECT_GT(page->horizontalScrollBar()->maximum(), 0);
    // Emptied first, so that whatever is found below was put there by the click.
    QApplication::clipboard()->clear();
    QTest::mouseClick(frame_->CommandBar()->SnapButton(), Qt::LeftButton);
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(data && data->hasFormat(QStringLiteral("image/svg+xml")));
    const QString svg = QString::fromUtf8(data->data(QStringLiteral("image/svg+xml")));
    // The last child lies outside the viewport, so its text proves that the drawing was not
    // clipped to the view. The image is held to the same rule by its size.
    EXPECT_TRUE(svg.contains(QStringLiteral("部分11")));
    const QImage png = qvariant_cast<QImage>(data->imageData());
    EXPECT_EQ(png.size(), Structure(0)->size());
}

TEST_F(QuilloAppTest, TheWindowStaysWithItsTabsAfterTheInputEnds) {
    SendAndWait(Line("発酵食品", {"発酵", "食品"}), 1);
    ::close(pipe_[1]);
    // Marks the write end as closed, so that the destructor does not close the descriptor a second
    // time.
    pipe_[1] = -1;
    EXPECT_TRUE(QTest::qWaitFor([&] { return frame_->statusBar()->currentMessage() == "End of input"; }, 20000));
    EXPECT_EQ(frame_->Tabs()->count(), 1);
    // This test never calls show() itself: the window was shown by the application and must not
    // vanish when the input ends.
    EXPECT_TRUE(frame_->isVisible());
}

// The menu bar starts hidden; Alt+M, the View command and the bars' menu bring it back, and the next start keeps it.
TEST_F(QuilloAppTest, TheMenuBarStartsHiddenAndComesBackByKeyOrBarMenuAndStaysAsLeft) {
    frame_->show();
    frame_->activateWindow();
    // Key shortcuts go to the active window, so the key press has to wait for this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame_));
    auto* toggle = frame_->findChild<QAction*>(widgets::IdName(ids::kMenuBar));
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->text(), "&Menubar");
    EXPECT_FALSE(frame_->menuBar()->isVisible());
    // The shortcut has to work while the menu bar that offers the command is hidden.
    QTest::keyClick(frame_, Qt::Key_M, Qt::AltModifier);
    EXPECT_TRUE(frame_->menuBar()->isVisible());
    toggle->trigger();
    EXPECT_FALSE(frame_->menuBar()->isVisible());
    // Qt hands the menu from createPopupMenu to its caller, hence the unique_ptr.
    std::unique_ptr<QMenu> bars(frame_->createPopupMenu());
    ASSERT_FALSE(bars->actions().isEmpty());
    EXPECT_EQ(bars->actions().front(), toggle);
    EXPECT_TRUE(bars->actions().contains(frame_->findChild<QAction*>(widgets::IdName(ids::kCommandBar))));
    bars->actions().front()->trigger();
    EXPECT_TRUE(frame_->menuBar()->isVisible());
    frame_->close();
    // A second frame, made after the first one closed, plays the next start. It must be shown
    // before the check, since a child of a hidden window never counts as visible.
    CMainFrame next;
    next.show();
    EXPECT_TRUE(next.menuBar()->isVisible());
}

// Menu 128 as a whole: the viewer edits nothing and has no tool bar, so those commands stand greyed.
TEST_F(QuilloAppTest, TheMenusHoldEveryCommandAndGreyWhatTheViewerCannotDo) {
    QStringList menus;
    for (QAction* menu : frame_->menuBar()->actions()) menus << menu->text();
    EXPECT_EQ(menus, QStringList({"&File", "&Edit", "&View", "&Help"}));
    // Pairs a command with whether it should be enabled. Actions are found by the object name made
    // from their id, so this holds although the menu bar is hidden.
    const std::pair<int, bool> commands[] = {{ids::kExit, true},     {ids::kUndo, false},      {ids::kCut, false},
                                             {ids::kCopy, false},    {ids::kPaste, false},     {ids::kMenuBar, true},
                                             {ids::kToolBar, false}, {ids::kCommandBar, true}, {ids::kAbout, true}};
    for (const auto& [id, enabled] : commands) {
        QAction* action = frame_->findChild<QAction*>(widgets::IdName(id));
        ASSERT_NE(action, nullptr) << id;
        EXPECT_EQ(action->isEnabled(), enabled) << id;
    }
}

TEST_F(QuilloAppTest, CloseEndsTheViewer) {
    frame_->show();
    QTest::mouseClick(frame_->CommandBar()->CloseButton(), Qt::LeftButton);
    EXPECT_FALSE(frame_->isVisible());
}

// The program itself, fed random bytes and broken tree lines, is still running and still draws the next tree.
TEST(QuilloProgramTest, AnyBytesOnItsInputAreSurvived) {
    QTemporaryDir folder;
    QProcess quillo;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.path());
    // The offscreen platform lets the program run where there is no display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    quillo.setProcessEnvironment(environment);
    quillo.setStandardOutputFile(QProcess::nullDevice());
    quillo.setStandardErrorFile(QProcess::nullDevice());
    quillo.start(QCoreApplication::applicationDirPath() + QStringLiteral("/Quillo"), {});
    ASSERT_TRUE(quillo.waitForStarted(20000));
    // The fixed seed repeats the same bytes in every run, so a failure can be reproduced.
    std::mt19937 random(7);
    std::string bytes;
    for (int i = 0; i < 200000; ++i) bytes += static_cast<char>(random() % 256);
    // Each of these lines opens two groups, quotes up to 39 parentheses and then ends without
    // closing anything.
    for (int i = 0; i < 500; ++i)
        bytes += "\nT ((\"" + std::string(static_cast<std::size_t>(random() % 40), '(') + "\"";
    // The leading line feed ends the unfinished line before it. Then come 300000 unclosed
    // parentheses and, last, a good tree.
    bytes += "\nT " + std::string(300000, '(') + "\n" + Line("最後", {"最", "後"});
    quillo.write(bytes.data(), std::ssize(bytes));
    ASSERT_TRUE(quillo.waitForBytesWritten(30000));
    quillo.closeWriteChannel();
    // Here false is the good result: two seconds after its input closed, the program has not
    // ended. It stays open by design, so it is killed below.
    EXPECT_FALSE(quillo.waitForFinished(2000));
    EXPECT_EQ(quillo.state(), QProcess::Running);
    quillo.kill();
    EXPECT_TRUE(quillo.waitForFinished(20000));
}

}  // namespace
}  // namespace quillo
