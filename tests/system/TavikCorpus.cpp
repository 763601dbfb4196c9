/*
 * Prepares corpora for the system tests and works out expected results without the engine. The
 * constructor runs the converter on a folder and then writes a definition for the same database.
 * SampleSentences and Matches take their figures straight from the source files, so a search
 * result can be compared with an independent count.
 */
#include "system/TavikCorpus.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/Positions.h"
#include "platform/ProgramPaths.h"
#include "support/ChildProcesses.h"

namespace system_test {

TavikCorpus::TavikCorpus(const QString& stem, const QString& folder, const QString& definitionPath)
    : database_(stem.toStdString()), definition_(definitionPath) {
    const store::Account account = test::DatabaseAccount();
    QProcess morvane;
    // With the channels merged, the failure message below carries the converter's error output
    // too.
    morvane.setProcessChannelMode(QProcess::MergedChannels);
    morvane.start(
        platform::FindProgram(QStringLiteral("Morvane")),
        {"-f", folder, "--corpusformat", "CaboCha", "--spacing", "Japanese", "--force", "-h", "localhost", "-u",
         QString::fromStdString(account.user), "-p", QString::fromStdString(account.password), "-d", Name()});
    // Blocks until the load is over, so the definition is written only afterwards.
    EXPECT_TRUE(morvane.waitForFinished(120000));
    EXPECT_EQ(morvane.exitCode(), 0) << morvane.readAll().toStdString();
    QFile file(definitionPath);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("corpusname=%1\nserver=localhost\nuser=%2\npassword=%3\npostype=0\n")
                   .arg(Name(), QString::fromStdString(account.user), QString::fromStdString(account.password))
                   .toUtf8());
}

QStringList SampleSentences() {
    QStringList sentences;
    QDirIterator files(QStringLiteral(SAMPLE_FOLDER "/corpus"), {QStringLiteral("*.cabocha")});
    while (files.hasNext()) {
        QFile file(files.next());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        QString sentence;
        // Phrase lines such as "* 0 1D" have no tab and are skipped; the word lines of 猫, が and 鳴く
        // add up to 猫が鳴く at EOS.
        for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            if (line == QStringLiteral("EOS")) {
                sentences << sentence;
                sentence.clear();
            } else if (line.contains(QLatin1Char('\t'))) {
                sentence += line.section(QLatin1Char('\t'), 0, 0);
            }
        }
    }
    // QDirIterator promises no order of files, so compare the result sorted.
    return sentences;
}

int Matches(const QStringList& sentences, const QString& text) {
    int matches = 0;
    // QString::count includes overlapping occurrences: ああ is found twice in あああ.
    for (const QString& sentence : sentences) matches += platform::ToInt(sentence.count(text));
    return matches;
}

void WriteLargeCorpus(const QString& folder, int sentences) {
    QDir().mkpath(folder);
    QFile file(folder + QStringLiteral("/large.cabocha"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray sentence =
        "* 0 1D\n猫\t名詞,一般,*,*,*,*,猫,ネコ,ネコ\nが\t助詞,格助詞,一般,*,*,*,が,ガ,ガ\n"
        "* 1 -1D\n鳴く\t動詞,自立,*,*,五段・カ行イ音便,基本形,鳴く,ナク,ナク\nEOS\n";
    // Each copy adds one sentence of three words.
    for (int i = 0; i < sentences; ++i) file.write(sentence);
}

std::vector<int> RunningEngines() {
    return test::RunningChildren(QStringLiteral("Trelk"));
}

}  // namespace system_test
