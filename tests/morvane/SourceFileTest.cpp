#include <gtest/gtest.h>

#include <fstream>

#include "morvane/ParseError.h"
#include "morvane/SourceFile.h"

namespace morvane {
namespace {

// The encoding is told from blocks of a mebibyte: a character across a block's end, and a foreign byte far past the
// first block, must both be seen.
TEST(SourceFile, TellsTheEncodingOfTheWholeFileAcrossItsBlocks) {
    const std::string filler(1'048'574, 'a');  // the tail begins one byte before the first block ends
    const struct {
        std::string tail;
        FileEncoding encoding;
    } cases[] = {
        {"語\n", FileEncoding::Utf8},
        {"\xA4\xA2\n", FileEncoding::EucJp},  // あ
        {"\x82\xA0\n", FileEncoding::Cp932},  // あ
    };
    for (const auto& c : cases) {
        const auto path = std::filesystem::path(testing::TempDir()) / "blocks.txt";
        std::ofstream(path, std::ios::binary) << filler << '\n' << c.tail;
        const SourceFile file(path);
        EXPECT_EQ(file.Encoding(), c.encoding) << c.tail;
        std::string last;
        file.ForEachLine([&](std::string_view line, std::uint64_t) { last = line; });
        EXPECT_TRUE(last.ends_with(c.encoding == FileEncoding::Utf8 ? "語" : "あ")) << c.tail;
    }
}

// A file of many mebibytes is checked in parts at once, cut at line feeds: the characters near each cut, and a foreign
// character in a middle part or in the last line, which has no line feed, must all be seen. The foreign ones stand
// in plain ASCII, which all three encodings share.
TEST(SourceFile, TellsTheEncodingOfALargeFileCheckedInParts) {
    constexpr std::size_t kSize = std::size_t{20} << 20;
    std::string japanese, ascii;
    while (japanese.size() < kSize) japanese += "語語語語語語語語語語語語語語語語語語語語語語語語語語語語語語語語\n";
    while (ascii.size() < kSize) ascii += "abc\n";
    const struct {
        std::string text;
        FileEncoding encoding;
    } cases[] = {
        {japanese, FileEncoding::Utf8},
        {ascii.substr(0, kSize / 2 + 1) + "\xA4\xA2" + ascii.substr(kSize / 2 + 1), FileEncoding::EucJp},
        {ascii + "\x82\xA0", FileEncoding::Cp932},
    };
    const auto path = std::filesystem::path(testing::TempDir()) / "parts.txt";
    for (const auto& c : cases) {
        std::ofstream(path, std::ios::binary) << c.text;
        EXPECT_EQ(SourceFile(path).Encoding(), c.encoding) << c.text.substr(c.text.size() - 3);
    }
}

// Bytes given from memory read as the same bytes from a file: the same encoding, the same lines and numbers.
TEST(SourceFile, ReadsBytesFromMemoryAsFromAFile) {
    const std::string cases[] = {"", "\xEF\xBB\xBF語\r\nb", "\xA4\xA2\n\n", "\x82\xA0\r\n", "\xFF\xFF\n"};
    const auto path = std::filesystem::path(testing::TempDir()) / "memory.txt";
    const auto lines = [](const SourceFile& file) {
        std::string all;
        file.ForEachLine([&](std::string_view line, std::uint64_t number) {
            all += std::to_string(number) + ":" + std::string(line) + "|";
        });
        return std::pair(file.Encoding(), all);
    };
    for (const std::string& bytes : cases) {
        std::ofstream(path, std::ios::binary) << bytes;
        if (bytes.starts_with("\xFF")) {
            EXPECT_THROW(SourceFile{path}, ParseError);
            EXPECT_THROW(SourceFile::FromBytes(bytes), ParseError);
            continue;
        }
        EXPECT_EQ(lines(SourceFile::FromBytes(bytes)), lines(SourceFile(path))) << bytes;
    }
    EXPECT_EQ(lines(SourceFile::FromBytes("\xEF\xBB\xBF語\r\nb")).second, "1:語|2:b|");
}

}  // namespace
}  // namespace morvane
