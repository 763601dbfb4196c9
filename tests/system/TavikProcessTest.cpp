// Tavik as a process of its own, started on a profile of its own and driven only through the X server: a corpus
// added from the Corpus page's file dialog, a string search from the String page, its hits read from what Tavik
// copies, every sentence exported through Save As and its file dialog, every word counted into a grid that is saved
// as CSV, and Exit.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

#include "kwicoption/AppSettings.h"
#include "system/ForeignWindow.h"
#include "system/TavikCorpus.h"
#include "system/TavikWindow.h"

namespace system_test {
namespace {

// The grid's column of the count in the first corpus.
constexpr int kCountColumn = 8;

class TavikProcessTest : public testing::Test {
protected:
    TavikProcessTest() {
        qputenv("XDG_CONFIG_HOME", home_.filePath("config").toUtf8());
        qputenv("XDG_DATA_HOME", home_.filePath("data").toUtf8());
        kwicoption::AppSettings& settings = kwicoption::GetAppSettings();
        settings.Load();
        settings.SetEngineEncode(QStringLiteral("UTF-8"));
        settings.Save();
    }

    void Shot(const QString& name) const {
        if (const QString folder = qEnvironmentVariable("TAVIK_SCREENSHOTS"); !folder.isEmpty())
            tavik_.Window().Grab().save(QStringLiteral("%1/tavik-process-%2.png").arg(folder, name));
    }

    // What the window showed when a step did not happen is kept with the screenshots.
    bool Step(bool happened, const char* name) const {
        if (!happened) Shot(QStringLiteral("%1-unexpected").arg(QLatin1String(name)));
        return happened;
    }

    // A file dialog of Tavik's, by its title: the path typed into its name field, then the keys that end it.
    static void AnswerFileDialog(const QString& title, const QString& path, const QStringList& keys) {
        ForeignWindow dialog;
        ASSERT_TRUE(dialog.Find(title, 30000)) << title.toStdString();
        ASSERT_TRUE(dialog.HasKeyboard(30000));
        dialog.Keys({QStringLiteral("ctrl+a")});
        dialog.Type(path);
        dialog.Keys(keys);
        ASSERT_TRUE(QTest::qWaitFor([&] { return ForeignWindow::Visible(title).isEmpty(); }, 30000));
    }

    QTemporaryDir home_;
    TavikCorpus corpus_{QStringLiteral("process"), QStringLiteral(SAMPLE_FOLDER "/corpus"),
                        home_.filePath("sample.def")};
    QStringList sentences_ = SampleSentences();
    TavikWindow tavik_;
};

TEST_F(TavikProcessTest, AddsACorpusSearchesItAndExportsEverySentenceThroughItsFileDialogs) {
    ASSERT_TRUE(tavik_.Start({}));
    ASSERT_TRUE(tavik_.TakeKeyboard());
    Shot(QStringLiteral("start"));
    tavik_.Keys({QStringLiteral("alt+a")});  // the Corpus page's "&Add..."
    AnswerFileDialog(QStringLiteral("Add Corpus Definition Files"), corpus_.Definition(), {QStringLiteral("Return")});
    ASSERT_FALSE(HasFatalFailure());

    ASSERT_TRUE(Step(tavik_.TakeKeyboard(), "keyboard"));
    ASSERT_TRUE(Step(tavik_.SearchString(QStringLiteral("料理")), "search"));
    Shot(QStringLiteral("hits"));
    const auto hits = tavik_.CopyAll();
    const int expected = Matches(sentences_, QStringLiteral("料理"));
    ASSERT_GT(expected, 1);
    ASSERT_EQ(static_cast<int>(hits.size()), expected);
    for (const auto& item : hits)
        EXPECT_TRUE(item->centre.ToText(item->centre.Size(), false, false).contains(QStringLiteral("料理")));

    // Every sentence from the Corpus page, then Save As in the CaboCha format: the fourth type of the dialog's list.
    ASSERT_TRUE(Step(tavik_.DeleteAll(), "delete-all"));
    // "Select &Corpus" comes after "&Collocation Table".
    ASSERT_TRUE(tavik_.OpenMenu(TavikWindow::Search));
    ASSERT_TRUE(tavik_.Press({QStringLiteral("c")}));
    ASSERT_TRUE(tavik_.Press({QStringLiteral("c")}));
    ASSERT_TRUE(tavik_.Press({QStringLiteral("Return")}));
    tavik_.Keys({QStringLiteral("F5")});
    ASSERT_TRUE(Step(tavik_.AnswerEnded(), "every-sentence"));
    EXPECT_EQ(static_cast<int>(tavik_.CopyAll().size()), static_cast<int>(sentences_.size()));
    const QString path = home_.filePath("every.cabocha");
    ASSERT_TRUE(tavik_.OpenMenu(TavikWindow::File));
    tavik_.Keys({QStringLiteral("a")});  // Save &As...
    AnswerFileDialog(QStringLiteral("名前を付けて保存"), path,
                     {QStringLiteral("Tab"), QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Down"),
                      QStringLiteral("Return")});
    ASSERT_FALSE(HasFatalFailure());
    // The file is written whole under its name, so once it is there it holds every sentence.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(path); }, 60000));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList exported;
    QString sentence;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (line == QStringLiteral("EOS")) {
            exported << sentence;
            sentence.clear();
        } else if (line.contains(u'\t')) {
            sentence += line.section(u'\t', 0, 0);
        }
    }
    QStringList loaded = sentences_;
    std::sort(exported.begin(), exported.end());
    std::sort(loaded.begin(), loaded.end());
    EXPECT_EQ(exported, loaded);

    // The word count of every word, in the CSV file of its grid: the total's row first, then a row for each word.
    const QString counts = home_.filePath("counts.csv");
    ASSERT_TRUE(Step(tavik_.CountWordsInto(counts), "count"));
    Shot(QStringLiteral("count"));
    // Saved whole under its name, as the export is.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(counts); }, 60000));
    QFile csv(counts);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    // Every cell follows a comma; no byte of a word in this file's encoding is a comma or a quote.
    const QList<QByteArray> rows = csv.readAll().split('\n');
    ASSERT_GT(rows.size(), 2);
    const auto count = [](const QByteArray& row) { return row.split(',').value(kCountColumn).toLongLong(); };
    long long words = 0;
    for (qsizetype row = 1; row < rows.size(); ++row) words += count(rows[row]);
    EXPECT_EQ(count(rows[0]), 2135);
    EXPECT_EQ(words, 2135);

    // Exit, without saving the list as a worksheet.
    ASSERT_TRUE(tavik_.TakeKeyboard());
    const QStringList main = ForeignWindow::Visible(QStringLiteral("Tavik - \\[.*\\]"));
    ASSERT_TRUE(tavik_.OpenMenu(TavikWindow::File));
    tavik_.Keys({QStringLiteral("x")});  // E&xit
    ForeignWindow question;
    ASSERT_TRUE(question.FindAnother(QStringLiteral("Tavik"), main, 30000)) << "Save changes?";
    ASSERT_TRUE(question.HasKeyboard(30000));
    Shot(QStringLiteral("exit"));
    question.Keys({QStringLiteral("alt+n")});
    EXPECT_TRUE(tavik_.Ended(30000));
}

}  // namespace
}  // namespace system_test
