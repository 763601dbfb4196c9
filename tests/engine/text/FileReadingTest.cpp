/*
 * Checks what happens to a file's bytes before they become text: which encoding they fit when it
 * is not the expected one, and which paths are read at all. The encoding cases work on byte
 * strings in memory. The reading cases use a temporary folder with a real file, a FIFO and a
 * missing name, and a device outside it, and each refusal must give its exact reason.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/text/FileEncoding.h"
#include "engine/text/RegularFile.h"

namespace engine {
namespace {

// 猫が鳴く in each of the three encodings.
const std::string kUtf8 = "\xE7\x8C\xAB\xE3\x81\x8C\xE9\xB3\xB4\xE3\x81\x8F";
const std::string kShiftJis = "\x94\x4C\x82\xAA\x96\xC2\x82\xAD";
const std::string kEucJp = "\xC7\xAD\xA4\xAC\xCC\xC4\xA4\xAF";

TEST(FileEncoding, NamesTheEncodingAFileIsValidInWhenItIsNotTheExpectedOne) {
    const Encoding utf8("UTF-8"), shiftJis("ShiftJIS"), eucJp("EUC_JP");
    // The EUC-JP bytes all lie between A1 and DF, where Shift_JIS has its one-byte katakana. They
    // are therefore valid in both, and when UTF-8 is expected the answer is Shift_JIS.
    const struct {
        const std::string& bytes;
        const Encoding& expected;
        const char* other;  // empty: none
    } cases[] = {
        {kUtf8, shiftJis, "UTF-8"},      {kUtf8, eucJp, "UTF-8"},     {kShiftJis, utf8, "Shift_JIS"},
        {kShiftJis, eucJp, "Shift_JIS"}, {kEucJp, utf8, "Shift_JIS"}, {kUtf8, utf8, ""},
        {kShiftJis, shiftJis, ""},       {kEucJp, eucJp, ""},
    };
    for (const auto& c : cases) {
        const std::optional<Encoding> other = OtherEncodingOf(c.bytes, c.expected);
        EXPECT_EQ(other ? other->Name() : std::string(), c.other) << c.bytes << " in " << c.expected.Name();
    }
    // Bytes valid in none of the three are left to the expected encoding.
    EXPECT_EQ(OtherEncodingOf("\xFF\xFF\x80", shiftJis), std::nullopt);
    EXPECT_TRUE(Encoding("Shift_JIS").SameAs(shiftJis));
    EXPECT_FALSE(utf8.IsValid("\xED\xA0\x80"));  // a surrogate written as UTF-8
    // A character that Shift_JIS lacks is written as its substitution bytes, which keep the file its own.
    const std::string substituted = shiftJis.Encode(QString::fromUtf8("〜份猫"));
    EXPECT_TRUE(shiftJis.IsValid(substituted)) << substituted;
    EXPECT_EQ(OtherEncodingOf(substituted, shiftJis), std::nullopt);
}

TEST(RegularFile, ReadsOnlyRegularFilesOfTheirSize) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("list.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("0123456789");
    file.close();
    // The limit is inclusive: ten bytes pass a limit of 10, and the same file is refused below
    // with a limit of 9.
    EXPECT_EQ(ReadRegularFile(path, 10), QByteArray("0123456789"));

    // No process opens this FIFO for writing, so a plain blocking open for reading would hang here
    // instead of failing.
    const QString fifo = folder.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // The reason gives the limit in whole megabytes, so 9 bytes reads as 0 MB. /dev/zero has no
    // end, so it has to be refused for its kind and not for its length.
    const struct {
        QString path;
        std::int64_t limit;
        const char* reason;
    } refused[] = {
        {path, 9, "It is larger than 0 MB."},
        {QStringLiteral("/dev/zero"), kTextFileLimit, "It is not a regular file."},
        {fifo, kTextFileLimit, "It is not a regular file."},
        {folder.path(), kTextFileLimit, "It is not a regular file."},
        {folder.filePath(QStringLiteral("none")), kTextFileLimit, "No such file or directory"},
    };
    for (const auto& c : refused) {
        QString error;
        EXPECT_EQ(ReadRegularFile(c.path, c.limit, &error), std::nullopt) << c.path.toStdString();
        EXPECT_EQ(error, c.reason) << c.path.toStdString();
    }
}

}  // namespace
}  // namespace engine
