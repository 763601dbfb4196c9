#include <gtest/gtest.h>

#include <fstream>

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

}  // namespace
}  // namespace morvane
