/*
 * Takes the corpus wizard from its first page to Finish with simulated clicks and keys, runs the
 * converter it starts, and then searches the new corpus with the Trelk program through the saved
 * definition file. The fixture supplies a temporary folder, a database account, a test database
 * and a queue of prepared answers. An answer has to be queued before the click that opens its
 * prompt. The second half of the test builds on the first: it opens the definition saved there and
 * converts the same folder again, now with a broken file in it.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/model/Corpus.h"
#include "pendra/CPendraSheet.h"
#include "pendra/DefinitionPage.h"
#include "pendra/Ids.h"
#include "platform/ProgramPaths.h"
#include "platform/ui/QueuedAnswers.h"
#include "support/TestDatabase.h"
#include "widgets/CShellCtrl.h"
#include "widgets/CShellView.h"
#include "widgets/Ids.h"

namespace pendra {
namespace {

using Kind = platform::ui::PromptRequest::Kind;

// One sentence of two chunks, each headed by a line with an asterisk, and three tokens. 猫 and が
// are neighbours and occur once, so a search for 猫が has to give exactly one hit.
constexpr char kSentence[] =
    "* 0 1D 0/1 0.0\n猫\t名詞,一般,*,*,*,*,猫,ネコ,ネコ\nが\t助詞,格助詞,一般,*,*,*,が,ガ,ガ\n"
    "* 1 -1D 0/0 0.0\n鳴く\t動詞,自立,*,*,五段・カ行イ音便,基本形,鳴く,ナク,ナク\nEOS\n";

// A failed assertion leaves only this function, not the calling test. The file is closed on
// return, so the converter can read the bytes afterwards.
void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Each character goes to the widget as a key press of its own, so the field can refuse it as it
// would in real typing; QLineEdit::setText() would bypass a validator.
void TypeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
    }
}

// An account of its own, whose password holds a quote, a blank and a backslash.
class QuotedAccount {
public:
    // The process id keeps the accounts of simultaneous runs apart. An account left under the same
    // name by an interrupted run is dropped first, or CREATE USER would fail.
    QuotedAccount() : name_("pendra" + std::to_string(getpid())) {
        store::Connection admin(test::DatabaseAccount());
        admin.Execute("DROP USER IF EXISTS " + admin.Quote(name_) + "@localhost");
        admin.Execute("CREATE USER " + admin.Quote(name_) + "@localhost IDENTIFIED BY " + admin.Quote(password_));
        admin.Execute("GRANT ALL ON *.* TO " + admin.Quote(name_) + "@localhost");
    }
    ~QuotedAccount() {
        store::Connection admin(test::DatabaseAccount());
        admin.TryExecute("DROP USER IF EXISTS " + admin.Quote(name_) + "@localhost");
    }
    QString User() const { return QString::fromStdString(name_); }
    QString Password() const { return QString::fromStdString(password_); }

private:
    std::string name_;
    std::string password_ = "it's \"a\" pass\\word";
};

// How many hits the real engine finds for the text, through the definition file.
int Hits(const QString& definitionPath, const QString& text) {
    // A result of -1 means that the search could not be carried out, which differs from 0, a
    // search without hits.
    engine::Corpus corpus;
    if (!corpus.ReadDefinition(definitionPath)) return -1;
    QProcess trelk;
    trelk.start(platform::FindProgram("Trelk"), {});
    if (!trelk.waitForStarted()) return -1;
    // Both values go into one call of arg(), so a percent sign in the first is not taken for a
    // placeholder.
    const QString search =
        QStringLiteral("S (\"%1\" 0 \"%2\" ((IgnoreCase 0) (UseRegExp 0) ))\n").arg(corpus.corpusName, text);
    // The corpus has to be opened before the search, so both commands go out in that order,
    // encoded as the open command announces.
    trelk.write((corpus.GetOpenCommand(QStringLiteral("UTF-8")) + search).toUtf8());
    // The end of input tells the engine that no more commands follow; the wait below is for its
    // exit.
    trelk.closeWriteChannel();
    if (!trelk.waitForFinished(30000)) return -1;
    int hits = 0;
    // Each output line that begins with "R " counts as one hit; the other lines are skipped.
    for (const QByteArray& line : trelk.readAllStandardOutput().split('\n')) hits += line.startsWith("R ") ? 1 : 0;
    return hits;
}

class LoadOwnCorpusTest : public testing::Test {
protected:
    LoadOwnCorpusTest()
        : answers_([](const platform::ui::PromptRequest& request) {
              ADD_FAILURE() << "Unexpected prompt: " << request.text.toStdString();
          }),
          corpus_("pendrashow") {}

    // The result is null when the page holds no line edit of that name, so page number and id have
    // to belong together.
    QLineEdit* Edit(CPendraSheet& sheet, int page, int id) {
        return sheet.Page(page)->findChild<QLineEdit*>(widgets::IdName(id));
    }
    void Press(CPendraSheet& sheet, QWizard::WizardButton which) {
        QTest::mouseClick(sheet.button(which), Qt::LeftButton);
    }
    // Runs the converter as the wizard does after Finish, and waits for its end.
    int Convert(CPendraSheet& sheet, QString* output) {
        const auto view = sheet.RunConverter();
        // The spy is connected before the view is shown, so that it records the end whenever it
        // comes. The first argument of the signal is the exit code. If no end comes within a
        // minute the result is -1 and the output keeps its former text.
        QSignalSpy ended(view.get(), &widgets::CShellView::ended);
        view->show();
        if (!ended.wait(60000)) return -1;
        *output = view->Console().toPlainText();
        // The status line has to show the same code as the signal, for example "Done. Return code
        // = 0".
        EXPECT_EQ(view->Status(), QStringLiteral("Done. Return code = %1\n").arg(ended.front().front().toInt()));
        view->reject();
        return ended.front().front().toInt();
    }

    // Members are destroyed in reverse order: the database first, then the account, and the folder
    // last.
    QTemporaryDir root_;
    platform::ui::QueuedAnswers answers_;
    QuotedAccount account_;
    test::TestDatabase corpus_;
};

TEST_F(LoadOwnCorpusTest, AFolderWithBlanksAndJapaneseBecomesACorpusThatTheEngineSearches) {
    const QString folder = root_.filePath("my 日本語 corpus");
    ASSERT_TRUE(QDir().mkpath(folder));
    Write(folder + "/a.cabocha", kSentence);
    const QString definition = root_.filePath("定義 one.def");
    // No underscore: the name field takes letters and digits only.
    const QString name = QString::fromStdString(corpus_.Name()).remove('_');
    const test::TestDatabase dropped(name.toStdString());  // so that it goes after the test

    CPendraSheet sheet;
    sheet.show();
    Press(sheet, QWizard::NextButton);
    answers_.AnswerDialog(Kind::FileOrFolder, {folder});
    QTest::mouseClick(sheet.Page(1)->findChild<QAbstractButton*>(widgets::IdName(ids::source::kBrowseSource)),
                      Qt::LeftButton);
    // One press moves the selection on by one entry, so this step and the next depend on the order
    // of the entries.
    QTest::keyClick(sheet.Page(1)->findChild<QComboBox*>(widgets::IdName(ids::source::kSourceType)),
                    Qt::Key_Down);  // CaboCha
    QTest::keyClick(sheet.Page(1)->findChild<QComboBox*>(widgets::IdName(ids::source::kSpacing)),
                    Qt::Key_Down);  // Japanese
    Press(sheet, QWizard::NextButton);
    TypeText(Edit(sheet, 2, ids::database::kCorpusName), name);
    TypeText(Edit(sheet, 2, ids::database::kUser), account_.User());
    TypeText(Edit(sheet, 2, ids::database::kPassword), account_.Password());
    Press(sheet, QWizard::NextButton);
    answers_.AnswerDialog(Kind::SaveFile, {definition});
    answers_.AnswerMessage(QMessageBox::Ok);  // no server: this machine's
    Press(sheet, QWizard::FinishButton);
    ASSERT_FALSE(sheet.isVisible());
    // The server field was left empty; the confirmed message turns that into localhost.
    EXPECT_EQ(sheet.Record().server, "localhost");

    QString output;
    EXPECT_EQ(Convert(sheet, &output), 0) << output.toStdString();
    // The password contains "pass", so finding that here would mean that it had reached the
    // console.
    EXPECT_FALSE(output.contains("pass")) << output.toStdString();
    EXPECT_EQ(Hits(definition, "猫が"), 1);

    // A load that fails shows the converter's reason and code, and the corpus that was there still answers.
    Write(folder + "/b.cabocha", "* 0 1D\n猫\n");
    CPendraSheet again;
    again.show();
    // The choice to modify comes before Next, because leaving the first page is what asks for the
    // definition file.
    QTest::mouseClick(again.Page(0)->findChild<QAbstractButton*>(widgets::IdName(ids::definition::kModify)),
                      Qt::LeftButton);
    answers_.AnswerDialog(Kind::OpenFile, {definition});
    Press(again, QWizard::NextButton);
    Press(again, QWizard::NextButton);
    // The quote, the blank and the backslash have to survive being saved to the definition file
    // and read back.
    EXPECT_EQ(Edit(again, 2, ids::database::kPassword)->text(), account_.Password());
    Press(again, QWizard::NextButton);
    answers_.AnswerMessage(QMessageBox::Yes);  // replace the corpus
    Press(again, QWizard::FinishButton);
    ASSERT_FALSE(again.isVisible());
    EXPECT_NE(Convert(again, &output), 0);
    // The second line of b.cabocha is a bare 猫 without the tab and the features that follow a
    // token in the first file. This check also rules out a timeout: the output would then still be
    // that of the first run, made before b.cabocha existed.
    EXPECT_TRUE(output.contains("b.cabocha:2")) << output.toStdString();
    EXPECT_EQ(Hits(definition, "猫が"), 1);
    // An answer left over would mean that an expected prompt never appeared.
    EXPECT_EQ(answers_.Unused(), 0U);
}

}  // namespace
}  // namespace pendra
