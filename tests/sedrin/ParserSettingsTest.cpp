/*
 * Checks how one settings object turns into an argument list, a quoted command line, a resource
 * file and a stored profile. The tests start from Everything(), whose values differ from the
 * defaults, so a dropped or swapped field shows in the compared text. Each test builds its own
 * settings, and those that write files do so in a temporary folder of their own.
 */
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "sedrin/ParserSettings.h"

namespace sedrin {
namespace {

// Leaves useResourceFile and editor at their defaults. The blank in the input name and the quote
// in the output name make quoting matter.
ParserSettings Everything() {
    ParserSettings s;
    s.inputFile = QStringLiteral("in put.txt");
    s.outputFile = QStringLiteral("o\"ut.cabocha");
    s.outputFormat = 3;
    s.inputLayer = 1;
    s.outputLayer = 2;
    s.neMode = 1;
    s.analyzerType = 1;
    s.parserModelFile = QStringLiteral("p.model");
    s.chunkerModelFile = QStringLiteral("c.model");
    s.neModelFile = QStringLiteral("n.model");
    s.chasenrcFile = QStringLiteral("chasenrc");
    s.mecabrcFile = QStringLiteral("/etc/mecab rc");
    s.resourceFile = QStringLiteral("all.rc");
    return s;
}

TEST(ParserSettings, BuildsTheParsersArgumentsFromTheSettingsInUse) {
    ParserSettings s = Everything();
    EXPECT_EQ(s.GetArguments(), QStringList({"-oo\"ut.cabocha", "-f3", "-I1", "-O2", "-n1", "-amecab", "-mp.model",
                                             "-Mc.model", "-Nn.model", "-cchasenrc", "-b/etc/mecab rc", "in put.txt"}));
    // The list above holds the names raw; the command line quotes each file name and writes the
    // quote inside o"ut.cabocha as \".
    EXPECT_EQ(s.GetCommandLine(),
              "cabocha -o\"o\\\"ut.cabocha\" -f3 -I1 -O2 -n1 -amecab -m\"p.model\" -M\"c.model\" "
              "-N\"n.model\" -c\"chasenrc\" -b\"/etc/mecab rc\" \"in put.txt\"");

    // One resource file replaces the eleven other options; only the input file still stands beside
    // it.
    s.useResourceFile = true;
    EXPECT_EQ(s.GetArguments(), QStringList({"-rall.rc", "in put.txt"}));
    EXPECT_EQ(s.GetCommandLine(), "cabocha -r\"all.rc\" \"in put.txt\"");

    // Zero numbers and empty names give no option, but the analyzer is named even at its default:
    // type 0 is chasen, type 1 mecab.
    ParserSettings plain;
    plain.inputFile = QStringLiteral("a.txt");
    EXPECT_EQ(plain.GetCommandLine(), "cabocha -achasen \"a.txt\"");
}

TEST(ParserSettings, WritesTheResourceFileInItsOrder) {
    QTemporaryDir folder;
    const QString path = folder.filePath("out.rc");
    ASSERT_TRUE(Everything().WriteResourceFile(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(),
              "output = o\"ut.cabocha\noutput-format = 3\ninput-layer = 1\noutput-layer = 2\nne = 1\n"
              "morphological-analyzer = mecab\nparser-model = p.model\nchunker-model = c.model\nne-model = n.model\n"
              "chasenrc = chasenrc\nmecabrc = /etc/mecab rc\n");
    // Unlike the command line, the resource file states numbers that are 0; empty names are left
    // out here too.
    ASSERT_TRUE(ParserSettings().WriteResourceFile(path));
    file.seek(0);
    file.close();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(),
              "output-format = 0\ninput-layer = 0\noutput-layer = 0\nne = 0\nmorphological-analyzer = chasen\n");
    // The writer reports a folder that does not exist by returning false and does not create it.
    EXPECT_FALSE(Everything().WriteResourceFile(folder.filePath("missing/out.rc")));
}

TEST(ParserSettings, KeepsEveryFieldInTheProfile) {
    QTemporaryDir folder;
    QSettings profile(folder.filePath("Sedrin.conf"), QSettings::IniFormat);
    ParserSettings saved = Everything();
    saved.useResourceFile = true;
    saved.editor = QStringLiteral("gedit");
    saved.Save(profile);
    ParserSettings loaded;
    loaded.Load(profile);
    // With the resource file on, the arguments show just two fields. Turning it off in both
    // objects below brings the remaining options into the comparison.
    EXPECT_EQ(loaded.GetArguments(), saved.GetArguments());
    EXPECT_EQ(loaded.editor, "gedit");
    saved.useResourceFile = false;
    loaded.useResourceFile = false;
    EXPECT_EQ(loaded.GetArguments(), saved.GetArguments());
    EXPECT_EQ(profile.value("Options/UseResourceFile").toInt(), 1);

    // Only a stored 1 means on.
    profile.setValue("Options/UseResourceFile", 2);
    loaded.Load(profile);
    EXPECT_FALSE(loaded.useResourceFile);
    EXPECT_EQ(ParserSettings().editor, "Notepad");
}

}  // namespace
}  // namespace sedrin
