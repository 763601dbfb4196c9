/*
 * Exercises the tag search condition without any window: reading a line into columns, writing it
 * back, and adding, centring, shifting and removing columns. Two helpers carry the tests, one
 * parsing a line and one reducing the columns to their ranges so that a whole layout compares in
 * one step.
 */
#include <gtest/gtest.h>

#include "engine/link/Request.h"
#include "engine/text/ListFormatException.h"
#include "engine/text/StreamReader.h"
#include "zenko/conditions/TagSearchCondition.h"

namespace zenko {
namespace {

using Ranges = std::vector<std::pair<int, int>>;

Ranges RangesOf(const TagSearchCondition& condition) {
    Ranges ranges;
    for (const TagColumn& column : condition.columns) ranges.emplace_back(column.from, column.to);
    return ranges;
}

// A line that cannot be read throws out of here, so the caller gets no half-filled condition.
TagSearchCondition Read(std::string_view line) {
    TagSearchCondition condition;
    engine::StreamReader reader(line, engine::Encoding::Utf8());
    condition.Read(reader);
    return condition;
}

// Items become one column just when both ends of their ranges agree: -1:2 and 1:1 overlap but stay
// apart. A 0:0 column is added where no range covers 0, even for a line without items.
TEST(TagSearchCondition, ReadingMergesEqualPlacesAndPutsInTheCentre) {
    struct Case {
        const char* line;
        Ranges ranges;
    };
    const Case cases[] = {
        {"G (\"k\" 0 ((1 1 pos \"a\" ) ))", {{0, 0}, {1, 1}}},
        {"G (\"k\" 0 ((-2 -1 pos \"a\" ) (3 4 pos \"b\" ) ))", {{-2, -1}, {0, 0}, {3, 4}}},
        {"G (\"k\" 0 ((-3 -3 pos \"a\" ) ))", {{-3, -3}, {0, 0}}},
        {"G (\"k\" 0 ((-1 2 pos \"a\" ) (1 1 pos \"b\" ) ))", {{-1, 2}, {1, 1}}},
        {"G (\"k\" B5:0 ())", {{0, 0}}},
    };
    for (const Case& c : cases) EXPECT_EQ(RangesOf(Read(c.line)), c.ranges) << c.line;

    // One column holds the conditions of both items of its place, the later value winning.
    const TagSearchCondition merged =
        Read("G (\"k\" 0 ((0 0 morph \"a\" ) (1 1 pos \"p\" ) (0 0 base \"b\" ) (0 0 morph \"c\" (UseRegExp 1) ) ))");
    // Four items name two places. The second morph value replaces "a" and brings its UseRegExp
    // mark with it.
    ASSERT_EQ(merged.columns.size(), 2u);
    EXPECT_EQ(merged.columns[0].word.values[engine::Morph], "c");
    EXPECT_TRUE(merged.columns[0].word.regularExpression[engine::Morph]);
    EXPECT_EQ(merged.columns[0].word.values[engine::Base], "b");
    EXPECT_EQ(merged.columns[1].word.values[engine::Pos], "p");

    // In turn: a missing closing bracket, a range end that is no number, a line cut after the
    // filter, and a lone letter.
    for (const char* bad :
         {"G (\"k\" 0 ((0 0 morph \"a\" ) )", "G (\"k\" 0 ((0 x morph \"a\" ) ))", "G (\"k\" 0", "G"}) {
        EXPECT_THROW(Read(bad), engine::ListFormatException) << bad;
    }
}

TEST(TagSearchCondition, TheLineIsTheCorpusTheFilterAndEveryColumnsItems) {
    TagSearchCondition condition;
    // New columns start at 0:0, so only the second needs a range.
    condition.columns.resize(2);
    condition.columns[0].word.SetValue(engine::Morph, "A");
    condition.columns[1].from = condition.columns[1].to = 1;
    condition.columns[1].word.SetValue(engine::Pos, "B");
    condition.columns[1].word.regularExpression[engine::Pos] = true;
    for (const char letter : {'G', 'L'}) {
        engine::Request request(engine::Encoding::Utf8());
        condition.Write(request, letter, "K", "0");
        EXPECT_EQ(request.Bytes(),
                  std::string(1, letter) + " (\"K\" 0 ((0 0 morph \"A\" ) (1 1 pos \"B\" (UseRegExp 1) ) ))\n");
    }
    // Written and read back, the same line.
    engine::Request first(engine::Encoding::Utf8());
    condition.Write(first, 'G', "K", "0");
    engine::Request second(engine::Encoding::Utf8());
    Read(first.Bytes()).Write(second, 'G', "K", "0");
    EXPECT_EQ(second.Bytes(), first.Bytes());
}

TEST(TagSearchCondition, ColumnsAreAddedCentredAndShifted) {
    TagSearchCondition condition;
    condition.AddLeft();
    EXPECT_EQ(RangesOf(condition), (Ranges{{0, 0}}));
    condition.columns[0].from = -1;
    condition.columns[0].to = 2;
    condition.AddLeft();
    condition.AddRight();
    // The new columns take the places next to the outer ends: -1 - 1 = -2 and 2 + 1 = 3.
    EXPECT_EQ(RangesOf(condition), (Ranges{{-2, -2}, {-1, 2}, {3, 3}}));
    EXPECT_EQ(condition.CenterIndex(), 1);

    condition.columns[2] = TagColumn{2, 4, {}};
    condition.MakeCenter(2);
    // The chosen column started at 2, so 2 is taken from both ends of each range: -1:2 becomes
    // -3:0.
    EXPECT_EQ(RangesOf(condition), (Ranges{{-4, -4}, {-3, 0}, {0, 2}}));
    // Column 1 ends at 0 and covers it too, but the column made the centre is the one reported.
    EXPECT_EQ(condition.CenterIndex(), 2);
    condition.Shift(1);
    EXPECT_EQ(RangesOf(condition), (Ranges{{-3, -3}, {-2, 1}, {1, 3}}));
    // After the shift, 1:3 no longer covers 0 and -2:1 does, so the centre moves back to column 1.
    EXPECT_EQ(condition.CenterIndex(), 1);

    // Removing every column and adding again starts at 0:0.
    condition.Remove(5);
    while (!condition.columns.empty()) condition.Remove(0);
    // Without columns there is no centre, which is told by -1.
    EXPECT_EQ(condition.CenterIndex(), -1);
    condition.AddRight();
    EXPECT_EQ(RangesOf(condition), (Ranges{{0, 0}}));
}

}  // namespace
}  // namespace zenko
