/*
 * Drives the four-page wizard with real mouse and key events and checks what ends up in its
 * fields, its record and the definition file. File dialogs and message boxes are answered from a
 * queue, so each answer must be queued before the click that raises its prompt. Pages are numbered
 * from 0: kind of definition, source, database and other settings. The database list test also
 * needs the MySQL server of the test account.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "SilentServer.h"
#include "pendra/CPendraSheet.h"
#include "pendra/DefinitionPage.h"
#include "pendra/Ids.h"
#include "platform/ui/QueuedAnswers.h"
#include "support/TestDatabase.h"
#include "widgets/Ids.h"

namespace pendra {
namespace {

using Kind = platform::ui::PromptRequest::Kind;

// Holds one visible wizard for each test, together with the prompt answers and a temporary folder
// for definition files.
class CPendraSheetTest : public testing::Test {
protected:
    CPendraSheetTest()
        : answers_([](const platform::ui::PromptRequest& request) {
              // A prompt that reaches this callback fails the test and shows its text, so an extra
              // message box does not go unnoticed.
              ADD_FAILURE() << "Unexpected prompt: " << request.text.toStdString();
          }) {
        sheet_.show();
    }

    // Looks a control up by the object name made from its id, within one page only. The check is
    // not a fatal one because those need a function returning void; a missing control is reported
    // and null is still returned.
    template <typename Control>
    Control* Find(int page, int id) {
        auto* control = sheet_.Page(page)->findChild<Control*>(widgets::IdName(id));
        EXPECT_NE(control, nullptr) << id;
        return control;
    }
    void Press(QWizard::WizardButton which) { QTest::mouseClick(sheet_.button(which), Qt::LeftButton); }
    // Clears the field by selecting all and pressing Delete, so the new text replaces the old
    // instead of being added to it. An empty text just clears the field.
    void Type(int page, int id, const QString& text) {
        auto* edit = Find<QLineEdit>(page, id);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        TypeText(edit, text);
    }
    // As a keyboard would type it, kana included.
    static void TypeText(QWidget* widget, const QString& text) {
        for (const QChar c : text) {
            // The text travels in the event while the key stays unknown, so kana need no key code.
            // Going through key events, unlike setText, lets the field's own key handling refuse a
            // character. One press and release is sent for each UTF-16 unit.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(widget, &press);
            QApplication::sendEvent(widget, &release);
        }
    }

    // Members are built in this order and destroyed in reverse, so the answers are in place before
    // the wizard exists and outlast it.
    QTemporaryDir folder_;
    platform::ui::QueuedAnswers answers_;
    CPendraSheet sheet_;
};

TEST_F(CPendraSheetTest, BackAndNextKeepEveryValueAndAFailedCheckKeepsTheWizardOpen) {
    EXPECT_EQ(sheet_.windowTitle(), "Pendra for Tavik");
    EXPECT_TRUE(Find<QRadioButton>(0, ids::definition::kCreate)->isChecked());
    Press(QWizard::NextButton);
    EXPECT_EQ(sheet_.focusWidget(), Find<QLineEdit>(1, ids::source::kSourceFile))
        << "typing goes to the page's first field";
    // The path does not exist, yet Next goes on: the source is checked only at Finish.
    Type(1, ids::source::kSourceFile, "/no/such/source");
    // One step down moves the combo box from its first entry to index 1, which the record must
    // hold at the end.
    QTest::keyClick(Find<QComboBox>(1, ids::source::kSourceType), Qt::Key_Down);
    Press(QWizard::NextButton);
    EXPECT_EQ(sheet_.focusWidget(), Find<QLineEdit>(2, ids::database::kCorpusName));
    Type(2, ids::database::kCorpusName, "ok1 ね_");  // the blank, the kana and the underscore beep and are dropped
    EXPECT_EQ(Find<QLineEdit>(2, ids::database::kCorpusName)->text(), "ok1");
    Type(2, ids::database::kPassword, "secret");
    EXPECT_EQ(Find<QLineEdit>(2, ids::database::kPassword)->echoMode(), QLineEdit::Password);
    Press(QWizard::BackButton);
    Press(QWizard::BackButton);
    EXPECT_TRUE(Find<QRadioButton>(0, ids::definition::kCreate)->isChecked());  // still no definition path
    Press(QWizard::NextButton);
    Press(QWizard::NextButton);
    EXPECT_EQ(Find<QLineEdit>(2, ids::database::kCorpusName)->text(), "ok1");
    Press(QWizard::NextButton);

    auto* attributes = Find<QListWidget>(3, ids::other::kAttributes);
    // Fatal, because the click below needs item 1 to exist.
    ASSERT_EQ(attributes->count(), 7);
    EXPECT_EQ(attributes->selectedItems().size(), 7);
    // All seven rows start selected, so a single click on row 1 turns it off; attributes[1] is
    // expected false further down.
    QTest::mouseClick(attributes->viewport(), Qt::LeftButton, {},
                      attributes->visualItemRect(attributes->item(1)).center());
    const QString path = folder_.filePath("new.def");
    // Creating a definition has no path yet, so Finish asks for one first and then shows the
    // message about the source. The answers are queued in that order.
    answers_.AnswerDialog(Kind::SaveFile, {path});
    answers_.AnswerMessage(QMessageBox::Ok);
    Press(QWizard::FinishButton);
    EXPECT_EQ(answers_.Asked().back().text, "Cannot open Input File.");
    EXPECT_EQ(sheet_.currentId(), 3);
    EXPECT_TRUE(sheet_.isVisible());
    EXPECT_EQ(sheet_.Record().source, "/no/such/source");
    EXPECT_EQ(sheet_.Record().sourceType, 1);
    EXPECT_FALSE(sheet_.Record().attributes[1]);
    EXPECT_EQ(sheet_.Record().definitionPath, path);
    // The definition is written before the source check fails, so the file exists although the
    // wizard stays open.
    EXPECT_TRUE(QFile::exists(path));
}

TEST_F(CPendraSheetTest, ModifyReadsTheFileAndWritesItBackWhileCopyAsksForANewOne) {
    CorpusDefinition stored;
    stored.corpusName = QStringLiteral("kept");
    stored.source = QStringLiteral("/no/such/source");
    const QString path = folder_.filePath("old.def");
    ASSERT_TRUE(stored.Save(path));

    // A file that cannot be read keeps the wizard on its first page.
    QTest::mouseClick(Find<QRadioButton>(0, ids::definition::kModify), Qt::LeftButton);
    // The chosen file does not exist: the open dialog comes first, then the message that loading
    // failed.
    answers_.AnswerDialog(Kind::OpenFile, {folder_.filePath("none.def")});
    answers_.AnswerMessage(QMessageBox::Ok);
    Press(QWizard::NextButton);
    EXPECT_EQ(answers_.Asked().back().text, "Failed to load def file.");
    EXPECT_EQ(sheet_.currentId(), 0);

    // Modify is still selected, so a second Next asks for a file again, and this time the loaded
    // values fill the later pages.
    answers_.AnswerDialog(Kind::OpenFile, {path});
    Press(QWizard::NextButton);
    EXPECT_EQ(Find<QLineEdit>(1, ids::source::kSourceFile)->text(), "/no/such/source");
    Press(QWizard::NextButton);
    EXPECT_EQ(Find<QLineEdit>(2, ids::database::kCorpusName)->text(), "kept");
    Type(2, ids::database::kCorpusName, "changed");
    Press(QWizard::NextButton);
    // No save dialog is queued: Modify writes back to the path it was loaded from.
    answers_.AnswerMessage(QMessageBox::Ok);  // the source cannot be opened, but the file is written first
    Press(QWizard::FinishButton);
    // Reading into a new definition proves that the change reached the disk and not just the
    // wizard's record.
    CorpusDefinition reread;
    ASSERT_TRUE(reread.Load(path));
    EXPECT_EQ(reread.corpusName, "changed");

    // Copy: a cancelled open dialog goes on with the values already there; Finish asks where to write.
    Press(QWizard::BackButton);
    Press(QWizard::BackButton);
    Press(QWizard::BackButton);
    EXPECT_TRUE(Find<QRadioButton>(0, ids::definition::kModify)->isChecked());
    QTest::mouseClick(Find<QRadioButton>(0, ids::definition::kCopy), Qt::LeftButton);
    // An empty list of paths stands for a cancelled dialog.
    answers_.AnswerDialog(Kind::OpenFile, {});
    Press(QWizard::NextButton);
    EXPECT_EQ(Find<QLineEdit>(1, ids::source::kSourceFile)->text(), "/no/such/source");
    Press(QWizard::NextButton);
    Press(QWizard::NextButton);
    answers_.AnswerDialog(Kind::SaveFile, {});
    Press(QWizard::FinishButton);
    // Cancelling the save dialog keeps the wizard on its last page, and no message is queued
    // because none should follow.
    EXPECT_EQ(sheet_.currentId(), 3);
    // Zero left over means that each queued prompt really came; together with the failing callback
    // this pins the number of prompts.
    EXPECT_EQ(answers_.Unused(), 0U);
}

TEST_F(CPendraSheetTest, ListsTheServersDatabasesOrSaysWhyNot) {
    const test::TestDatabase database("pendralist");
    const store::Account account = test::DatabaseAccount();
    // The database is created here so that the list has a known name to show. The connection is a
    // temporary and ends with the statement.
    store::Connection(account).Execute("CREATE DATABASE " + store::Connection::QuoteName(database.Name()));
    Press(QWizard::NextButton);
    Press(QWizard::NextButton);
    Type(2, ids::database::kServer, QString::fromStdString(account.server));
    Type(2, ids::database::kUser, QString::fromStdString(account.user));
    Type(2, ids::database::kPassword, QString::fromStdString(account.password));
    QTest::mouseClick(Find<QPushButton>(2, ids::database::kCheckDatabases), Qt::LeftButton);
    auto* list = Find<QListWidget>(2, ids::database::kDatabases);
    // Only the presence of the one name is checked, since the server may hold other databases.
    EXPECT_FALSE(list->findItems(QString::fromStdString(database.Name()), Qt::MatchExactly).isEmpty());

    Type(2, ids::database::kPassword, "wrong");
    answers_.AnswerMessage(QMessageBox::Ok);
    QTest::mouseClick(Find<QPushButton>(2, ids::database::kCheckDatabases), Qt::LeftButton);
    EXPECT_TRUE(answers_.Asked().back().text.startsWith("Failed to connect to MySQL.\nAccess denied"));
    // A failed connection also empties the list, so names from the earlier success do not linger
    // beside the error.
    EXPECT_EQ(list->count(), 0);

    // The server's name may carry its port.
    SilentServer silent;
    Type(2, ids::database::kServer, silent.Name());
    answers_.AnswerMessage(QMessageBox::Ok);
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(Find<QPushButton>(2, ids::database::kCheckDatabases), Qt::LeftButton);
    // The click returns only after the attempt is given up and the message answered, so the clock
    // covers the whole wait, in milliseconds.
    EXPECT_LT(clock.elapsed(), 5000);
    // One connection reached the server: the wizard does not try again by itself.
    EXPECT_EQ(silent.Reached(), 1);
    EXPECT_TRUE(answers_.Asked().back().text.startsWith("Failed to connect to MySQL.\n"));
    EXPECT_EQ(answers_.Unused(), 0U);
}

}  // namespace
}  // namespace pendra
