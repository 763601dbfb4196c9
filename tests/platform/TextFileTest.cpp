/*
 * Checks how text files are split into lines and decoded, and that unknown encodings, missing
 * files and anything but regular files are refused with an error.
 */
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/SafeFile.h"
#include "platform/TextFile.h"

namespace platform {
namespace {

TEST(TextFile, ReadsEitherLineEndAndLongLinesWhole) {
    QTemporaryDir folder;
    const QString path = folder.filePath("lines.txt");
    const QByteArray longLine(100000, 'x');
    ASSERT_TRUE(SaveFile(path, "one\r\ntwo\n\n" + longLine + "\nlast"));
    const auto lines = TextFile::ReadLines(path, "UTF-8");
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, (QStringList{"one", "two", "", QString::fromLatin1(longLine), "last"}));
    // A line feed ends a line and does not begin another, so "a\n" is one line and empty text is
    // none.
    EXPECT_EQ(TextFile::SplitLines("a\n"), QStringList{"a"});
    EXPECT_EQ(TextFile::SplitLines(""), QStringList{});
}

TEST(TextFile, DecodesTheNamedEncoding) {
    QTemporaryDir folder;
    const QString path = folder.filePath("labels.txt");
    ASSERT_TRUE(SaveFile(path, QByteArray("\x93\xfa\r\nD\r\n")));
    EXPECT_EQ(*TextFile::ReadLines(path, "MS932"), (QStringList{QString::fromUtf8("日"), "D"}));
    // The length is given because the data holds zero bytes, at which a plain C string would stop.
    // A line feed takes two bytes in this encoding, so the text cannot be split correctly at the
    // single byte.
    ASSERT_TRUE(SaveFile(path, QByteArray("a\0\n\0\xe5\x65\n\0", 8)));
    EXPECT_EQ(*TextFile::ReadLines(path, "UTF-16LE"), (QStringList{"a", QString::fromUtf8("日")}));

    QString error;
    EXPECT_FALSE(TextFile::ReadLines(path, "no-such-encoding", &error));
    EXPECT_EQ(error, "Unknown encoding: no-such-encoding");
    EXPECT_FALSE(TextFile::ReadLines(folder.filePath("missing"), "UTF-8", &error));
}

TEST(TextFile, ReadsOnlyRegularFiles) {
    QTemporaryDir folder;
    const QString fifo = folder.filePath("fifo");
    // Opening a FIFO to read can block until a writer comes, and /dev/zero never ends, so both
    // have to be refused before any reading.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& path : {QStringLiteral("/dev/zero"), fifo, folder.path()}) {
        QString error;
        EXPECT_FALSE(TextFile::ReadLines(path, "UTF-8", &error)) << path.toStdString();
        EXPECT_EQ(error, "It is not a regular file.");
    }
}

}  // namespace
}  // namespace platform
