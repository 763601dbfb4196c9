/*
 * Checks how a reply line is split into its letter and payload, and how a payload becomes typed
 * values. One test reads well-formed text, the other expects ListFormatException for text that is
 * cut, of the wrong kind or out of range.
 */
#include <gtest/gtest.h>

#include "engine/link/Replies.h"
#include "engine/text/ListFormatException.h"

namespace engine::replies {
namespace {

const Encoding utf8 = Encoding::Utf8();

TEST(Replies, ReadTheLetterAndPayloads) {
    EXPECT_EQ(Letter("y "), 'y');
    // A letter counts only with the space after it: "E" alone gives NUL, while "E " is a letter
    // with an empty payload.
    EXPECT_EQ(Letter("E"), '\0');
    EXPECT_EQ(Payload("E "), "");
    EXPECT_EQ(Payload("P (3 2)"), "(3 2)");

    const CorpusSize size = ReadCorpusSize(Payload("P (1000 900)"), utf8);
    EXPECT_EQ(size.words, 1000);
    EXPECT_EQ(size.distinct, 900);
    EXPECT_EQ(ReadHitCount("(5 7)", utf8).hits, 7);
    const NameEntry entry = ReadNameEntry("(3 \"a&amp;b.txt\")", utf8);
    EXPECT_EQ(entry.id, 3);
    EXPECT_EQ(entry.name, "a&b.txt");
    EXPECT_EQ(ReadInformation("\"12 files\"", utf8), "12 files");
    const WordCount row = ReadWordCount("(\"猫\" \"ネコ\" \"ネコ\" \"猫\" \"名詞\" \"\" \"\") 42", utf8);
    EXPECT_EQ(row.values[0], "猫");
    EXPECT_EQ(row.values[4], "名詞");
    EXPECT_EQ(row.count, 42);
    const auto context = ReadContext("(\"a\" \"b\" \"c\" \"d\" \"e\")", utf8);
    EXPECT_EQ(context[2], "c");
    EXPECT_EQ(ReadCount("17", utf8), 17);
}

TEST(Replies, APayloadThatDoesNotParseThrows) {
    // Seven quoted values followed by a count are needed for a word count, so both two values and
    // seven without a count must throw. The last entry is a number too large to hold.
    const std::vector<std::function<void()>> bad = {
        [] { ReadCorpusSize("(1000", utf8); },
        [] { ReadCorpusSize("1000 900", utf8); },
        [] { ReadHitCount("(x 1)", utf8); },
        [] { ReadNameEntry("(1 name)", utf8); },
        [] { ReadWordCount("(\"a\" \"b\") 3", utf8); },
        [] { ReadWordCount("(\"a\" \"b\" \"c\" \"d\" \"e\" \"f\" \"g\")", utf8); },
        [] { ReadContext("", utf8); },
        [] { ReadCount("many", utf8); },
        [] { ReadCount("99999999999999999999999", utf8); },
    };
    for (std::size_t i = 0; i < bad.size(); ++i) EXPECT_THROW(bad[i](), ListFormatException) << i;
}

}  // namespace
}  // namespace engine::replies
