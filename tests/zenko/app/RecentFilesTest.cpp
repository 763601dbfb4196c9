/*
 * Checks the recent files list, first on a bare menu and then through the main window. The list
 * puts its entries above the Exit action and keeps its paths in the user's settings, which the
 * fixture moves to a temporary folder so that each test starts with an empty list.
 */
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/ui/QueuedAnswers.h"
#include "widgets/Ids.h"
#include "zenko/app/CMainFrame.h"
#include "zenko/app/RecentFiles.h"
#include "zenko/ids/CommandIds.h"

namespace zenko {
namespace {

QStringList Texts(const QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions()) texts << action->text();
    return texts;
}

class RecentFilesTest : public testing::Test {
protected:
    // The path applies to settings objects made after this call, so it is set before a test body
    // creates a list or a main window.
    RecentFilesTest() { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, profile_.path()); }

    QTemporaryDir profile_;
};

TEST_F(RecentFilesTest, KeepsTheLastFourMostRecentFirstFromOneStartToTheNext) {
    {
        QMenu menu;
        QAction* exit = menu.addAction(QStringLiteral("E&xit"));
        RecentFiles recent(&menu, exit, nullptr);
        EXPECT_EQ(Texts(menu), QStringList{"E&xit"}) << "an empty list shows nothing";
        // After e the list is e, d, c, b, with a pushed out as the fifth. Adding c again moves it
        // to the front without a second entry: c, e, d, b.
        for (const char* name : {"a", "b", "c", "d", "e", "c"}) recent.Add(QStringLiteral("/w/%1.kwc").arg(name));
        EXPECT_EQ(recent.Paths(), (QStringList{"/w/c.kwc", "/w/e.kwc", "/w/d.kwc", "/w/b.kwc"}));
    }
    QMenu menu;
    QAction* exit = menu.addAction(QStringLiteral("E&xit"));
    // The first list went out of scope with its block, so these paths can come only from what it
    // stored.
    RecentFiles recent(&menu, exit, nullptr);
    // The empty text is the separator, which is there only while the list has entries.
    EXPECT_EQ(Texts(menu), (QStringList{"&1 /w/c.kwc", "&2 /w/e.kwc", "&3 /w/d.kwc", "&4 /w/b.kwc", "", "E&xit"}));
    QSignalSpy chosen(&recent, &RecentFiles::chosen);
    menu.actions()[1]->trigger();
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen[0][0].toString(), "/w/e.kwc");
    recent.Remove(QStringLiteral("/w/e.kwc"));
    EXPECT_EQ(Texts(menu), (QStringList{"&1 /w/c.kwc", "&2 /w/d.kwc", "&3 /w/b.kwc", "", "E&xit"}));
}

TEST_F(RecentFilesTest, ASavedWorksheetOpensFromTheFileMenuUntilItIsGone) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("nouns.kwc"));
    platform::ui::QueuedAnswers answers(
        [](const platform::ui::PromptRequest& request) { ADD_FAILURE() << request.text.toStdString(); });
    CMainFrame main;
    answers.AnswerDialog(platform::ui::PromptRequest::Kind::SaveFile, {path});
    ASSERT_TRUE(main.Save(main.NewWorksheet()));
    EXPECT_EQ(main.Recent()->Paths(), QStringList{path});

    // The worksheet just saved is the first child; opening its file from the menu adds a second.
    main.findChild<QAction*>(widgets::IdName(zenko::ids::kRecentFileFirst))->trigger();
    EXPECT_EQ(main.Children().size(), 2);

    ASSERT_TRUE(QFile::remove(path));
    answers.AnswerMessage(QMessageBox::Ok);
    // With the file gone, the entry gives a message, opens no child and is itself removed, so the
    // lookup below finds no action.
    main.findChild<QAction*>(widgets::IdName(zenko::ids::kRecentFileFirst))->trigger();
    EXPECT_EQ(main.Children().size(), 2);
    EXPECT_TRUE(main.Recent()->Paths().isEmpty());
    EXPECT_EQ(main.findChild<QAction*>(widgets::IdName(zenko::ids::kRecentFileFirst)), nullptr);
    EXPECT_EQ(answers.Unused(), 0u);
}

}  // namespace
}  // namespace zenko
