#include <gtest/gtest.h>

#include "store/Charsets.h"
#include "store/Vocabulary.h"

namespace store {
namespace {

Word MakeWord(const std::string& morph, const std::string& pos = "名詞") {
    Word word;
    word[kMorph] = word[kBase] = morph;
    word[kPos] = pos;
    return word;
}

// A sentence's words are looked up together: one that is new and comes twice must get one id, and words that differ
// in any byte of any value must not share one.
TEST(Vocabulary, GivesEqualWordsOneIdWhetherAddedAloneOrBySentence) {
    Vocabulary vocabulary;
    Word split = MakeWord("ab");
    split[kCform] = "";
    split[kCtype] = "c";
    Word shifted = MakeWord("ab");
    shifted[kCform] = "c";
    const std::vector<Word> sentence{MakeWord("猫"), MakeWord("は"), MakeWord("猫"), MakeWord("ハ"),
                                     MakeWord("a"),  MakeWord("A"),  MakeWord("a "), MakeWord("猫", "動詞"),
                                     split,          shifted,        MakeWord("は")};
    std::vector<WordId> ids{99};
    vocabulary.Add(sentence, ids);
    EXPECT_EQ(ids, (std::vector<WordId>{2, 3, 2, 4, 5, 6, 7, 8, 9, 10, 3}));
    EXPECT_EQ(vocabulary.Size(), 11u);
    EXPECT_EQ(vocabulary.Add(MakeWord("ハ")), 4u);
    EXPECT_EQ(vocabulary.Add(MakeWord("犬")), 11u);
    for (std::size_t i = 0; i < sentence.size(); ++i) EXPECT_EQ(vocabulary.WordOf(ids[i]), sentence[i]) << i;
    EXPECT_EQ(vocabulary.WordOf(kEos)[kMorph], "EOS");
    EXPECT_EQ(vocabulary.TallyOf(2).length, EncodedLengths("猫"));
    EXPECT_THROW(vocabulary.WordOf(12), std::out_of_range);
}

// Far more words than the table first holds, so that it grows many times between and within sentences.
TEST(Vocabulary, KeepsEveryWordsIdAsItGrows) {
    constexpr WordId kWords = 100'000;
    Vocabulary vocabulary;
    std::vector<Word> sentence;
    std::vector<WordId> ids;
    for (WordId n = 0; n < kWords; n += 7) {
        sentence.clear();
        for (WordId i = n; i < std::min(n + 7, kWords); ++i) sentence.push_back(MakeWord(std::to_string(i)));
        vocabulary.Add(sentence, ids);
        for (std::size_t i = 0; i < ids.size(); ++i) ASSERT_EQ(ids[i], kEos + 1 + n + i);
    }
    for (WordId n = kWords; n-- > 0;) ASSERT_EQ(vocabulary.Add(MakeWord(std::to_string(n))), kEos + 1 + n) << n;
    EXPECT_EQ(vocabulary.Size(), kEos + 1 + kWords);
    EXPECT_EQ(vocabulary.WordOf(kEos + 1 + 4321)[kMorph], "4321");
}

}  // namespace
}  // namespace store
