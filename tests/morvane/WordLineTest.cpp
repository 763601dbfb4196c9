/*
 * Feeds single lines to the word readers of each corpus format and compares the filled Word with
 * seven expected values. ReadMeCab, ReadChaSen, ReadCaboCha and ReadEnglish throw ParseError for a
 * line they cannot take, while TryReadJuman answers false, since a Juman file mixes words with
 * other lines.
 */
#include <gtest/gtest.h>

#include "morvane/ParseError.h"
#include "morvane/WordLine.h"

namespace morvane::word_line {
namespace {

using store::Word;

// The seven values in the store's order: morph, reading, pronunciation, base, pos, ctype, cform.
TEST(WordLine, ReadsEachFormatsColumns) {
    struct Case {
        // The four throwing readers share this signature, so one table can drive them all.
        void (*read)(std::string_view, Word&);
        std::string line;
        Word word;
    };
    // Parts of speech are joined with hyphens and a "*" gives an empty value: 名詞,固有名詞,組織,* becomes
    // 名詞-固有名詞-組織. In MeCab features a quoted comma does not split, and a doubled quote inside
    // quotes stands for one.
    const Case cases[] = {
        {ReadMeCab,
         "書い\t動詞,自立,*,*,五段・カ行イ音便,連用タ接続,書く,カイ,カイ",
         {"書い", "カイ", "カイ", "書く", "動詞-自立", "五段・カ行イ音便", "連用タ接続"}},
        // An unknown word has seven features only; further columns are ignored.
        {ReadMeCab, "Tavik\t名詞,固有名詞,組織,*,*,*,*\textra", {"Tavik", "", "", "", "名詞-固有名詞-組織", "", ""}},
        {ReadMeCab,
         "1,000\t名詞,数,*,*,*,*,\"1,000\",\"イチ\"\"\",*",
         {"1,000", "イチ\"", "", "1,000", "名詞-数", "", ""}},
        {ReadMeCab, "\"\t記号,括弧開,*,*,*,*,\"", {"\"", "", "", "\"", "記号-括弧開", "", ""}},
        // More than nine features are UniDic's: reading, base, one skipped, pronunciation.
        {ReadMeCab,
         "ただし\t接続詞,*,*,*,,,タダシ,但し,ただし,タダシ,ただし,,和",
         {"ただし", "タダシ", "タダシ", "但し", "接続詞", "", ""}},
        {ReadChaSen,
         "走っ\tハシッ\t走る\t動詞-自立\t五段・ラ行\t連用タ接続",
         {"走っ", "ハシッ", "", "走る", "動詞-自立", "五段・ラ行", "連用タ接続"}},
        {ReadChaSen, "猫\tネコ\t猫\t名詞-一般\t\t", {"猫", "ネコ", "", "猫", "名詞-一般", "", ""}},
        {ReadCaboCha, "*\t記号,一般,*,*,*,*,*,*,*", {"*", "", "", "", "記号-一般", "", ""}},
        {ReadCaboCha, "猫\tネコ\t猫\t名詞-一般", {"猫", "ネコ", "", "猫", "名詞-一般", "", ""}},
        {ReadEnglish, "dogs\tNNS\tdog", {"dogs", "", "", "dog", "NNS", "", ""}},
        {ReadEnglish, ",\t,", {",", "", "", "", ",", "", ""}},
    };
    for (const Case& c : cases) {
        // A fresh Word for each row keeps values of the row before from hiding a column that was
        // not written.
        Word word;
        c.read(c.line, word);
        EXPECT_EQ(word, c.word) << c.line;
    }
}

TEST(WordLine, ReadsJumanAndTellsItsOtherLinesApart) {
    Word word;
    ASSERT_TRUE(TryReadJuman("する する する 動詞 2 * 0 サ変動詞 16 基本形 2 NIL", word));
    EXPECT_EQ(word, (Word{"する", "する", "", "する", "動詞", "サ変動詞", "基本形"}));
    // The Word still holds する here, so the empty last two values show that "*" clears what an
    // earlier line left. A lone "#" is a word when the full set of columns follows it.
    ASSERT_TRUE(TryReadJuman("# # # 特殊 1 記号 5 * 0 * 0 \"代表表記:# a\"", word));
    EXPECT_EQ(word, (Word{"#", "#", "", "#", "特殊-記号", "", ""}));
    // The last of these lines begins like a word but breaks off after eight columns, where the
    // accepted ones go on.
    for (const char* line : {"# S-ID:1 KNP:5.0", "* 2D", "* 0 2D", "+ 1D <rel type=\"ノ\"/>",
                             "@ 形 かたち 形 名詞 6 普通名詞 1 * 0 * 0", "EOS", "", "猫 ねこ 猫 名詞 6 普通名詞 1 *"}) {
        EXPECT_FALSE(TryReadJuman(line, word)) << line;
    }
}

TEST(WordLine, RefusesLinesThatAreNoWords) {
    Word word;
    // A blank does not stand in for the tab, and an empty surface is refused even when the
    // features after it are complete.
    EXPECT_THROW(ReadMeCab("猫 名詞,一般", word), ParseError);
    EXPECT_THROW(ReadMeCab("\t名詞,一般,*,*", word), ParseError);
    EXPECT_THROW(ReadChaSen("猫\tネコ\t猫", word), ParseError);
    EXPECT_THROW(ReadCaboCha("猫", word), ParseError);
    EXPECT_THROW(ReadEnglish("dogs NNS", word), ParseError);
    EXPECT_THROW(ReadEnglish("\tNNS", word), ParseError);
}

}  // namespace
}  // namespace morvane::word_line
