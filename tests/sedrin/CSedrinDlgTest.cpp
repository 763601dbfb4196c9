/*
 * Works the settings dialog the way a user does, by typing, clicking and pressing keys. Settings
 * go to a temporary profile, so they can be prepared before a dialog exists or found again by a
 * second one. A Recorder named cabocha shows which arguments a run passed on, and prompts take
 * their answers from a queue. A prompt without a fitting answer fails the test.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "platform/Profile.h"
#include "platform/ui/QueuedAnswers.h"
#include "sedrin/CSedrinDlg.h"
#include "sedrin/Ids.h"
#include "support/Recorder.h"
#include "widgets/CShellView.h"
#include "widgets/Ids.h"

namespace sedrin {
namespace {

class CSedrinDlgTest : public testing::Test {
protected:
    CSedrinDlgTest()
        : answers_([](const platform::ui::PromptRequest& request) {
              ADD_FAILURE() << "Unexpected prompt: " << request.text.toStdString();
          }) {
        // Applies to QSettings objects made from now on, so it has to come before the first
        // dialog.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, profile_.path());
    }

    // A missing control is recorded as a failure but does not end the test, because the fatal
    // assertions of GoogleTest cannot be used in a function that returns a value.
    template <typename Control>
    static Control* Find(QWidget& dialog, int id) {
        auto* control = dialog.findChild<Control*>(widgets::IdName(id));
        EXPECT_NE(control, nullptr) << id;
        return control;
    }
    // Presses the button, and closes the run window that it opens once the program has ended.
    static QString RunAndClose(CSedrinDlg& dialog, int id) {
        QString shown;
        // The click below does not return until the run window is closed, so this is queued
        // beforehand and runs inside that window's event loop. It fills shown before reject() lets
        // the click return.
        QTimer::singleShot(0, [&] {
            auto* view = dialog.findChild<widgets::CShellView*>();
            ASSERT_NE(view, nullptr);
            EXPECT_EQ(view->windowTitle(), "CabochaView");
            EXPECT_TRUE(QTest::qWaitFor([&] { return view->Status().startsWith("Done. Return code = 0"); }));
            // Read by property name, so the type of the console widget need not be known here.
            shown = view->findChild<QWidget*>("console")->property("plainText").toString();
            view->reject();
        });
        QTest::mouseClick(Find<QPushButton>(dialog, id), Qt::LeftButton);
        return shown;
    }

    QTemporaryDir profile_;
    platform::ui::QueuedAnswers answers_;
};

TEST_F(CSedrinDlgTest, RunsTheParserWithItsSettingsAndKeepsThemForNextTime) {
    test::Recorder cabocha("cabocha");
    {
        CSedrinDlg dialog;
        dialog.show();
        QTest::keyClicks(Find<QLineEdit>(dialog, ids::kInputFile), "my \"input\" \\ file.txt");
        // One step down from the preset analyzer selects mecab, which becomes -amecab.
        QTest::keyClick(Find<QComboBox>(dialog, ids::kAnalyzerType), Qt::Key_Down);  // mecab
        const QString shown = RunAndClose(dialog, ids::kRun);
        EXPECT_EQ(cabocha.Arguments(), QStringList({"-amecab", "my \"input\" \\ file.txt"}));
        EXPECT_TRUE(shown.startsWith("> cabocha -amecab \"my \\\"input\\\" \\\\ file.txt\"\n")) << shown.toStdString();

        // Asking for the version passes -v alone, without the analyzer or the input file.
        RunAndClose(dialog, ids::kShowVersion);
        EXPECT_EQ(cabocha.Arguments(), QStringList({"-v"}));

        // The resource file stands in for the other settings.
        QTest::mouseClick(Find<QCheckBox>(dialog, ids::kUseResourceFile), Qt::LeftButton);
        EXPECT_TRUE(Find<QLineEdit>(dialog, ids::kResourceFile)->isEnabled());
        EXPECT_FALSE(Find<QLineEdit>(dialog, ids::kInputFile)->isEnabled());
        EXPECT_FALSE(Find<QComboBox>(dialog, ids::kOutputFormat)->isEnabled());
        QTest::keyClicks(Find<QLineEdit>(dialog, ids::kResourceFile), "all.rc");
        QTest::mouseClick(Find<QPushButton>(dialog, ids::kExit), Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
    }
    // The first dialog is gone by now, so these values can only come from the stored settings.
    CSedrinDlg reopened;
    EXPECT_EQ(Find<QLineEdit>(reopened, ids::kInputFile)->text(), "my \"input\" \\ file.txt");
    EXPECT_TRUE(Find<QCheckBox>(reopened, ids::kUseResourceFile)->isChecked());
    EXPECT_FALSE(Find<QLineEdit>(reopened, ids::kInputFile)->isEnabled());
    // The input file is still passed although its field is disabled, whereas -amecab gives way to
    // the resource file.
    EXPECT_EQ(reopened.Settings().GetArguments(), QStringList({"-rall.rc", "my \"input\" \\ file.txt"}));
}

TEST_F(CSedrinDlgTest, TellsWhenTheResourceFileCannotBeWritten) {
    CSedrinDlg dialog;
    // The folder "missing" does not exist, so the file cannot be created. The second answer is for
    // the warning that follows the file dialog.
    answers_.AnswerDialog(platform::ui::PromptRequest::Kind::SaveFile, {profile_.filePath("missing/out.rc")});
    answers_.AnswerMessage(QMessageBox::Ok);
    QTest::mouseClick(Find<QPushButton>(dialog, ids::kSaveResourceFile), Qt::LeftButton);
    EXPECT_EQ(answers_.Asked().back().text, "File I/O Error");
    EXPECT_EQ(answers_.Asked().back().icon, QMessageBox::Warning);
}

TEST_F(CSedrinDlgTest, AnEditorThatCannotStartIsNamedInABoxTitledError) {
    // Stored before the dialog is made, in the place where it looks for its settings. The
    // temporary QSettings writes its change when it is destroyed at the end of the statement.
    QSettings(QString::fromUtf8(platform::kOrganisation), QStringLiteral("Sedrin"))
        .setValue(QStringLiteral("OtherSettings/Editor"), QStringLiteral("no-such-editor -w"));
    CSedrinDlg dialog;
    dialog.show();
    QTest::keyClicks(Find<QLineEdit>(dialog, ids::kInputFile), "in.txt");
    answers_.AnswerMessage(QMessageBox::Ok);
    QTest::mouseClick(Find<QPushButton>(dialog, ids::kEditInput), Qt::LeftButton);
    ASSERT_EQ(answers_.Asked().size(), 1u);
    const platform::ui::PromptRequest box = answers_.Asked().back();
    EXPECT_EQ(box.caption, "Error");
    EXPECT_EQ(box.icon, QMessageBox::Information);
    // The command is shown with the editor's own option first and the input file after it. Only
    // the start of the text is compared, as what follows the line break is left open.
    EXPECT_TRUE(box.text.startsWith("command = [no-such-editor -w in.txt]\n  ")) << box.text.toStdString();
}

TEST_F(CSedrinDlgTest, AnOutputFileNamedWithoutAnExtensionTakesTheParsedFilesOne) {
    CSedrinDlg dialog;
    using Kind = platform::ui::PromptRequest::Kind;
    // The third case has a dot in a folder name, which must not pass for an extension: only the
    // last part of the path decides.
    const std::pair<QString, QString> cases[] = {{"/data/out", "/data/out.cabocha"},
                                                 {"/data/out.txt", "/data/out.txt"},
                                                 {"/data/v1.2/out", "/data/v1.2/out.cabocha"}};
    for (const auto& [chosen, field] : cases) {
        // One answer is queued for each click, and the same dialog is used throughout, so each
        // choice has to replace the one before.
        answers_.AnswerDialog(Kind::SaveFile, {chosen});
        QTest::mouseClick(Find<QPushButton>(dialog, ids::kBrowseOutput), Qt::LeftButton);
        EXPECT_EQ(Find<QLineEdit>(dialog, ids::kOutputFile)->text(), field);
    }
    // The input file is opened as chosen.
    answers_.AnswerDialog(Kind::OpenFile, {"/data/in"});
    QTest::mouseClick(Find<QPushButton>(dialog, ids::kBrowseInput), Qt::LeftButton);
    EXPECT_EQ(Find<QLineEdit>(dialog, ids::kInputFile)->text(), "/data/in");
}

}  // namespace
}  // namespace sedrin
