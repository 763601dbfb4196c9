#include <gtest/gtest.h>

#include "trelk/EngineProcess.h"
#include "trelk/TestCorpus.h"

namespace trelk::test {
namespace {

store::Compound Node(const std::string& surface, std::vector<store::Compound> children = {}) {
    return {MakeWord(surface, "名詞"), std::move(children)};
}

// 東京都 is a compound of 東京 and 都. Sentence 0, bytes 0 to 13: 東京 都 に in one phrase; sentence 1 from 14:
// the same words with 都 in a phrase of its own.
TestCorpus CompoundCorpus() {
    const std::vector<store::Word> words{MakeWord("東京", "名詞"), MakeWord("都", "名詞"), MakeWord("に", "助詞")};
    TestCorpus corpus{{{"a.txt", {{words, {{3, 0, ""}}}, {words, {{1, 2, ""}, {2, 0, ""}}}}}}};
    corpus.compounds = {Node("東京都", {Node("東京"), Node("都")})};
    return corpus;
}

std::string Values(const std::string& surface, const std::string& pos) {
    return "(\"" + surface + "\" \"" + surface + "r\" \"" + surface + "p\" \"" + surface + "\" \"" + pos +
           "\" \"\" \"\" )";
}

TEST(WordStructureTest, AWordInACompoundShowsItsTreeAndAnyOtherWordItself) {
    Load(CompoundCorpus(), "trelk_structure");
    EngineProcess engine;
    engine.Send(EngineProcess::OpenLine("trelk_structure", "UTF-8"));
    ASSERT_EQ(engine.ReadLine(), "y ");
    const auto ask = [&](int position) {
        engine.Send("Y (\"trelk_structure\" " + std::to_string(position) + " )\n");
        return engine.ReadLine();
    };
    const std::string tree =
        "T (" + Values("東京都", "名詞") + " (" + Values("東京", "名詞") + ") (" + Values("都", "名詞") + "))";
    EXPECT_EQ(ask(0), tree);
    EXPECT_EQ(ask(7), tree);
    EXPECT_EQ(ask(9), "T (" + Values("に", "助詞") + ")");
    // Split by a phrase boundary, the words are no compound.
    EXPECT_EQ(ask(20), "T (" + Values("都", "名詞") + ")");
    EXPECT_EQ(ask(12).substr(0, 2), "n ");  // the closing byte holds no word
    EXPECT_EQ(ask(999).substr(0, 2), "n ");
}

}  // namespace
}  // namespace trelk::test
