#include <gtest/gtest.h>

#include <random>

#include "trelk/WordPostings.h"

namespace trelk {
namespace {

// Distances at each edge of a group, a word at the corpus's very end, a word met once, and the boundary words,
// which have no places, among random words: each id gives back where it stands, in order.
TEST(WordPostingsTest, GivesBackEveryPlaceOfEveryWordAcrossTheEdgesOfItsGroups) {
    constexpr std::size_t kLexicon = 40;
    std::mt19937 random(3);
    std::vector<store::WordId> words((std::size_t{1} << 22) + (std::size_t{1} << 16));
    for (store::WordId& word : words) word = random() % 30;  // ids 30 and above are placed below
    std::uint32_t at = 0;
    for (const std::uint32_t distance : {1u, 127u, 128u, 16383u, 16384u, (1u << 21) - 1, 1u << 21})
        words[at += distance] = 30;
    words[5] = 31;
    words.back() = 32;
    std::vector<std::vector<std::uint32_t>> expected(kLexicon);
    for (std::uint32_t place = 0; place < words.size(); ++place) {
        if (words[place] > store::kEos) expected[words[place]].push_back(place);
    }
    const WordPostings postings(words, kLexicon);
    for (store::WordId id = 0; id < kLexicon; ++id) {
        SCOPED_TRACE(id);
        std::vector<std::uint32_t> places;
        postings.AppendTo(id, places);
        EXPECT_EQ(places, expected[id]);
    }
}

}  // namespace
}  // namespace trelk
