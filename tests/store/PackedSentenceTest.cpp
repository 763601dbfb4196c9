/*
 * Packs sentences into the three columns of a row, word ids, phrase openings and phrase links, and
 * unpacks them again. Sentences that are well formed must survive the round trip, while Pack() and
 * Unpack() each throw on input whose parts contradict one another.
 */
#include <gtest/gtest.h>

#include "store/Error.h"
#include "store/PackedSentence.h"

namespace store {
namespace {

Sentence RoundTrip(const Sentence& sentence) {
    PackedSentence packed;
    Pack(sentence, packed);
    Sentence read;
    Unpack(packed.words, packed.openings, packed.links, read);
    return read;
}

TEST(PackedSentence, KeepsIdsOfEveryLengthAndThePhrases) {
    Sentence sentence;
    // The ids include both sides of 2^7 and 2^14, then 2^21 and the 32-bit maximum. The phrases
    // below cover 3 + 1 + 4 = 8 words.
    sentence.words = {2, 127, 128, 16383, 16384, 2097152, 0xFFFFFFFF, 5};
    sentence.phrases = {{3, 2, "D"}, {1, 0, ""}, {4, 1, "a label with blanks"}};
    const Sentence read = RoundTrip(sentence);
    EXPECT_EQ(read.words, sentence.words);
    EXPECT_EQ(read.phrases, sentence.phrases);

    sentence.phrases.clear();
    EXPECT_TRUE(RoundTrip(sentence).phrases.empty());
}

TEST(PackedSentence, RefusesPhrasesThatDoNotCoverTheWords) {
    const auto packs = [](std::vector<WordId> words, std::vector<Phrase> phrases) {
        PackedSentence packed;
        Pack({.words = std::move(words), .phrases = std::move(phrases)}, packed);
    };
    EXPECT_THROW(packs({}, {}), Error);
    EXPECT_THROW(packs({2, 3}, {{1, 0, ""}}), Error);
    EXPECT_THROW(packs({2, 3}, {{1, 0, ""}, {2, 0, ""}}), Error);
    // The counts add up to the one word, but a phrase without words is refused all the same.
    EXPECT_THROW(packs({2}, {{1, 0, ""}, {0, 0, ""}}), Error);
    EXPECT_THROW(packs({2}, {{1, 2, ""}}), Error);
    // In the links a line break ends each phrase's entry, so a label cannot hold one.
    EXPECT_THROW(packs({2}, {{1, 0, "two\nlines"}}), Error);
    // A phrase may point to itself.
    EXPECT_NO_THROW(packs({2, 3}, {{1, 1, ""}, {1, 1, ""}}));
}

TEST(PackedSentence, RefusesARowThatDisagrees) {
    Sentence sentence;
    // For two words in one phrase the openings would be "10". Refused here are a missing mark, a
    // first word that opens no phrase, two phrases with one link, and a link to phrase 3 of 1.
    EXPECT_THROW(Unpack("\x02\x03", "1", "0 \n", sentence), Error);
    EXPECT_THROW(Unpack("\x02\x03", "01", "0 \n", sentence), Error);
    EXPECT_THROW(Unpack("\x02\x03", "11", "0 \n", sentence), Error);
    EXPECT_THROW(Unpack("\x02", "1", "3 D\n", sentence), Error);
}

}  // namespace
}  // namespace store
