/*
 * Checks how one line of parser output becomes a tree of WordNode. Good lines must give their
 * values and children, and faulty ones must still give the part that can be read. Depth and Count
 * measure the results for the tests on size limits and random bytes. Most tests share one UTF-8
 * parser; others make a Shift_JIS parser to check decoding.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/model/AttributeNames.h"
#include "quillo/WordStructureParser.h"

namespace quillo {
namespace {

const WordStructureParser kUtf8{engine::Encoding::Utf8()};

QString Morph(const WordNode& node) {
    return node.word.GetValue(engine::Morph);
}

// A complete group of seven values in which only the morph varies, so a child can be told by its
// first value.
std::string Group(const std::string& morph) {
    return "(\"" + morph + "\" \"r\" \"p\" \"b\" \"名詞\" \"\" \"\" )";
}

TEST(WordStructureParserTest, ALineGivesItsTreeWithEveryValue) {
    const auto tree = kUtf8.ParseLine(
        "T ((\"東京都\" \"トウキョウト\" \"トーキョート\" \"東京都\" \"名詞-固有\" \"ct\" "
        "\"cf\" ) (" +
        Group("東京") + ") (" + Group("都") + "))\r");
    ASSERT_TRUE(tree);
    const std::array<const char*, 7> values{"東京都", "トウキョウト", "トーキョート", "東京都", "名詞-固有", "ct",
                                            "cf"};
    for (int attribute = 0; attribute < 7; ++attribute) {
        // The array follows the order of the line, while GetValue takes an attribute number.
        // AttributeSlot turns that number into the place in the line.
        EXPECT_EQ(tree->word.GetValue(attribute), QString::fromUtf8(values[engine::AttributeSlot(attribute)]));
    }
    ASSERT_EQ(tree->children.size(), 2u);
    EXPECT_EQ(Morph(tree->children[0]), "東京");
    EXPECT_EQ(Morph(tree->children[1]), "都");
    EXPECT_EQ(tree->children[1].word.GetValue(engine::Pos), "名詞");
    EXPECT_TRUE(tree->children[0].children.empty());
}

TEST(WordStructureParserTest, OnlyLinesOfTheLetterTWithANodeAreTrees) {
    // The last line holds a complete node and fails only because a blank stands before the T.
    for (const char* line : {"", "R (\"x\")", "n no such word", "T", "T no parenthesis", " T ((a b c d e f g))"}) {
        EXPECT_FALSE(kUtf8.ParseLine(line)) << line;
    }
}

TEST(WordStructureParserTest, ParenthesesInQuotesAndEscapesDoNotNest) {
    // The quoted parentheses must not open or close a group, and the escape &lpar; has to arrive
    // as a plain "(".
    const auto tree = kUtf8.ParseLine(
        "T ((\"a(b\" \"&lpar;\" \")\" \"\" \"\" \"\" \"\") ((\"c\" \"\" \"\" \"\" \"\" \"\" "
        "\"\")))");
    ASSERT_TRUE(tree);
    EXPECT_EQ(Morph(*tree), "a(b");
    EXPECT_EQ(tree->word.GetValue(engine::Reading), "(");
    EXPECT_EQ(tree->word.GetValue(engine::Pronunciation), ")");
    ASSERT_EQ(tree->children.size(), 1u);
    EXPECT_EQ(Morph(tree->children[0]), "c");
}

// Faulty lines keep what reads: the values before a fault, the children that close.
TEST(WordStructureParserTest, FaultsKeepWhatReads) {
    // A value that the line does not give is expected as an empty string, and children counts only
    // the direct children of the root.
    struct Case {
        const char* line;
        const char* morph;
        const char* reading;
        std::size_t children;
    };
    // The root and its children differ when the line breaks off: an unclosed root keeps its
    // values, as with "a" and "b", while an unclosed child is dropped, so the third line has one
    // child and not two. Values after the seventh are ignored.
    const Case cases[] = {
        {"T ((\"a\" \"b\") ((\"c\")))", "a", "b", 1},         // a short group
        {"T ((atom \"b\" c d e f g h i) )", "atom", "b", 0},  // atoms, and values past seven
        {"T ((\"a\" \"b\" \"c\" \"d\" \"e\" \"f\" \"g\") ((\"c\")) ((\"unclosed\"", "a", "b", 1},
        {"T ((\"a\" \"b\"", "a", "b", 0},                   // a group that never closes
        {"T (() ((\"x\")))", "", "", 1},                    // an empty group
        {"T ((\"a\") junk (( \"d\" )) more)", "a", "", 1},  // bytes between the items
    };
    for (const Case& c : cases) {
        const auto tree = kUtf8.ParseLine(c.line);
        ASSERT_TRUE(tree) << c.line;
        EXPECT_EQ(Morph(*tree), QString::fromUtf8(c.morph)) << c.line;
        EXPECT_EQ(tree->word.GetValue(engine::Reading), QString::fromUtf8(c.reading)) << c.line;
        EXPECT_EQ(tree->children.size(), c.children) << c.line;
    }
}

TEST(WordStructureParserTest, TheEngineEncodingDecodesTheValues) {
    const WordStructureParser shiftJis{engine::Encoding("Shift_JIS")};
    // The value is written in Shift_JIS bytes, so it reads correctly only if the parser decodes
    // with the encoding it was given.
    const std::string line = "T ((\"" + engine::Encoding("Shift_JIS").Encode(u"料理") + "\") )";
    EXPECT_EQ(Morph(*shiftJis.ParseLine(line)), "料理");
}

// A node without children has depth 1. The recursion goes as deep as the tree, which the parser's
// own limit keeps within bounds.
std::size_t Depth(const WordNode& node) {
    std::size_t depth = 1;
    for (const WordNode& child : node.children) depth = std::max(depth, 1 + Depth(child));
    return depth;
}

// Includes the node itself, so a lone node counts 1.
std::size_t Count(const WordNode& node) {
    std::size_t count = 1;
    for (const WordNode& child : node.children) count += Count(child);
    return count;
}

TEST(WordStructureParserTest, NestingAndBreadthBeyondDrawingAreCutOff) {
    std::string deep = "T ";
    for (int i = 0; i < 100000; ++i) deep += "((\"d\")";
    deep += std::string(100000, ')');
    const auto tree = kUtf8.ParseLine(deep);
    ASSERT_TRUE(tree);
    // The root is not counted in kMaxDepth, hence the 1: that many levels may hang below it. The
    // rest of the 100000 levels is dropped, yet the line still gives a tree.
    EXPECT_EQ(Depth(*tree), static_cast<std::size_t>(WordStructureParser::kMaxDepth) + 1);

    std::string wide = "T ((\"w\")";
    for (int i = 0; i < 50000; ++i) wide += " ((\"c\"))";
    const auto broad = kUtf8.ParseLine(wide + ")");
    // Here the root does count: it and the children kept make kMaxNodes together.
    EXPECT_EQ(Count(*broad), static_cast<std::size_t>(WordStructureParser::kMaxNodes));
}

// Any bytes: random ones, and random cuts and splices of a good line, which reach the deeper paths.
TEST(WordStructureParserTest, AnyBytesAreSurvived) {
    std::mt19937 random(20261229);
    const std::string good =
        "T ((\"東京都\" \"a\" \"b\" \"c\" \"d\" \"e\" \"f\") ((\"東京\")) ((\"都\" \"&lpar;\") (( x ))))";
    // Holds the characters that steer the parser, the pieces of an escape, and bytes that form no
    // whole UTF-8 character, so that random picks often hit a special case.
    const std::string alphabet = "T()\" \\&;lpar\x81\xff\xe3\t";
    const WordStructureParser shiftJis{engine::Encoding("Shift_JIS")};
    const std::array<const WordStructureParser*, 2> parsers{&kUtf8, &shiftJis};
    for (int round = 0; round < 20000; ++round) {
        std::string line = "T";
        const int length = static_cast<int>(random() % 200);
        // Even rounds string together random picks after the T. Odd rounds damage the good line,
        // which keeps enough structure to get past the first checks.
        if (round % 2 == 0) {
            for (int i = 0; i < length; ++i) line += alphabet[random() % alphabet.size()];
        } else {
            line = good;
            for (int i = 0; i < 4; ++i) {
                const std::size_t at = random() % line.size();
                line.insert(at, 1, alphabet[random() % alphabet.size()]);
                // Erases up to two bytes after one was inserted, so a round of four edits shortens
                // the line by four at most and it never becomes empty, which the modulo needs.
                line.erase(random() % line.size(), random() % 3);
            }
        }
        for (const WordStructureParser* parser : parsers) {
            if (const auto tree = parser->ParseLine(line)) {
                // A random line has at most 200 bytes with its T, and a node takes at least one
                // parenthesis, so more nodes than this would be made up.
                EXPECT_LE(Count(*tree), 200u);
            }
        }
    }
}

}  // namespace
}  // namespace quillo
