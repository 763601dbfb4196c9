#include <gtest/gtest.h>

#include <random>

#include "trelk/ByteSearch.h"

namespace trelk {
namespace {

// Every start in texts around the sixteen-byte blocks, of few letters so that near misses abound, against the
// standard search.
TEST(ByteSearchTest, FindsWhatAPlainSearchFindsFromEveryStart) {
    std::mt19937 random(7);
    const std::string letters = "ab\xE3\x81\x82";
    for (const std::string needle : {"a", "ab", "ba", "aab", "\xE3\x81\x82", "\xE3\x81\x82\xE3\x81\x82", "abababa"}) {
        const ByteSearch search(needle);
        for (std::size_t size = 0; size < 70; ++size) {
            std::string text;
            for (std::size_t i = 0; i < size; ++i) text += letters[random() % letters.size()];
            for (std::size_t from = 0; from <= size + 1; ++from) {
                const std::size_t expected =
                    from > size ? std::string::npos : std::string_view(text).find(needle, from);
                EXPECT_EQ(search.Find(text, from), expected) << needle << " in " << text << " from " << from;
            }
        }
    }
}

}  // namespace
}  // namespace trelk
