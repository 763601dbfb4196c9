/*
 * Drives the program as a user would, for tests on the sample corpus: loads the corpus, writes its
 * definition, types, clicks, searches and waits for answers. Load comes first, since the
 * definition names the database that it fills. Functions that return a value report a failure and
 * carry on, because a fatal gtest assertion can stand only in a function returning void.
 */
#include "zenko/app/SampleSteps.h"

#include <QApplication>
#include <QKeyEvent>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "platform/ProgramPaths.h"
#include "platform/SafeFile.h"
#include "support/TestDatabase.h"
#include "widgets/CPropertyBox.h"
#include "widgets/CPropertyDlg.h"
#include "widgets/Ids.h"
#include "zenko/app/CChildFrame.h"
#include "zenko/app/CMainFrame.h"
#include "zenko/grid/CZenkoViewGrid.h"
#include "zenko/ids/CommandIds.h"
#include "zenko/search/CShellDlg2.h"
#include "zenko/worksheet/CZenkoDoc.h"

namespace zenko::sample {
namespace {

const QString kSample = QStringLiteral(QT_TESTCASE_SOURCEDIR "/../../../sample");

}  // namespace

// A failed assertion leaves only this function, so a caller that must not go on without the corpus
// wraps the call in ASSERT_NO_FATAL_FAILURE.
void Load(const test::TestDatabase& database) {
    const store::Account account = test::DatabaseAccount();
    QProcess morvane;
    morvane.start(platform::FindProgram(QStringLiteral("Morvane")),
                  {"-f", kSample + "/corpus", "--corpusformat", "CaboCha", "--spacing", "Japanese", "-h",
                   QString::fromStdString(account.server), "-u", QString::fromStdString(account.user), "-p",
                   QString::fromStdString(account.password), "-d", QString::fromStdString(database.Name())});
    // This is also false when the program could not be started.
    ASSERT_TRUE(morvane.waitForFinished(120000));
    ASSERT_EQ(morvane.exitCode(), 0) << morvane.readAllStandardError().toStdString();
}

QString WriteDefinition(const test::TestDatabase& database, const QString& folder, bool posList) {
    const store::Account account = test::DatabaseAccount();
    QString path = folder + QStringLiteral("/sample.def");
    QString text = "corpusname=" + QString::fromStdString(database.Name()) +
                   "\nserver=" + QString::fromStdString(account.server) +
                   "\nuser=" + QString::fromStdString(account.user) +
                   "\npassword=" + QString::fromStdString(account.password) + "\n";
    if (posList) text += "poslist=" + kSample + "/poslist.txt\n";
    EXPECT_TRUE(platform::SaveFile(path, text.toUtf8()));
    return path;
}

void TypeInto(QWidget* box, const QString& text) {
    for (const QChar c : text) {
        // The character travels in the event's text, and the key code stays unknown, so this suits
        // boxes that insert text and not those that act on particular keys.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
    }
}

void EditRow(widgets::CPropertyBox* box, int row, const std::function<void(widgets::CPropertyDlg&)>& edit) {
    // The timer is set before the click because the click may not return until the dialog has
    // closed. The lambda keeps its own copy of edit for that later run.
    QTimer::singleShot(0, [edit] {
        auto* dialog = qobject_cast<widgets::CPropertyDlg*>(QApplication::activePopupWidget());
        ASSERT_TRUE(dialog);
        edit(*dialog);
        // Return goes to whatever has the focus by then, which edit may have moved.
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
    });
    QTest::mouseClick(box, Qt::LeftButton, {}, box->RowRect(row).center());
}

int Search(CChildFrame* child) {
    QSignalSpy ended(child, &CChildFrame::answerEnded);
    child->Action(zenko::ids::kBeginSearch)->trigger();
    EXPECT_TRUE(ended.wait(20000));
    return child->Document()->ItemCount();
}

bool WaitForItems(CChildFrame* child, int items) {
    // Both conditions are needed: items can be listed while the engine is still running, and the
    // button is also enabled before a search begins.
    return QTest::qWaitFor(
        [&] { return child->EnginePane()->SearchButton()->isEnabled() && child->Document()->ItemCount() > items; },
        kWait);
}

CChildFrame* ListOccurrences(CMainFrame& main, CZenkoViewGrid& grid, int row) {
    CChildFrame* before = main.ActiveChild();
    // Rows are counted from 1 here and from 0 in the model, so row 1 is index 0.
    grid.setCurrentIndex(grid.model()->index(row - 1, 0));
    grid.ListOccurrences();
    CChildFrame* listed = main.ActiveChild();
    // An unchanged active child means that no worksheet was opened for the row.
    if (!listed || listed == before) return nullptr;
    EXPECT_TRUE(WaitForItems(listed));
    return listed;
}

}  // namespace zenko::sample
