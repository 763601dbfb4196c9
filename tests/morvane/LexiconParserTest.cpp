/*
 * Checks how LexiconParser reads nested compounds and the plain word lines of the other formats.
 * ReadLines gives it one line after another and collects words and compounds through separate
 * callbacks. No closing call follows the last line, because each line is complete in itself.
 */
#include <gtest/gtest.h>

#include "morvane/LexiconParser.h"
#include "morvane/ParseError.h"

namespace morvane {
namespace {

using store::Compound;
using store::Word;

struct Read {
    std::vector<Word> words;
    std::vector<Compound> compounds;
};

Read ReadLines(LexiconFormat format, const std::vector<std::string>& lines) {
    Read read;
    LexiconParser parser(
        format, [&](const Word& word) { read.words.push_back(word); },
        [&](const Compound& compound) { read.compounds.push_back(compound); });
    for (const std::string& line : lines) parser.Read(line);
    return read;
}

TEST(LexiconParser, ReadsNestedCompounds) {
    const Read read = ReadLines(
        LexiconFormat::Comp,
        {R"((("自然言語処理" "" "" "自然言語処理" "名詞" "*" "") (("自然言語" "" "" "" "" "" "") (("自然" "シゼン" "" "" "" "" "")) (("言語" "" "" "" "" "" ""))) (("処理" "" "" "" "" "" "")))  )",
         "", R"((("*" "" "" "" "記号" "" "") (("&quot;" "" "" "" "" "" ""))))"});
    // The empty line between the two compounds is skipped, and spaces after the first one do no
    // harm.
    ASSERT_EQ(read.compounds.size(), 2u);
    const Compound& compound = read.compounds[0];
    // A "*" in a value such as the conjugation type means that there is none and is stored empty;
    // as the surface of the second compound it stays a star.
    EXPECT_EQ(compound.word, (Word{"自然言語処理", "", "", "自然言語処理", "名詞", "", ""}));
    ASSERT_EQ(compound.children.size(), 2u);
    EXPECT_EQ(compound.children[0].children.at(0).word[store::kReading], "シゼン");
    EXPECT_EQ(compound.children[1].word[store::kMorph], "処理");
    EXPECT_EQ(read.compounds[1].word[store::kMorph], "*");
    // &quot; stands for a quotation mark, which would otherwise end the quoted value.
    EXPECT_EQ(read.compounds[1].children.at(0).word[store::kMorph], "\"");
}

TEST(LexiconParser, RefusesBrokenCompounds) {
    // In order: a compound without parts, a word with six values instead of seven, text after the
    // end, one closing parenthesis too many, a value without quotes, and an empty surface.
    for (const std::string line :
         {R"((("a" "" "" "" "" "" "")))", R"((("a" "" "" "" "" "")) (("b" "" "" "" "" "" ""))))",
          R"((("a" "" "" "" "" "" "") (("b" "" "" "" "" "" ""))) x)",
          R"((("a" "" "" "" "" "" "") (("b" "" "" "" "" "" "")))))", R"(((a "" "" "" "" "" "")))",
          R"((("" "" "" "" "" "" "") (("b" "" "" "" "" "" ""))))"}) {
        EXPECT_THROW(ReadLines(LexiconFormat::Comp, {line}), ParseError) << line;
    }
}

TEST(LexiconParser, TakesTheWordLinesOfTheOtherFormats) {
    const Read cabocha =
        ReadLines(LexiconFormat::CaboCha, {"#! DOC\t1", "* 0 -1D", "猫\t名詞,一般,*,*,*,*,猫,ネコ,ネコ", "EOS"});
    // The document line, the phrase line and EOS are passed over without an error, so an analysed
    // corpus can serve as a lexicon.
    ASSERT_EQ(cabocha.words.size(), 1u);
    EXPECT_EQ(cabocha.words[0][store::kPronunciation], "ネコ");
    EXPECT_EQ(ReadLines(LexiconFormat::English, {"run\tVB\trun", "", "ran\tVBD\trun"}).words.size(), 2u);
    // ChaSen gives the part of speech already joined by hyphens, and it is taken as it stands.
    EXPECT_EQ(ReadLines(LexiconFormat::ChaSen, {"猫\tネコ\t猫\t名詞-一般"}).words.at(0)[store::kPos], "名詞-一般");
    EXPECT_THROW(ReadLines(LexiconFormat::English, {"run VB"}), ParseError);
}

}  // namespace
}  // namespace morvane
