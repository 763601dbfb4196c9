/*
 * Builds a two-box tag search through the real property dialogs and checks its hit count against
 * one taken straight from the sample corpus files. CountNounThenWo gives that number without the
 * engine, and the fixture supplies worksheets with the Tag page open. The conditions then go
 * through a file into a second worksheet, which must find as many hits. Each file dialog's answer
 * has to be queued before the command that asks for it.
 */
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "engine/model/Corpus.h"
#include "kwicoption/AppSettings.h"
#include "platform/SafeFile.h"
#include "platform/TextFile.h"
#include "platform/ui/QueuedAnswers.h"
#include "widgets/CPropertyBox.h"
#include "widgets/CPropertyDlg.h"
#include "widgets/Ids.h"
#include "widgets/POSMenus.h"
#include "zenko/app/CChildFrame.h"
#include "zenko/app/CMainFrame.h"
#include "zenko/app/SampleWorksheetTest.h"
#include "zenko/conditions/CKwicSearchDlgGraph.h"
#include "zenko/conditions/CKwicSearchGraphPane.h"
#include "zenko/conditions/KwicSearchBar.h"
#include "zenko/ids/CommandIds.h"
#include "zenko/ids/ControlIds.h"
#include "zenko/worksheet/CZenkoDoc.h"

namespace zenko {
namespace {

const QString kSample = QStringLiteral(QT_TESTCASE_SOURCEDIR "/../../../sample");

// Nouns followed by を in one sentence, counted from the CaboCha files themselves.
int CountNounThenWo() {
    int count = 0;
    for (const QString& name : QDir(kSample + "/corpus").entryList({"*.cabocha"}, QDir::Files)) {
        // An unreadable file counts as an empty one.
        const auto lines = platform::TextFile::ReadLines(kSample + "/corpus/" + name, "UTF-8");
        // Reset for each file, so a noun ending one file never pairs with を opening the next.
        bool previousNoun = false;
        for (const QString& line : lines.value_or(QStringList())) {
            // A chunk header may stand between a noun and its を, so it is skipped without clearing
            // previousNoun: 本, "* 1 2D", を still counts once.
            if (line.startsWith("* ")) continue;
            const QStringList columns = line.split(u'\t');
            // A line without a tab, such as EOS, ends the sentence.
            if (columns.size() < 2) {
                previousNoun = false;
                continue;
            }
            if (previousNoun && columns[0] == u"を") ++count;
            previousNoun = columns[1].startsWith(u"名詞,");
        }
    }
    return count;
}

class TagSearchShowTest : public SampleWorksheetTest {
protected:
    TagSearchShowTest() : SampleWorksheetTest("tagshow") {}

    CChildFrame* Worksheet() { return SampleWorksheetTest::Worksheet(SearchPage::Tag); }
    static CKwicSearchGraphPane* Pane(CChildFrame* child) {
        return static_cast<CKwicSearchDlgGraph*>(child->SearchBar()->GetPage(SearchPage::Tag))->Pane();
    }
};

TEST_F(TagSearchShowTest, ANounThenWoFindsTheHitsCountedByHandBeforeAndAfterItsConditionFile) {
    const int expected = CountNounThenWo();
    // Without the sample files both counts could be 0 and agree.
    ASSERT_GT(expected, 10);

    CChildFrame* first = Worksheet();
    CKwicSearchGraphPane* pane = Pane(first);
    ASSERT_EQ(pane->ColumnCount(), 1);
    // The pos row: List, then 名詞 and its "*", which takes every noun.
    sample::EditRow(pane->Box(0), engine::Pos, [](widgets::CPropertyDlg& dialog) {
        QTest::mouseClick(dialog.findChild<QPushButton*>(widgets::IdName(widgets::ids::property_dialog::kPosList)),
                          Qt::LeftButton);
        // An ASSERT in this callback leaves only the callback, so the box's value is asserted
        // again after the dialog.
        auto* menu = dialog.findChild<QMenu*>("POSMenu");
        ASSERT_TRUE(menu);
        QMenu* nouns = menu->actions()[0]->menu();
        ASSERT_TRUE(nouns);
        ASSERT_EQ(nouns->actions()[0]->text(), "*");
        nouns->actions()[0]->trigger();
        // Triggering an action from code does not close its menu as a click would.
        menu->close();
    });
    ASSERT_EQ(pane->Box(0)->GetValue(engine::Pos), "^名詞-*");
    // The pane starts with one column, so Box(1) exists only after this click.
    QTest::mouseClick(pane->AddRightButton(), Qt::LeftButton);
    sample::EditRow(pane->Box(1), engine::Morph, [](widgets::CPropertyDlg& dialog) {
        dialog.findChild<QLineEdit*>(widgets::IdName(widgets::ids::property_dialog::kText))->insert("を");
    });
    EXPECT_EQ(sample::Search(first), expected);
    if (const QByteArray shots = qgetenv("TAVIK_SCREENSHOTS"); !shots.isEmpty()) {
        QCoreApplication::processEvents();  // lay out what is pending before the picture
        main_.grab().save(QString::fromUtf8(shots) + QStringLiteral("/tagsearch.png"));
    }

    const QString file = folder_.filePath("noun wo.cnd");
    answers_.AnswerDialog(platform::ui::PromptRequest::Kind::SaveFile, {file});
    first->Action(zenko::ids::kSaveConditions)->trigger();
    ASSERT_TRUE(QFile::exists(file));

    CChildFrame* second = Worksheet();
    answers_.AnswerDialog(platform::ui::PromptRequest::Kind::OpenFile, {file});
    second->Action(zenko::ids::kLoadConditions)->trigger();
    // Only the first worksheet had its add button clicked, so the second column comes from the
    // file.
    ASSERT_EQ(Pane(second)->ColumnCount(), 2);
    EXPECT_EQ(Pane(second)->Box(1)->GetValue(engine::Morph), "を");
    EXPECT_EQ(sample::Search(second), expected);
    // An answer left over would mean that a file dialog never asked.
    EXPECT_EQ(answers_.Unused(), 0u);
}

}  // namespace
}  // namespace zenko
