/*
 * Checks how a tagged sentence is loaded, edited and written back, how its words are placed as
 * rectangles, and how command-line parameters are read. Four of the tests load the same three-word
 * text, so their word numbers mean 猫 (0), 東京 (1) and 𠮟る (2). Load gives an error or nothing, while
 * Split, Join, Choose, Undo and Redo give true when they did their work. Each test builds its own
 * sentence, so edits never pass from one test to the next.
 */
#include <gtest/gtest.h>

#include "lunet/CLunetCommandLineInfo.h"
#include "lunet/SentenceLayout.h"
#include "lunet/TagSentence.h"

namespace lunet {
namespace {

const engine::Encoding kUtf8 = engine::Encoding::Utf8();

// 猫 (a noun), 東京 (a noun) and 𠮟る, whose first character lies outside the basic plane.
const std::string kFetched =
    R"(("c" 0 15 (("猫" "ねこ" "ねこ" "猫" "名詞" "" "" 0 1 0 2 ) ("東京" "" "" "東京" "名詞" "" "" 0 1 0 2 ) )"
    R"(("𠮟る" "" "" "𠮟る" "動詞" "" "" 0 2 0 0 ) ))";

TEST(TagSentenceTest, LoadsWordsWithTheirCharactersAndWritesThemBack) {
    TagSentence sentence(kUtf8);
    ASSERT_FALSE(sentence.Load(kFetched));
    ASSERT_EQ(sentence.Size(), 3);
    EXPECT_EQ(sentence.Word(1).Characters(), (QStringList{"東", "京"}));
    EXPECT_EQ(sentence.Word(2).Characters(), (QStringList{"𠮟", "る"}));
    EXPECT_EQ(sentence.Word(0).Chosen()->Third(), TagWord::kUnmatched);
    // Loading itself makes the first history entry; it is the state that Undo can go back to but
    // not past.
    EXPECT_EQ(sentence.History().Count(), 1);
    // The full text reads back into the same words; the words-only form carries the analyses alone.
    TagSentence again(kUtf8);
    ASSERT_FALSE(again.ReadText(sentence.WriteText(true)));
    EXPECT_EQ(again.WriteText(true), sentence.WriteText(true));
    const std::string words = sentence.WriteText(false);
    // The outer parentheses of the raw string are its delimiters. The words-only text therefore
    // begins with two opening parentheses and the first word, without the "c" 0 15 head.
    EXPECT_TRUE(words.starts_with(R"((("猫" "ねこ")")) << words;
    EXPECT_TRUE(words.ends_with(") )")) << words;
}

TEST(TagSentenceTest, ACharacterOutsideTheBasicPlaneIsNeverSplit) {
    TagSentence sentence(kUtf8);
    sentence.Load(kFetched);
    // Split positions count whole characters, and both parts need at least one. 𠮟る has two
    // characters, so only 1 is allowed. In UTF-16 it has three units, and a count of units would
    // accept 2 and cut inside 𠮟 at 1.
    EXPECT_FALSE(sentence.Split(2, 0));
    EXPECT_FALSE(sentence.Split(2, 2));
    ASSERT_TRUE(sentence.Split(2, 1));
    EXPECT_EQ(sentence.Word(2).GetText(), "𠮟");
    EXPECT_EQ(sentence.Word(3).GetText(), "る");
}

TEST(TagSentenceTest, SplitAndJoinLeaveWordsWithoutAnalysisAndUndoBringsTheFetchedOneBack) {
    TagSentence sentence(kUtf8);
    sentence.Load(kFetched);
    sentence.SetCurrent(2);
    ASSERT_TRUE(sentence.Split(1, 1));
    EXPECT_EQ(sentence.Size(), 4);
    // The split of word 1 puts one more word ahead of 𠮟る, so its number goes from 2 to 3.
    EXPECT_EQ(sentence.Current(), 3) << "the current word stays the same word";
    // Words 1 and 2 are now 東 and 京. Each still has a chosen row, which holds the bare text.
    for (int i : {1, 2}) {
        EXPECT_FALSE(sentence.Word(i).HasAnalysis());
        EXPECT_EQ(sentence.Word(i).Chosen()->GetValue(engine::Morph), sentence.Word(i).GetText());
    }
    EXPECT_EQ(sentence.WriteText(false), "") << "a word without analysis cannot be stored";
    EXPECT_FALSE(sentence.Join(3)) << "the last word has no next one";
    // Joins a word with the one after it: 猫 and 東 become one word, and 京 moves down to 1.
    ASSERT_TRUE(sentence.Join(0));
    EXPECT_EQ(sentence.Word(0).GetText(), "猫東");
    // Load is entry 0, the split 1 and the join 2; the refused Join(3) added none.
    EXPECT_EQ(sentence.History().Index(), 2);

    ASSERT_TRUE(sentence.Undo());
    ASSERT_TRUE(sentence.Undo());
    EXPECT_EQ(sentence.Size(), 3);
    EXPECT_EQ(sentence.Word(1).Chosen()->Third(), TagWord::kUnmatched);
    EXPECT_EQ(sentence.Word(1).Chosen()->GetValue(engine::Base), "東京");
    EXPECT_FALSE(sentence.Undo());
    ASSERT_TRUE(sentence.Redo());
    EXPECT_EQ(sentence.Size(), 4);
}

TEST(TagSentenceTest, ChoosingTheEditableRowStoresWhatIsTypedAfterwards) {
    TagSentence sentence(kUtf8);
    sentence.Load(kFetched);
    sentence.SetCurrent(0);
    TagWord& word = *sentence.CurrentWord();
    // A copy, because Chosen() gives other values once another row is chosen; the last check looks
    // the fetched row up by it.
    engine::KwicProperty engineWord = *word.Chosen();
    engine::KwicProperty editable;
    editable.SetValue(engine::Morph, word.GetText());
    word.Candidates().candidates = {engineWord, editable};
    ASSERT_TRUE(sentence.Choose(1));
    word.SetEditableValue(engine::Pos, "副詞");
    EXPECT_EQ(word.Chosen()->GetValue(engine::Pos), "副詞");
    // For a row picked from the candidates, Third() is the row's index; a freshly loaded word has
    // kUnmatched there.
    EXPECT_EQ(word.Chosen()->Third(), 1);
    EXPECT_NE(sentence.WriteText(false).find("副詞"), std::string::npos);
    // Typing into the editable row while another row is chosen leaves the analysis alone.
    ASSERT_TRUE(sentence.Choose(0));
    word.SetEditableValue(engine::Pos, "感動詞");
    EXPECT_EQ(word.Chosen()->GetValue(engine::Pos), "名詞");
    EXPECT_EQ(word.Candidates().Find(engineWord), 0);
}

TEST(TagSentenceTest, ABrokenTextKeepsTheWordsReadBeforeTheError) {
    TagSentence sentence(kUtf8);
    // The text stops inside the quotes of the second word, so only 猫 is complete.
    const auto error = sentence.Load(R"(("c" 0 15 (("猫" "" "" "" "名詞" "" "" 0 1 0 2 ) ("東)");
    ASSERT_TRUE(error);
    EXPECT_EQ(sentence.Size(), 1);
}

TEST(SentenceLayoutTest, WordsAdvanceByTheirWidthOrByAHundredInDetailMode) {
    const std::vector<std::vector<QSize>> sizes = {{{17, 20}}, {{17, 20}, {17, 20}}};
    const auto places = SentenceLayout::Place(sizes, {104, 110}, false);
    ASSERT_EQ(places.size(), 2u);
    EXPECT_EQ(places[0].box, QRect(10, 20, 22, 28));
    EXPECT_EQ(places[0].joinButton, QRect(34, 24, 16, 16));
    // The first word takes 40: its box is 22 wide, the join button starts 2 further on and is 16
    // wide. Another 3 separate it from the next word, which starts at 53.
    EXPECT_EQ(places[1].box.left(), 10 + 40 + 3);
    // The gap between the two characters of the second word, and no gap in a one-character word.
    const QRect& first = places[1].chars[0];
    // The result is the number of characters before the gap. A point well inside a character gives
    // -1.
    EXPECT_EQ(places[1].SplitGapAt({first.right(), 30}), 1);
    EXPECT_EQ(places[1].SplitGapAt({first.left() + 2, 30}), -1);
    EXPECT_EQ(places[0].SplitGapAt({20, 30}), -1);
    const auto narrow = SentenceLayout::Place(sizes, {40, 60}, true);
    // In detail mode the second word starts 100 after the first one's left edge at 10, although
    // the first needs only 40.
    EXPECT_EQ(narrow[1].box.left(), 110);
}

TEST(CommandLineTest, CountsParametersAndPairsPositions) {
    struct Case {
        QStringList arguments;
        bool valid;
        std::size_t begins, ends;
    };
    // After the file name and a count, the values are taken in turn as begin and end: 10, 20, 30
    // give two begins and one end. One value alone is refused. A count of 5 or -1 that doesn't
    // match the values is accepted, and so is a value that is no number, but an empty file name is
    // not.
    const Case cases[] = {
        {{"a.def", "1", "10"}, false, 1, 0},        {{"a.def", "2", "10", "20", "30"}, true, 2, 1},
        {{"a.def", "5", "10", "20"}, true, 1, 1},   {{"", "1", "10", "20"}, false, 1, 1},
        {{"a.def", "-1", "--x", "20"}, true, 1, 1},
    };
    for (const Case& c : cases) {
        CLunetCommandLineInfo info;
        info.Parse(c.arguments);
        EXPECT_EQ(info.IsValid(), c.valid) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(info.begins.size(), c.begins);
        EXPECT_EQ(info.ends.size(), c.ends);
    }
}

}  // namespace
}  // namespace lunet
