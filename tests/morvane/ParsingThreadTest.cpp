/*
 * Writes small corpus files into the test's temporary directory and drains them through
 * ParsingThread::Next, which fills the caller's batch until it returns false or throws. The first
 * test ends in a parse error, the second counts a large input through to its end and then drops a
 * reader early. One Batch is reused for all calls in a loop, so its contents must be copied out or
 * checked before the next call.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "morvane/ParseError.h"
#include "morvane/ParsingThread.h"

namespace morvane {
namespace {

std::filesystem::path WriteFile(const std::string& name, const std::string& text) {
    auto path = std::filesystem::path(testing::TempDir()) / name;
    // The unnamed stream is closed at the end of this statement, so the whole text is on disk
    // before a parser opens the path.
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

TEST(ParsingThread, HandsOverSentencesAndWarningsBeforeTheError) {
    const auto path = WriteFile("thread.cabocha",
                                "* 0 5D\n猫\t名詞,一般,*,*,*,*,猫,ネコ,ネコ\nEOS\n"
                                "* 0 -1D\n犬\t名詞,一般,*,*,*,*,犬,イヌ,イヌ\nEOS\n"
                                "broken\n");
    ParsingThread parsing(path, CorpusFormat::CaboCha);
    ParsingThread::Batch batch;
    std::vector<std::string> surfaces, warnings;
    try {
        while (parsing.Next(batch)) {
            for (const ParsedSentence& sentence : batch.sentences)
                surfaces.push_back(sentence.words.at(0)[store::kMorph]);
            warnings.insert(warnings.end(), batch.warnings.begin(), batch.warnings.end());
        }
        ADD_FAILURE() << "the broken line was taken";
    } catch (const ParseError& error) {
        EXPECT_EQ(std::string(error.what()), path.string() + ":7: a word line needs a tab after the surface");
    }
    EXPECT_EQ(surfaces, (std::vector<std::string>{"猫", "犬"}));
    EXPECT_EQ(warnings, std::vector<std::string>{path.string() +
                                                 ":1: warning: the head 5 lies outside the sentence; stored as none"});
}

// The batches are handed back and filled again, the last one only in part: each sentence comes once, in order.
TEST(ParsingThread, HandsOverEverySentenceAndByteOnceAndStopsWhenItsReaderGoes) {
    constexpr int kSentences = 20500;
    std::string text;
    for (int i = 0; i < kSentences; ++i) {
        text += "語" + std::to_string(i) + "\t名詞,一般,*,*,*,*,*\n";
        // Sentences 0, 3, 6 and so on get a second word, so a lost, repeated or swapped sentence
        // shows in the word count as well as in the number within its surface.
        if (i % 3 == 0) text += "が\t助詞,格助詞,一般,*,*,*,*\n";
        text += "EOS\n";
    }
    const auto path = WriteFile("many.mecab", text);
    {
        ParsingThread parsing(path, CorpusFormat::MeCab);
        ParsingThread::Batch batch;
        int sentences = 0;
        std::uint64_t bytes = 0;
        while (parsing.Next(batch)) {
            for (const ParsedSentence& sentence : batch.sentences) {
                ASSERT_EQ(sentence.words.size(), sentences % 3 == 0 ? 2u : 1u) << sentences;
                ASSERT_EQ(sentence.words[0][store::kMorph], "語" + std::to_string(sentences)) << sentences;
                ++sentences;
            }
            bytes += batch.bytes;
        }
        EXPECT_EQ(sentences, kSentences);
        EXPECT_EQ(bytes, text.size());
    }
    ParsingThread abandoned(path, CorpusFormat::MeCab);
    ParsingThread::Batch batch;
    // Only one batch is taken before the reader goes out of scope; the test can end only if the
    // destructor returns without the rest being fetched.
    ASSERT_TRUE(abandoned.Next(batch));
}

}  // namespace
}  // namespace morvane
