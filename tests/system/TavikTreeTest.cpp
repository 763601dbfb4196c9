// The tree pane of a worksheet, on the real control library, engine and database: it follows the current row,
// keeps an edited tree when the user cancels the move, and counts a save only when the engine has stored it.
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "engine/link/DependencyDb.h"
#include "kwicoption/AppSettings.h"
#include "platform/ui/QueuedAnswers.h"
#include "system/TavikCorpus.h"
#include "widgets/Ids.h"
#include "zenko/app/CChildFrame.h"
#include "zenko/app/CMainFrame.h"
#include "zenko/app/CZenkoApp.h"
#include "zenko/conditions/KwicSearchBar.h"
#include "zenko/ids/CommandIds.h"
#include "zenko/tree/CZenkoBorvoView.h"
#include "zenko/worksheet/CZenkoDoc.h"
#include "zenko/worksheet/CZenkoView.h"

namespace system_test {
namespace {

std::vector<engine::DependencyRecord> Rows(const engine::Corpus& corpus, int sentence) {
    engine::DependencyDb db({corpus.server.toStdString(), corpus.user.toStdString(), corpus.password.toStdString()},
                            corpus.corpusName.toStdString());
    std::vector<engine::DependencyRecord> rows;
    db.QueryDependencies(sentence, rows);
    return rows;
}

// The number of phrases of a sentence as the database holds them.
int StoredPhrases(const engine::Corpus& corpus, int sentence) {
    int phrases = 0;
    const auto rows = Rows(corpus, sentence);
    for (const auto& row : rows) phrases = std::max(phrases, row.bid);
    return phrases;
}

TEST(TavikTreeTest, TreeFollowsTheRowKeepsEditsOnCancelAndIsSavedWhenTheEngineSaysSo) {
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
    platform::ui::QueuedAnswers answers([](const platform::ui::PromptRequest& request) {
        ADD_FAILURE() << "Unexpected prompt: " << request.text.toStdString();
    });
    const TavikCorpus sample(QStringLiteral("tree"), QStringLiteral(SAMPLE_FOLDER "/corpus"),
                             home.filePath("sample.def"));
    kwicoption::AppSettings& settings = kwicoption::GetAppSettings();
    settings.Load();
    settings.Set(kwicoption::setting::EngineEncode, QStringLiteral("UTF-8"));
    settings.Save();
    zenko::CZenkoApp app;
    ASSERT_TRUE(app.InitInstance({sample.Definition()}));
    app.MainFrame()->resize(1280, 800);
    QApplication::setActiveWindow(app.MainFrame());
    zenko::CChildFrame* child = app.MainFrame()->ActiveChild();
    ASSERT_TRUE(child);
    QSignalSpy ended(child, &zenko::CChildFrame::answerEnded);
    QTest::keyClick(child->View(), Qt::Key_F5);
    ASSERT_TRUE(ended.wait(60000));
    ASSERT_GT(child->Document()->ItemCount(), 1);

    child->Action(zenko::ids::kSplitView)->trigger();  // Split View
    zenko::CZenkoBorvoView* tree = child->TreeView();
    ASSERT_TRUE(tree->isVisible());
    vetrix::IVetrixControl* control = tree->Control();
    ASSERT_TRUE(control) << "no control library";

    // The row's tree comes from the database: as many phrases as the sequence rows hold.
    child->Document()->SetCurrentItem(0);
    const engine::KwicItem& first = *child->Document()->GetItem(0);
    const engine::Corpus corpus = *child->SearchBar()->FindCorpus(first.GetTargetName());
    const int phrases = StoredPhrases(corpus, first.recordNumber);
    ASSERT_GE(phrases, 2);
    EXPECT_TRUE(control->Window()->findChild<QPushButton*>(QStringLiteral("join-%1").arg(phrases - 1))->isVisible());
    EXPECT_FALSE(control->Window()->findChild<QPushButton*>(QStringLiteral("join-%1").arg(phrases))->isVisible());
    const QString loaded = control->RawData();

    // Join the first two phrases with the mouse; moving on and cancelling keeps the edit on screen.
    auto* join = control->Window()->findChild<QPushButton*>(QStringLiteral("join-1"));
    ASSERT_TRUE(join);
    bool linked = false;
    for (const auto& row : Rows(corpus, first.recordNumber)) linked = linked || (row.bid == 1 && row.depid == 2);
    if (!linked) answers.AnswerMessage(QMessageBox::Yes);  // the two have no arrow between them
    QTest::mouseClick(join, Qt::LeftButton);
    ASSERT_TRUE(control->CanUndo());
    const QString edited = control->RawData();
    ASSERT_NE(edited, loaded);
    answers.AnswerMessage(QMessageBox::Cancel);
    child->Document()->SetCurrentItem(1);
    EXPECT_EQ(answers.Unused(), 0U);
    EXPECT_EQ(control->RawData(), edited);

    // Save Current Tree: modified until the engine's answer, then stored as shown.
    QSignalSpy saved(tree, &zenko::CZenkoBorvoView::treeSaved);
    tree->Action(zenko::ids::kSaveTree)->trigger();
    EXPECT_TRUE(control->CanUndo());
    ASSERT_TRUE(saved.wait(30000));
    EXPECT_TRUE(saved.first().first().toBool());
    EXPECT_FALSE(control->CanUndo());
    EXPECT_EQ(StoredPhrases(corpus, first.recordNumber), phrases - 1);
}

}  // namespace
}  // namespace system_test
