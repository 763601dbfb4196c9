#include <gtest/gtest.h>

#include <chrono>

#include "store/Connection.h"
#include "trelk/EngineProcess.h"
#include "trelk/StoredCorpus.h"
#include "trelk/TestCorpus.h"

namespace trelk::test {
namespace {

// Sentence 0, bytes 0 to 12: 猫が (phrase 1 → 2) 鳴く; sentence 1 from 13: 犬 鳴く, without phrases.
TestCorpus FaultCorpus() {
    TestSentence cat{{MakeWord("猫", "名詞"), MakeWord("が", "助詞"), MakeWord("鳴く", "動詞")},
                     {{2, 2, "D"}, {1, 0, ""}}};
    TestSentence dog{{MakeWord("犬", "名詞"), MakeWord("鳴く", "動詞")}, {}};
    return {{{"a.txt", {cat, dog}}}};
}

std::string Sent(const std::string& surface, const std::string& pos, int phrase = 0, const std::string& head = "0") {
    const store::Word word = MakeWord(surface, pos);
    std::string text = "(";
    for (const std::string& value : word) text += "\"" + value + "\" ";
    return text + "0 " + std::to_string(phrase) + " -1 " + head + " )";
}

std::vector<std::string> Surfaces(const std::string& corpus, std::uint32_t sentence) {
    std::vector<std::string> surfaces;
    for (const store::Word& word : WordsOf(corpus, sentence).words) surfaces.push_back(word[store::kMorph]);
    return surfaces;
}

class StoreFaultTest : public testing::Test {
protected:
    void SetUp() override {
        corpus_ = std::string("trelk_fault_") + testing::UnitTest::GetInstance()->current_test_info()->name();
        Load(FaultCorpus(), corpus_);
    }

    void Open(EngineProcess& engine) {
        engine.Send(EngineProcess::OpenLine(corpus_, "UTF-8"));
        ASSERT_EQ(engine.ReadLine(), "y ");
    }

    std::string SplitLine(const std::string& spans) const {
        return "u (\"" + corpus_ + "\" (" + spans + ") (" + Sent("鳴", "動詞") + " " + Sent("く", "語尾") + " ))\n";
    }

    // Waits until this many of the corpus's connections run a statement that begins so, which the lock that the
    // test holds keeps them in. The process list is read, since the server refreshes its list of transactions
    // only when it has not been read for a while.
    void AwaitStatements(std::size_t count, const std::string& statement) {
        store::Connection watcher(TestAccount());
        const std::string sql =
            "SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE DB = " + watcher.Quote(corpus_) +
            " AND INFO LIKE " + watcher.Quote(statement + "%");
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (watcher.QueryNumber(sql) < count) ASSERT_LT(std::chrono::steady_clock::now(), deadline);
    }

    std::string corpus_;
};

// Each line changes both sentences, or sentence 0 alone; the engine is killed while the database holds its
// changes uncommitted, waiting for the mark of the last sentence that it changes.
TEST_F(StoreFaultTest, AnEngineKilledDuringAStoreLeavesTheCorpusWhollyOld) {
    const std::string tree = "v (\"" + corpus_ + "\" 0 12 (" + Sent("猫", "名詞", 1, "3") + " " +
                             Sent("が", "助詞", 2, "3") + " " + Sent("鳴く", "動詞", 3, "0") + " ))\n";
    const struct {
        std::string line;
        int lastSentence;
    } cases[] = {{SplitLine("(6 12) (16 22) "), 1}, {tree, 0}};
    for (const auto& [line, lastSentence] : cases) {
        SCOPED_TRACE(line);
        const std::vector<SequenceRow> before = SequenceOf(corpus_, 0);
        store::Connection blocker(TestAccount(), corpus_);
        blocker.Execute("START TRANSACTION");
        blocker.Execute("INSERT INTO tavik_edits VALUES (" + std::to_string(lastSentence) + ", 0)");
        EngineProcess engine;
        Open(engine);
        engine.Send(line);
        AwaitStatements(1, "REPLACE INTO tavik_edits");
        engine.Kill();
        blocker.Execute("ROLLBACK");

        EXPECT_EQ(InfoOf(corpus_).revision, 0u);
        EXPECT_EQ(SequenceOf(corpus_, 0), before);
        EXPECT_EQ(Surfaces(corpus_, 0), (std::vector<std::string>{"猫", "が", "鳴く"}));
        EXPECT_EQ(Surfaces(corpus_, 1), (std::vector<std::string>{"犬", "鳴く"}));
    }
    // The same edit, not interrupted, changes all that it names.
    EngineProcess engine;
    Open(engine);
    engine.Send(SplitLine("(6 12) (16 22) "));
    EXPECT_EQ(engine.ReadLine(), "y ");
    EXPECT_EQ(Surfaces(corpus_, 0), (std::vector<std::string>{"猫", "が", "鳴", "く"}));
    EXPECT_EQ(Surfaces(corpus_, 1), (std::vector<std::string>{"犬", "鳴", "く"}));
}

TEST_F(StoreFaultTest, TwoEnginesStoringAtOnceNeverMix) {
    EngineProcess first, second;
    Open(first);
    Open(second);
    store::Connection blocker(TestAccount(), corpus_);
    blocker.Execute("START TRANSACTION");
    blocker.QueryNumber("SELECT revision FROM tavik_corpus FOR UPDATE");
    first.Send(SplitLine("(6 12) "));
    second.Send("u (\"" + corpus_ + "\" ((6 12) ) (" + Sent("鳴く", "名詞") + " ))\n");
    AwaitStatements(2, "SELECT * FROM tavik_corpus FOR UPDATE");
    blocker.Execute("ROLLBACK");
    EXPECT_EQ(first.ReadLine(), "y ");
    EXPECT_EQ(second.ReadLine(), "y ");

    // One edit came wholly after the other, and the counts agree with the words.
    const std::vector<std::string> surfaces = Surfaces(corpus_, 0);
    EXPECT_TRUE(surfaces == (std::vector<std::string>{"猫", "が", "鳴", "く"}) ||
                surfaces == (std::vector<std::string>{"猫", "が", "鳴く"}));
    const store::CorpusInfo info = InfoOf(corpus_);
    EXPECT_EQ(info.revision, 2u);
    std::set<store::WordId> distinct;
    std::uint32_t words = 0;
    for (std::uint32_t id = 0; id < 2; ++id) {
        const StoredWords stored = WordsOf(corpus_, id);
        distinct.insert(stored.ids.begin(), stored.ids.end());
        words += static_cast<std::uint32_t>(stored.ids.size());
    }
    EXPECT_EQ(info.wordCount, words);
    EXPECT_EQ(info.distinctWordCount, distinct.size());
    // Both engines show the last state after their next O.
    for (EngineProcess* engine : {&first, &second}) {
        Open(*engine);
        engine->Send("P (\"" + corpus_ + "\")\n");
        EXPECT_EQ(engine->ReadLine(), "P (" + std::to_string(words) + " " + std::to_string(distinct.size()) + ")");
    }
}

TEST_F(StoreFaultTest, ALostConnectionIsMadeAgainForTheStore) {
    EngineProcess engine;
    Open(engine);
    store::Connection admin(TestAccount(), corpus_);
    const std::uint64_t id =
        admin.QueryNumber("SELECT ID FROM information_schema.PROCESSLIST WHERE DB = " + admin.Quote(corpus_) +
                          " AND ID <> CONNECTION_ID()");
    ASSERT_NE(id, 0u);
    admin.Execute("KILL " + std::to_string(id));
    engine.Send(SplitLine("(6 12) "));
    EXPECT_EQ(engine.ReadLine(), "y ");
    EXPECT_EQ(Surfaces(corpus_, 0), (std::vector<std::string>{"猫", "が", "鳴", "く"}));
}

// No load or edit leaves a gap among the sentences' ids, but a damaged database may: the engine refuses to read it
// rather than search a sentence that is not there.
TEST_F(StoreFaultTest, AGapInTheSentencesIsRefused) {
    store::Connection admin(TestAccount(), corpus_);
    admin.Execute("DELETE FROM tavik_sentences WHERE id = 0");
    EngineProcess engine;
    Open(engine);
    engine.Send("S (\"" + corpus_ + "\" 0 \"犬\" ((IgnoreCase 0) (UseRegExp 0) ))\n");
    const std::vector<std::string> replies = engine.ReadUntilE();
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(replies[0][0], 'n');
    engine.Send("P (\"" + corpus_ + "\")\n");
    EXPECT_EQ(engine.ReadLine()[0], 'P');
}

}  // namespace
}  // namespace trelk::test
