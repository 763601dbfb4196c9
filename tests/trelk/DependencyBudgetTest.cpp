#include <gtest/gtest.h>

#include "engine/text/Encoding.h"
#include "store/Snapshot.h"
#include "trelk/Arguments.h"
#include "trelk/CorpusData.h"
#include "trelk/DependencySearch.h"
#include "trelk/EngineProcess.h"
#include "trelk/Refusal.h"
#include "trelk/TestCorpus.h"

namespace trelk::test {
namespace {

// The search in this process, on the corpus as the database holds it, so that the budget can be made small.
class StoredSearch {
public:
    explicit StoredSearch(const std::string& corpus)
        : connection_(TestAccount(), corpus),
          snapshot_(connection_),
          data_(snapshot_),
          sources_(data_.SourceEnd(), true) {}

    // The hits of a query of these H and E lines' arguments, centred on the first box of the first phrase.
    std::uint64_t Hits(const std::vector<std::string>& phrases, const std::vector<std::string>& edges,
                       std::uint64_t budget) const {
        const engine::Encoding utf8("UTF-8");
        DependencyQuery query;
        for (const std::string& line : phrases) {
            Arguments arguments(line, utf8);
            query.phrases.push_back(DependencyQuery::ReadPhrase(arguments));
        }
        for (const std::string& line : edges) {
            Arguments arguments(line, utf8);
            query.AddEdge(arguments);
        }
        DependencySearch search(std::move(query), budget);
        ResultFilter hits = ResultFilter::Parse("0");
        search.Run({data_, store::Charset::Utf8, sources_}, hits);
        return hits.Total();
    }

private:
    store::Connection connection_;
    store::Snapshot snapshot_;
    CorpusData data_;
    std::vector<bool> sources_;
};

// The budget is for each sentence: a query of a few steps a sentence is answered over sentences whose steps
// together are many times the budget, and one whose trials blow up in a single sentence is still refused, by the
// budget that the engine uses too.
TEST(DependencyBudgetTest, RefusesABlowUpInOneSentenceButNotTheSizeOfTheCorpus) {
    TestCorpus corpus;
    TestSource& source = corpus.sources.emplace_back(TestSource{"s", {}});
    for (int i = 0; i < 2'000; ++i) {
        source.sentences.push_back({{MakeWord("猫", "名詞"), MakeWord("鳴く", "動詞")}, {{1, 2, "D"}, {1, 0, ""}}});
    }
    // Ten boxes to be given words of twenty in any order, before the one word that the last box takes, which is
    // the phrase's first: every way of placing them is tried, and none holds.
    TestSentence explosive{{MakeWord("い", "名詞")}, {{20, 0, ""}}};
    for (int i = 0; i < 19; ++i) explosive.words.push_back(MakeWord("あ", "名詞"));
    source.sentences.push_back(explosive);
    Load(corpus, "trelk_dependency_budget");
    const StoredSearch search("trelk_dependency_budget");

    const std::vector<std::string> nounThenVerb = {"(* ((0 0 pos \"名詞\" ) ) *)", "(* ((0 0 pos \"動詞\" ) ) *)"};
    const std::vector<std::string> edges = {"(0 1 *)", "(1 2 *)", "(2 3 *)", "(1 2 d)"};
    constexpr std::uint64_t kSmall = 100;
    EXPECT_EQ(search.Hits(nounThenVerb, edges, kSmall), 2'000u);
    EXPECT_EQ(search.Hits(nounThenVerb, edges, DependencySearch::kStepBudget), 2'000u);

    std::string boxes = "(";
    for (int i = 0; i < 10; ++i) boxes += "* ( ) ";
    const std::vector<std::string> placed = {boxes + "< ((0 0 morph \"い\" ) ) *)"};
    for (const std::uint64_t budget : {kSmall, DependencySearch::kStepBudget}) {
        SCOPED_TRACE(budget);
        EXPECT_THROW(
            {
                try {
                    search.Hits(placed, {"(0 1 *)", "(1 2 *)"}, budget);
                } catch (const Refusal& refusal) {
                    EXPECT_STREQ(refusal.what(),
                                 "The dependency query has too many ways to match; give its words conditions or order");
                    throw;
                }
            },
            Refusal);
    }
}

}  // namespace
}  // namespace trelk::test
