// Saves onto a really full file system: each must fail with a reason, leave the old file whole and leave no
// partial file beside it.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <iterator>

#include "engine/model/Corpus.h"
#include "faults/FullDisk.h"
#include "pendra/CorpusDefinition.h"
#include "platform/SafeFile.h"
#include "support/TestDatabase.h"

namespace faults {
namespace {

const QByteArray kOld = "the old contents, which must survive\n";

// Has to run before Fill, since it needs free space. The file is closed, and its bytes are
// flushed, when the function returns.
QString WriteOld(const FullDisk& disk, const QString& name) {
    QString path = QDir(disk.Folder()).filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kOld);
    return path;
}

// The fallback text differs from `kOld`, so a file that is missing or unreadable fails the
// comparison instead of passing as empty.
QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(cannot be read)");
}

// Both a write too large for any buffer and one small enough to wait in a buffer until the file is closed.
TEST(FullDiskTest, ASaveFailsWithAReasonAndKeepsTheOldFile) {
    FullDisk disk;
    if (!disk.Entered()) return;
    const QString path = WriteOld(disk, "worksheet.kwc");
    disk.Fill();
    // 1 MiB is four times the 256 KiB of the tmpfs, so this content would not fit even on the
    // empty disk.
    const QByteArray big(1 << 20, 'n');
    const struct {
        const char* name;
        std::function<bool(QString*)> save;
    } saves[] = {
        {"large", [&](QString* error) { return platform::SaveFile(path, big, error); }},
        {"buffered",
         [&](QString* error) {
             // The callback returns true once the buffer has taken the four bytes. The expected
             // false then comes from a later step, when the buffer is written out.
             return platform::SaveFile(
                 path, [](QIODevice& file) { return file.write("new\n", 4) == 4; }, error);
         }},
    };
    // Both saves run over the same old file, so the second one also starts from the folder as the
    // first one left it.
    for (const auto& [name, save] : saves) {
        SCOPED_TRACE(name);
        QString error;
        EXPECT_FALSE(save(&error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(Read(path), kOld);
        EXPECT_EQ(disk.Files(), QStringList{"worksheet.kwc"});
    }
}

TEST(FullDiskTest, ColourRulesKeepTheirOldFile) {
    FullDisk disk;
    if (!disk.Entered()) return;
    const QString definition = QDir(disk.Folder()).filePath("c.def");
    QFile file(definition);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("corpusname=c\n");
    // Closed here and not at the end of the scope, so that the definition is on the disk before
    // Fill takes the space and before the corpus reads it.
    file.close();
    // SaveColorRules is given no path. The test relies on the rules belonging to c.clr, beside the
    // c.def that the corpus has read.
    const QString rules = WriteOld(disk, "c.clr");
    disk.Fill();
    engine::Corpus corpus;
    // Reading needs no free space, so the definition still loads from the full disk, and the save
    // is the first step that can run out of it.
    ASSERT_TRUE(corpus.ReadDefinition(definition));
    corpus.colorRules[0].SetEnabled(true);
    corpus.colorRules[0].SetPatternText(QStringLiteral("(0 0 pos \"名詞\")"));
    EXPECT_FALSE(corpus.SaveColorRules());
    EXPECT_EQ(Read(rules), kOld);
    // The list comes sorted by name, so c.clr stands before c.def whatever the order of writing.
    EXPECT_EQ(disk.Files(), (QStringList{"c.clr", "c.def"}));
}

TEST(FullDiskTest, ACorpusDefinitionKeepsItsOldFile) {
    FullDisk disk;
    if (!disk.Entered()) return;
    const QString path = WriteOld(disk, "c.def");
    disk.Fill();
    pendra::CorpusDefinition definition;
    definition.corpusName = QStringLiteral("c");
    definition.password = QStringLiteral("secret");
    EXPECT_FALSE(definition.Save(path));
    EXPECT_EQ(Read(path), kOld);
    EXPECT_EQ(disk.Files(), QStringList{"c.def"});
}

// A small export, which the engine holds in a buffer until it closes the file.
TEST(FullDiskTest, AnEngineExportAnswersNAndKeepsTheOldFile) {
    FullDisk disk;
    if (!disk.Entered()) return;
    // Made after the Entered check, so only the copy creates a database, not the outer process as
    // well.
    test::TestDatabase database("full_disk");
    const store::Account account = test::DatabaseAccount();
    // The source lies in the system's temporary folder, outside the small tmpfs, and the process
    // id keeps runs at the same time from sharing a file.
    const QString source = QDir::temp().filePath(QStringLiteral("full-disk-%1.mecab").arg(getpid()));
    QFile text(source);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("猫\t名詞,一般,*,*,*,*,猫\nが\t助詞,格助詞,*,*,*,*,が\nEOS\n");
    text.close();
    const QString program = QCoreApplication::applicationDirPath();
    QProcess load;
    load.start(program + "/Morvane",
               {"-c", source, "--corpusformat", "MeCab", "--spacing", "Japanese", "-h", "localhost", "-u",
                QString::fromStdString(account.user), "-p", QString::fromStdString(account.password), "-d",
                QString::fromStdString(database.Name())});
    ASSERT_TRUE(load.waitForFinished(60000));
    // Removed before the exit code is checked, so a load that fails does not leave the file
    // behind.
    QFile::remove(source);
    ASSERT_EQ(load.exitCode(), 0) << load.readAllStandardError().toStdString();

    const QString path = WriteOld(disk, "export.txt");
    // The load is over by now, so of the two programs only the exporting engine meets the full
    // disk.
    disk.Fill();
    QProcess engine;
    // Error output goes to the test's own, which leaves only the replies on the standard output
    // that is split into lines below.
    engine.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    engine.start(program + "/Trelk");
    const std::string corpus = "\"" + database.Name() + "\"";
    const std::string lines = "O (" + corpus + " \"localhost\" \"" + account.user + "\" \"" + account.password +
                              "\" \"UTF-8\" )\nK (" + corpus + " \"" + path.toStdString() + "\" Plain)\n0\nE\n";
    engine.write(lines.data(), std::ssize(lines));
    // The channel closes once the queued lines are written, so the engine meets the end of its
    // input after the last command.
    engine.closeWriteChannel();
    ASSERT_TRUE(engine.waitForFinished(60000));
    const QList<QByteArray> replies = engine.readAllStandardOutput().split('\n');
    // Guards the two indexes below: an engine that printed nothing gives a list with one empty
    // entry.
    ASSERT_GE(replies.size(), 2);
    // The corpus has to open first. Otherwise the `n ` of the export could come from a corpus that
    // is not open, and would prove nothing about the disk.
    EXPECT_EQ(replies[0], "y ");
    EXPECT_TRUE(replies[1].startsWith("n ")) << replies[1].toStdString();
    EXPECT_EQ(Read(path), kOld);
    EXPECT_EQ(disk.Files(), QStringList{"export.txt"});
}

}  // namespace
}  // namespace faults
