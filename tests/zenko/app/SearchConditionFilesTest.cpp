/*
 * Saves and loads search conditions through the file dialogs and checks the file names, the bytes
 * written, the messages and what reaches the search bar. Answers are queued in the order the
 * prompts will come, the file dialog first and then its messages, before the call that asks for
 * them. The encoding tests put raw bytes on disk, load them under a chosen engine encoding, and
 * read the bar back through its tag line.
 */
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iterator>

#include "engine/text/Encoding.h"
#include "kwicoption/AppSettings.h"
#include "kwicoption/ScopedSetting.h"
#include "platform/ui/QueuedAnswers.h"
#include "zenko/app/SearchConditionFiles.h"
#include "zenko/conditions/KwicSearchBar.h"

namespace zenko {
namespace {

TEST(SearchConditionFilesTest, ANameWithoutExtensionTakesTheConditionFilesOneAndTheRecordsNameIsRefused) {
    kwicoption::GetAppSettings().Set(kwicoption::setting::EngineEncode, QStringLiteral("UTF-8"));
    QTemporaryDir folder;
    QMainWindow window;
    // The window is the bar's parent and deletes it, so there is no delete here.
    auto* bar = new CKwicSearchBar(&window);
    window.addDockWidget(Qt::TopDockWidgetArea, bar);
    SearchConditionFiles files(*bar, window);
    platform::ui::QueuedAnswers answers(
        [](const platform::ui::PromptRequest& request) { ADD_FAILURE() << request.text.toStdString(); });
    struct Case {
        const char* chosen;
        const char* written;  // empty: refused
    };
    // The reserved name is refused with or without its extension and in either case of letters,
    // while an extension the user typed, such as .txt, is kept.
    const Case cases[] = {
        {"nouns", "nouns.cnd"}, {"verbs.txt", "verbs.txt"}, {"lastsearch", ""}, {"LASTSEARCH.CND", ""}};
    for (const Case& c : cases) {
        // The prompts add up over the cases, so each case counts from here: one for an accepted
        // name, two when the refusal follows the dialog.
        const std::size_t before = answers.Asked().size();
        answers.AnswerDialog(platform::ui::PromptRequest::Kind::SaveFile, {folder.filePath(c.chosen)});
        if (!*c.written) answers.AnswerMessage(QMessageBox::Ok);
        files.Save();
        if (*c.written) {
            EXPECT_TRUE(QFile::exists(folder.filePath(c.written))) << c.chosen;
            EXPECT_EQ(answers.Asked().size(), before + 1) << c.chosen;
        } else {
            ASSERT_EQ(answers.Asked().size(), before + 2) << c.chosen;
            EXPECT_EQ(answers.Asked().back().text, "Cannot use reserved filename.");
        }
    }
    // The refused names have left no file behind.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), (QStringList{"nouns.cnd", "verbs.txt"}));
}

// The order of the members matters: the encoding is set before the bar exists, the bar needs the
// window, and the files object needs the bar. They are destroyed in reverse, so the files object
// is gone before the window deletes the bar.
class ConditionFileEncodingTest : public testing::Test {
protected:
    ConditionFileEncodingTest()
        : bar_(new CKwicSearchBar(&window_)),
          files_(*bar_, window_),
          answers_([](const platform::ui::PromptRequest& request) { ADD_FAILURE() << request.text.toStdString(); }) {
        window_.addDockWidget(Qt::TopDockWidgetArea, bar_);
    }

    // The bytes go out unconverted, so a test decides the file's encoding itself. The file is
    // closed on return, before a load reads it.
    QString File(const char* name, const std::string& bytes) {
        QString path = folder_.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), std::ssize(bytes));
        return path;
    }
    QByteArray Bytes(const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    // Chooses the file and answers the messages that it gives.
    void Load(const QString& path, int messages = 0) {
        answers_.AnswerDialog(platform::ui::PromptRequest::Kind::OpenFile, {path});
        // A message beyond the number given here finds no answer and fails the test.
        for (int i = 0; i < messages; ++i) answers_.AnswerMessage(QMessageBox::Ok);
        files_.Load();
    }
    // The tag page's line, as the bar writes it.
    QString TagLine() {
        std::string text;
        // UTF-8 is used whatever the engine encoding is, so the expected lines stay the same when
        // a test changes the setting.
        bar_->WriteConditions(text, engine::Encoding::Utf8());
        const QString whole = QString::fromStdString(text);
        // The match starts at the newline before the G, so the line begins at at + 1 and ends
        // before the next newline. In "A\nG x\n" at is 1 and the next newline is at 5, which gives
        // 5 - 1 - 1 = 3 characters, "G x". With no tag line at is -1 and the text's first line
        // comes back, which then fails the comparison.
        const qsizetype at = whole.indexOf(QStringLiteral("\nG "));
        return whole.mid(at + 1, whole.indexOf(u'\n', at + 1) - at - 1);
    }

    // The tests change the encoding as they go; it is given back when the test ends.
    kwicoption::ScopedSetting<QString> encoding_{kwicoption::setting::EngineEncode, QStringLiteral("Shift_JIS")};
    QTemporaryDir folder_;
    QMainWindow window_;
    CKwicSearchBar* bar_;
    SearchConditionFiles files_;
    platform::ui::QueuedAnswers answers_;
};

const std::string kNounLine = "G (\"\" B0:0 ((0 0 pos \"名詞\" ) ))\n";

std::string ShiftJis(const std::string& utf8) {
    return engine::Encoding("Shift_JIS").Encode(QString::fromStdString(utf8));
}

// A file in the engine encoding reads as it is; one that this program wrote as UTF-8 before, or one from a program
// set to another encoding, reads in its own and says so. A save writes the engine encoding.
TEST_F(ConditionFileEncodingTest, ConditionFilesAreInTheEngineEncodingAndOlderOnesStillRead) {
    const std::string shiftJis = ShiftJis(kNounLine);
    // The section header is ASCII and has the same bytes in both encodings, so only the noun tells
    // them apart.
    Load(File("sjis.cnd", "[Advanced]\n" + shiftJis));
    EXPECT_EQ(TagLine(), QString::fromStdString(kNounLine).trimmed()) << TagLine().toStdString();
    EXPECT_EQ(answers_.Asked().size(), 1u) << "no message";

    const QString utf8 = File("utf8.cnd", "[Advanced]\n" + kNounLine);
    Load(utf8, 1);
    EXPECT_EQ(answers_.Asked().back().text,
              utf8 + " is written in UTF-8, not in the engine encoding Shift_JIS: it is read as UTF-8.");
    EXPECT_EQ(TagLine(), QString::fromStdString(kNounLine).trimmed()) << TagLine().toStdString();

    answers_.AnswerDialog(platform::ui::PromptRequest::Kind::SaveFile, {utf8});
    files_.Save();
    // The saved file holds more than the tag line, so the test looks for the line's bytes within
    // it.
    EXPECT_NE(Bytes(utf8).indexOf(QByteArray::fromStdString(shiftJis)), -1) << Bytes(utf8).toStdString();
    EXPECT_EQ(answers_.Unused(), 0u);
}

// 份 is not in Shift_JIS: saved, it would become another character, so the file is not written.
TEST_F(ConditionFileEncodingTest, ConditionsTheEngineEncodingCannotCarryAreNotSaved) {
    // The file is read under UTF-8 so that 份 reaches the bar without a message; the switch to
    // Shift_JIS then makes the save fail.
    kwicoption::GetAppSettings().Set(kwicoption::setting::EngineEncode, QStringLiteral("UTF-8"));
    Load(File("kanji.cnd", "[Advanced]\nG (\"\" B0:0 ((0 0 morph \"份\" ) ))\n"));
    kwicoption::GetAppSettings().Set(kwicoption::setting::EngineEncode, QStringLiteral("Shift_JIS"));
    const QString path = folder_.filePath("kept.cnd");
    answers_.AnswerDialog(platform::ui::PromptRequest::Kind::SaveFile, {path});
    answers_.AnswerMessage(QMessageBox::Ok);
    files_.Save();
    EXPECT_EQ(answers_.Asked().back().text,
              "Error in " + path +
                  ":\n  The engine encoding Shift_JIS cannot carry every character of these conditions, so they were "
                  "not saved. Set Engine.Encode to UTF-8 to keep them.");
    EXPECT_FALSE(QFile::exists(path));
    // The last search is refused for the same reason, but the error comes back as the return
    // value, so no answer is queued for it.
    EXPECT_TRUE(files_.WriteLastSearch().contains("cannot carry every character"));
}

// A bad item on the tag line keeps the columns read before it; what is no file is not read at all.
TEST_F(ConditionFileEncodingTest, ABadTagLineKeepsItsFirstColumnsAndOnlyFilesAreRead) {
    // The first two columns are complete and the third breaks off after "(2 x". The bar keeps the
    // two and writes them back with the closing brackets that the file lacks.
    const QString bad =
        File("bad.cnd", ShiftJis("[Advanced]\nG (\"\" B0:0 ((0 0 pos \"名詞\" ) (1 1 morph \"を\" ) (2 x\n"));
    Load(bad, 1);
    EXPECT_EQ(answers_.Asked().back().text, "Error in " + bad + ":\n  Format error in [Advanced] section.");
    EXPECT_EQ(TagLine(), QStringLiteral("G (\"\" B0:0 ((0 0 pos \"名詞\" ) (1 1 morph \"を\" ) ))"))
        << TagLine().toStdString();

    // Both paths exist, but one is a device whose data never ends and the other is a directory, so
    // they have to be turned away before any reading.
    for (const QString& path : {QStringLiteral("/dev/zero"), folder_.path()}) {
        Load(path, 1);
        EXPECT_EQ(answers_.Asked().back().text, "Error in " + path + ":\n  It is not a regular file.");
    }
}

}  // namespace
}  // namespace zenko
