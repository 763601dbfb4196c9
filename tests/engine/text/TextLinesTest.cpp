#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iterator>

#include "engine/text/TextLines.h"

namespace engine {
namespace {

// Either line end is cut, a last line feed ends the last line rather than starting one, and the bytes are decoded
// in the encoding given. A file gives the lines of its bytes.
TEST(TextLines, SplitsLinesOfEitherEndInTheEncoding) {
    const struct {
        std::string bytes;
        QStringList lines;
    } cases[] = {
        {"", {}},
        {"\n", {""}},
        {"a\r\nb\nc", {"a", "b", "c"}},
        {"a\r\r\n\n", {"a\r", ""}},
        {"\x94\x4C\r\n", {QString::fromUtf8("猫")}},  // in Shift_JIS
    };
    const Encoding shiftJis("Shift_JIS");
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("lines.txt"));
    for (const auto& c : cases) {
        EXPECT_EQ(DecodeTextLines(c.bytes, shiftJis), c.lines) << c.bytes;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes.data(), std::ssize(c.bytes));
        file.close();
        EXPECT_EQ(ReadTextLines(path, shiftJis), c.lines) << c.bytes;
    }
    EXPECT_EQ(ReadTextLines(QDir(folder.path()).filePath(QStringLiteral("none.txt")), shiftJis), std::nullopt);
}

}  // namespace
}  // namespace engine
