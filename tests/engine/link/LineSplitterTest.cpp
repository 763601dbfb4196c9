/*
 * Tests cutting a byte stream into lines at each line feed. A splitter keeps an unfinished tail
 * between calls, so the order of the blocks matters: the tail starts the first line of a later
 * block, Rest shows it and Clear discards it.
 */
#include <gtest/gtest.h>

#include "engine/link/LineSplitter.h"

namespace engine {
namespace {

// Copies the lines out at once, so the comparison does not depend on the splitter's storage.
std::vector<std::string> Lines(LineSplitter& splitter, std::string_view block) {
    const auto lines = splitter.Split(block);
    return {lines.begin(), lines.end()};
}

using Strings = std::vector<std::string>;

TEST(LineSplitter, HandsOverCompleteLinesOnly) {
    LineSplitter splitter;
    EXPECT_EQ(Lines(splitter, "A\nB\n"), (Strings{"A", "B"}));
    EXPECT_EQ(Lines(splitter, "A"), Strings{});
    // The first line feed ends the A kept from the call before, the second gives an empty line,
    // and the CR stays in the last.
    EXPECT_EQ(Lines(splitter, "\n\nA\r\n"), (Strings{"A", "", "A\r"}));
    EXPECT_EQ(splitter.Rest(), "");
}

TEST(LineSplitter, JoinsALineThatRunsOverBlocks) {
    LineSplitter splitter;
    EXPECT_EQ(Lines(splitter, "sp"), Strings{});
    EXPECT_EQ(Lines(splitter, "li"), Strings{});
    EXPECT_EQ(Lines(splitter, "t\nnext\nha"), (Strings{"split", "next"}));
    EXPECT_EQ(splitter.Rest(), "ha");
    EXPECT_EQ(Lines(splitter, "lf\n"), Strings{"half"});
    splitter.Split("dropped");
    // Without this the next line would come out as "droppedx".
    splitter.Clear();
    EXPECT_EQ(Lines(splitter, "x\n"), Strings{"x"});
}

}  // namespace
}  // namespace engine
