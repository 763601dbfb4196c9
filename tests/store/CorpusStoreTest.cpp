/*
 * Runs the store against a real database: a Loader fills it, a Snapshot reads it back and a
 * Transaction edits it. Many expected numbers follow from the three sentences of
 * LoadSmallCorpus(), so changing a word there shifts counts, positions and ids throughout. New
 * content counts from Commit() on, and several tests open a further connection to see what a
 * reader finds before and after it. GoogleTest makes a new fixture object for each test, so no
 * test relies on another's corpus.
 */
#include <gtest/gtest.h>

#include "store/Loader.h"
#include "store/Snapshot.h"
#include "store/Transaction.h"
#include "support/TestDatabase.h"

namespace store {
namespace {

// Two calls with the same arguments give equal words, so a surface that is repeated in the corpus
// gets one id and a growing frequency.
Word MakeWord(const std::string& morph, const std::string& pos = "名詞") {
    Word word;
    word[kMorph] = word[kBase] = morph;
    word[kPos] = pos;
    return word;
}

class CorpusStore : public testing::Test {
protected:
    // The connection is opened without a database name. Since database_ is declared before
    // connection_, it is built first and destroyed last.
    CorpusStore() : connection_(test::DatabaseAccount()) {}

    // Two sources with a source between them that holds no sentence. The first sentence has two phrases, and ｱ
    // takes a different number of bytes in each encoding.
    CorpusInfo LoadSmallCorpus(IfCorpusExists ifExists = IfCorpusExists::Refuse, const std::string& extra = "") {
        // A non-empty extra takes the place of the last 猫, which leaves the number of words the
        // same but changes the lexicon's use.
        Loader loader(connection_, database_.Name(), {.ifExists = ifExists});
        loader.BeginSource("one.cabocha");
        // A phrase gives its number of words, the 1-based number of the phrase it depends on, or 0
        // for none, and a label. Here the first two words form phrase 1, which points to phrase 2
        // with label D.
        Add(loader, {"猫", "が", "鳴く"}, {{2, 2, "D"}, {1, 0, ""}});
        Add(loader, {"ｱ", "a"}, {});
        loader.BeginSource("empty.cabocha");
        loader.BeginSource("two.cabocha");
        Add(loader, {"は", "ハ", "a", "A", "a ", extra.empty() ? "猫" : extra}, {});
        // 犬 enters the lexicon without occurring in a sentence, so its frequency stays 0. The
        // compound's own word 猫が does not enter it at all, which is why the lexicon below has 12
        // words and not 13.
        loader.AddWord(MakeWord("犬"));
        loader.AddCompound({MakeWord("猫が"), {{MakeWord("猫"), {}}, {MakeWord("が"), {}}}});
        loader.Commit();
        return loader.Info();
    }

    // A sentence holds ids, not text, so each word must go through AddWord() before AddSentence()
    // is called.
    void Add(Loader& loader, const std::vector<std::string>& surfaces, std::vector<Phrase> phrases) {
        Sentence sentence;
        for (const std::string& surface : surfaces) sentence.words.push_back(loader.AddWord(MakeWord(surface)));
        sentence.phrases = std::move(phrases);
        loader.AddSentence(sentence);
    }

    // Words() is looked up by id, so walking the sentence's own ids restores the word order and
    // any repeats.
    std::vector<std::string> Surfaces(Snapshot& snapshot, const Sentence& sentence) {
        std::vector<std::string> surfaces;
        const auto words = snapshot.Words(sentence.words);
        for (const WordId id : sentence.words) surfaces.push_back(words.at(id)[kMorph]);
        return surfaces;
    }

    // Reads with plain SQL, as an outside client would, and joins the three columns with blanks.
    // An empty label therefore leaves a blank at the end, as in "2 0 ".
    std::vector<std::string> SequenceRows(std::uint32_t sentence) {
        std::vector<std::string> rows;
        Connection reader(test::DatabaseAccount(), database_.Name());
        reader.Query("select bid,depid,deprel from sequence where senid=" + std::to_string(sentence) + " order by id",
                     [&](const Row& row) {
                         rows.push_back(std::string(row.Text(0)) + ' ' + std::string(row.Text(1)) + ' ' +
                                        std::string(row.Text(2)));
                     });
        return rows;
    }

    test::TestDatabase database_;
    Connection connection_;
};

TEST_F(CorpusStore, GivesBackWhatWasLoaded) {
    const CorpusInfo loaded = LoadSmallCorpus();
    Connection reader(test::DatabaseAccount(), database_.Name());
    Snapshot snapshot(reader);
    const CorpusInfo& info = snapshot.Info();
    EXPECT_EQ(info.loadId, loaded.loadId);
    // The sentences have 3, 2 and 6 words, 11 in all; 猫 and a each come twice, which leaves 9
    // distinct ones.
    EXPECT_EQ(info.sentenceCount, 3u);
    EXPECT_EQ(info.wordCount, 11u);
    EXPECT_EQ(info.distinctWordCount, 9u);
    EXPECT_EQ(info.lexiconSize, 12u);  // the two boundary words, nine that occur, and 犬
    // The counts stand in the order Shift-JIS, EUC-JP, UTF-8, and each sentence takes one byte
    // more than its words. In UTF-8 that is 12+1, 5+1 and 13+1, together 32.
    EXPECT_EQ(info.textLength, (ByteCounts{{23, 24, 32}}));

    std::vector<Sentence> sentences;
    snapshot.ForEachSentence([&](const Sentence& sentence) { sentences.push_back(sentence); });
    ASSERT_EQ(sentences.size(), 3u);
    EXPECT_EQ(Surfaces(snapshot, sentences[0]), (std::vector<std::string>{"猫", "が", "鳴く"}));
    EXPECT_EQ(sentences[0].phrases, (std::vector<Phrase>{{2, 2, "D"}, {1, 0, ""}}));
    EXPECT_EQ(sentences[1].start, (ByteCounts{{9, 9, 13}}));
    EXPECT_EQ(sentences[2].source, 2u);
    // The second sentence, ｱ and a, takes 2+1, 3+1 and 4+1 bytes, since ｱ has 1, 2 or 3 bytes.
    // Added to 9, 9 and 13 this gives the third one's start.
    EXPECT_EQ(sentences[2].start, (ByteCounts{{12, 13, 18}}));

    const std::vector<Source> sources = snapshot.Sources();
    ASSERT_EQ(sources.size(), 3u);
    EXPECT_EQ(sources[1].name, "empty.cabocha");
    // The empty source keeps its place and number, so the third sentence belongs to source 2, not
    // 1.
    EXPECT_EQ(sources[1].sentenceCount, 0u);
    EXPECT_EQ(sources[2].firstSentence, 2u);
    ASSERT_EQ(snapshot.Compounds().size(), 1u);
    EXPECT_EQ(snapshot.Compounds()[0].children[1].word[kMorph], "が");
}

TEST_F(CorpusStore, FindsTheSentenceThatHoldsAPosition) {
    LoadSmallCorpus();
    Snapshot snapshot(connection_);
    struct Case {
        std::uint32_t position;
        Charset charset;
        std::optional<std::uint32_t> sentence;
    };
    // The positions lie at both sides of the sentence borders. Byte 8 in Shift-JIS is the extra
    // byte after the first sentence and still belongs to it. Position 12 gives sentence 0 in UTF-8
    // but 1 in EUC-JP, and a position equal to the text length finds nothing.
    const Case cases[] = {
        {0, Charset::ShiftJis, 0}, {8, Charset::ShiftJis, 0}, {9, Charset::ShiftJis, 1},   {11, Charset::ShiftJis, 1},
        {12, Charset::Utf8, 0},    {13, Charset::Utf8, 1},    {12, Charset::EucJp, 1},     {13, Charset::EucJp, 2},
        {31, Charset::Utf8, 2},    {32, Charset::Utf8, {}},   {23, Charset::ShiftJis, {}},
    };
    for (const Case& c : cases) {
        const std::optional<Sentence> found = snapshot.SentenceAt(c.position, c.charset);
        EXPECT_EQ(found ? std::optional(found->id) : std::nullopt, c.sentence) << c.position;
    }
    EXPECT_FALSE(snapshot.SentenceById(3));
}

TEST_F(CorpusStore, AnswersTheSequenceQueryWithARowPerWord) {
    LoadSmallCorpus();
    // The three words are framed by a row for each boundary word, and both words of phrase 1
    // repeat its link. A sentence without phrases has 0 in each row, and an unknown id gives no
    // rows.
    EXPECT_EQ(SequenceRows(0), (std::vector<std::string>{"0 0 ", "1 2 D", "1 2 D", "2 0 ", "0 0 "}));
    EXPECT_EQ(SequenceRows(1), (std::vector<std::string>{"0 0 ", "0 0 ", "0 0 ", "0 0 "}));
    EXPECT_TRUE(SequenceRows(3).empty());
}

TEST_F(CorpusStore, ComparesSurfacesAsBytes) {
    LoadSmallCorpus();
    Snapshot snapshot(connection_);
    // These differ only by script, case or a trailing blank, which many SQL collations treat as
    // equal. Exactly one hit for each shows that the bytes decide.
    for (const std::string surface : {"は", "ハ", "a", "A", "a "}) {
        const std::vector<LexiconEntry> found = snapshot.WordsWithSurface(surface, Charset::Utf8);
        ASSERT_EQ(found.size(), 1u) << surface;
        EXPECT_EQ(found[0].word[kMorph], surface);
    }
    const std::vector<LexiconEntry> cats = snapshot.WordsWithSurface("猫", Charset::Utf8);
    ASSERT_EQ(cats.size(), 1u);
    EXPECT_EQ(cats[0].frequency, 2u);
    const std::vector<LexiconEntry> dogs = snapshot.WordsWithSurface("犬", Charset::ShiftJis);
    ASSERT_EQ(dogs.size(), 1u);
    EXPECT_EQ(dogs[0].frequency, 0u);
    // BOS is in the lexicon as a boundary word, yet a search by surface must not return it.
    EXPECT_TRUE(snapshot.WordsWithSurface("BOS", Charset::Utf8).empty());
}

TEST_F(CorpusStore, KeepsTheOldCorpusUntilANewOneIsComplete) {
    const CorpusInfo first = LoadSmallCorpus();
    // The default is Refuse, so a second load over an existing corpus throws.
    EXPECT_THROW(LoadSmallCorpus(), CorpusExists);
    {
        // This loader goes out of scope without Commit(). The old load id must be visible both
        // while it is at work and after it is gone.
        Loader loader(connection_, database_.Name(), {.ifExists = IfCorpusExists::Replace});
        loader.BeginSource("new");
        Add(loader, {"新しい"}, {});
        Connection reader(test::DatabaseAccount(), database_.Name());
        EXPECT_EQ(Snapshot(reader).Info().loadId, first.loadId);
    }
    Connection reader(test::DatabaseAccount(), database_.Name());
    EXPECT_EQ(Snapshot(reader).Info().loadId, first.loadId);
    EXPECT_EQ(Snapshot(reader).Info().sentenceCount, 3u);

    // With 犬 in place of the last 猫, the word that had frequency 0 now occurs once.
    const CorpusInfo second = LoadSmallCorpus(IfCorpusExists::Replace, "犬");
    EXPECT_NE(second.loadId, first.loadId);
    EXPECT_EQ(Snapshot(reader).Info().loadId, second.loadId);
    EXPECT_EQ(Snapshot(reader).WordsWithSurface("犬", Charset::Utf8).at(0).frequency, 1u);
}

// The load adds these keys only after the rows are in; a reader must never find a live table without them.
TEST_F(CorpusStore, PublishesTheSurfaceKeysWithTheTables) {
    const auto keyedColumns = [&](const std::string& table) {
        std::vector<std::string> columns;
        Connection reader(test::DatabaseAccount(), database_.Name());
        // SHOW INDEX gives one row for each column of a key, with the column's name at index 4
        // counted from 0. A single entry thus means one key on one column.
        reader.Query("SHOW INDEX FROM " + table + " WHERE Key_name <> 'PRIMARY'",
                     [&](const Row& row) { columns.emplace_back(row.Text(4)); });
        return columns;
    };
    // The order matters: Refuse loads into an empty database, and Replace then swaps the tables
    // that this load left. The other way round, Refuse would throw.
    for (const IfCorpusExists ifExists : {IfCorpusExists::Refuse, IfCorpusExists::Replace}) {
        LoadSmallCorpus(ifExists);
        EXPECT_EQ(keyedColumns("tavik_lexicon"), std::vector<std::string>{"morph"});
        EXPECT_EQ(keyedColumns("tavik_lossy_surfaces"), std::vector<std::string>{"received"});
    }
}

TEST_F(CorpusStore, KeepsTheOldCorpusWhenTheLoadersConnectionDies) {
    const CorpusInfo first = LoadSmallCorpus();
    {
        Connection doomed(test::DatabaseAccount());
        Loader loader(doomed, database_.Name(), {.ifExists = IfCorpusExists::Replace});
        loader.BeginSource("new");
        Add(loader, {"新しい"}, {});
        // The kill comes from the fixture's connection, so the loader learns of it only when it
        // next uses its own. Whatever the broken load leaves behind must not block the Replace at
        // the end of the test.
        connection_.Execute("KILL " + std::to_string(doomed.QueryNumber("SELECT CONNECTION_ID()")));
        EXPECT_THROW(loader.Commit(), ConnectionLost);
    }
    Connection reader(test::DatabaseAccount(), database_.Name());
    EXPECT_EQ(Snapshot(reader).Info().loadId, first.loadId);
    EXPECT_NO_THROW(LoadSmallCorpus(IfCorpusExists::Replace));
}

// A lexicon this large is written over several connections: every id must arrive once, with its frequency, and a
// connection that cannot be had must fail the load.
// Both the lexicon and the sentences take more statements than one, spread over several connections.
TEST_F(CorpusStore, WritesALargeLoadWholeOverSeveralConnections) {
    constexpr WordId kWords = 90'001;
    const auto load = [&](const Account& account) {
        Loader loader(connection_, database_.Name(), {.ifExists = IfCorpusExists::Replace, .account = account});
        loader.BeginSource("large");
        Sentence sentence;
        for (WordId n = 0; n < kWords; ++n) {
            const WordId id = loader.AddWord(MakeWord("語" + std::to_string(n)));
            // Every third word gets a sentence, in which it stands once for even n and twice for
            // odd n. For n = 3 that is sentence 1 with id 5 twice; words between them keep
            // frequency 0.
            if (n % 3 != 0) continue;
            sentence.words.assign(n % 2 + 1, id);
            loader.AddSentence(sentence);
        }
        loader.Commit();
        return loader.Info();
    };
    const CorpusInfo first = LoadSmallCorpus();
    Account wrong = test::DatabaseAccount();
    wrong.password += "x";
    // The loader's first connection works here; only the account for the further ones has a wrong
    // password. The load must fail as a whole and leave the small corpus in place.
    EXPECT_THROW(load(wrong), Error);
    Connection reader(test::DatabaseAccount(), database_.Name());
    EXPECT_EQ(Snapshot(reader).Info().loadId, first.loadId);

    // The two boundary words take ids 0 and 1, so word n has id n + 2.
    EXPECT_EQ(load(test::DatabaseAccount()).lexiconSize, kWords + 2);
    Snapshot snapshot(reader);
    WordId expected = 0;
    snapshot.ForEachWord([&](const LexiconEntry& entry) {
        // Counting along while reading catches a missing, repeated or misplaced id at the entry
        // where it happens.
        ASSERT_EQ(entry.id, expected++);
        if (entry.id <= kEos) return;
        const WordId n = entry.id - 2;
        ASSERT_EQ(entry.word[kMorph], "語" + std::to_string(n));
        ASSERT_EQ(entry.frequency, n % 3 != 0 ? 0u : n % 2 + 1) << n;
    });
    EXPECT_EQ(expected, kWords + 2);
    std::uint32_t sentences = 0;
    snapshot.ForEachSentence([&](const Sentence& sentence) {
        ASSERT_EQ(sentence.id, sentences++);
        const WordId n = sentence.id * 3;
        ASSERT_EQ(sentence.words, std::vector<WordId>(n % 2 + 1, n + 2)) << sentence.id;
    });
    // The sentences belong to n = 0, 3, up to 90000, which makes 90001 / 3 + 1 = 30001.
    EXPECT_EQ(sentences, kWords / 3 + 1);
}

TEST_F(CorpusStore, NeverTouchesADatabaseWithOtherTablesAndNoCorpus) {
    connection_.Execute("CREATE DATABASE " + Connection::QuoteName(database_.Name()));
    connection_.SelectDatabase(database_.Name());
    connection_.Execute("CREATE TABLE notes (text BLOB)");
    connection_.Execute("INSERT INTO notes VALUES ('keep')");
    // Even Replace may only replace a corpus. The foreign table must survive with its row, and no
    // further table may appear beside it.
    for (const IfCorpusExists ifExists : {IfCorpusExists::Refuse, IfCorpusExists::Replace}) {
        EXPECT_THROW(LoadSmallCorpus(ifExists), Error);
    }
    EXPECT_EQ(connection_.QueryNumber("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema = " +
                                      connection_.Quote(database_.Name())),
              1u);
    EXPECT_EQ(connection_.QueryNumber("SELECT COUNT(*) FROM notes WHERE text = 'keep'"), 1u);
    EXPECT_THROW(Snapshot{connection_}, Error);
}

TEST(CorpusStoreNames, TakesQuotesBackticksAndSemicolonsAsText) {
    test::TestDatabase database("it's `a`; DROP \"b\"");
    Connection connection(test::DatabaseAccount());
    // Goes in as source name, surface and phrase label, so each of these has to come back byte for
    // byte; the database name carries quotes and a backtick as well.
    const std::string hostile = "x'); DROP TABLE tavik_corpus; -- `y` \\";
    {
        Loader loader(connection, database.Name(), {});
        loader.BeginSource(hostile);
        Sentence sentence;
        sentence.words = {loader.AddWord(MakeWord(hostile, "名詞'"))};
        sentence.phrases = {{1, 0, hostile}};
        loader.AddSentence(sentence);
        loader.Commit();
    }
    Connection reader(test::DatabaseAccount(), database.Name());
    Snapshot snapshot(reader);
    EXPECT_EQ(snapshot.Sources().at(0).name, hostile);
    EXPECT_EQ(snapshot.SentenceById(0)->phrases.at(0).label, hostile);
    EXPECT_EQ(snapshot.WordsWithSurface(hostile, Charset::Utf8).at(0).word[kPos], "名詞'");
}

TEST_F(CorpusStore, RefusesATextTooLongForItsPositions) {
    // One sentence ends at 9, 9 and 13 bytes. The second would end at 18, 18 and 26, so UTF-8
    // alone passes the limit of 20.
    Loader loader(connection_, database_.Name(), {.maxTextLength = 20});
    loader.BeginSource("long");
    Add(loader, {"猫", "が", "鳴く"}, {});
    EXPECT_THROW(Add(loader, {"猫", "が", "鳴く"}, {}), Error);
}

TEST_F(CorpusStore, StoresAnEditOnlyWhenItIsCommitted) {
    LoadSmallCorpus();
    Connection editor(test::DatabaseAccount(), database_.Name());
    const auto joinFirstTwoWords = [&](bool commit) {
        Transaction transaction(editor);
        Sentence edited = *transaction.SentenceById(0);
        // The list is built before the assignment, so edited.words[2] still reads the old third
        // word, 鳴く.
        edited.words = {transaction.AddWord(MakeWord("猫が")), edited.words[2]};
        edited.phrases = {{1, 2, "D"}, {1, 0, ""}};
        transaction.Replace(edited);
        if (commit) transaction.Commit();
        return transaction.Info();
    };
    // Without Commit() the replaced sentence, the new word and the revision must all be dropped
    // when the transaction goes out of scope.
    joinFirstTwoWords(false);
    {
        Snapshot snapshot(connection_);
        EXPECT_EQ(snapshot.Info().revision, 0u);
        EXPECT_EQ(snapshot.Info().lexiconSize, 12u);
        EXPECT_EQ(snapshot.SentenceById(0)->words.size(), 3u);
    }
    EXPECT_EQ(joinFirstTwoWords(true).revision, 1u);
    {
        Snapshot snapshot(connection_);
        EXPECT_EQ(snapshot.Info().revision, 1u);
        // Joining two words takes the count from 11 to 10. が no longer occurs and 猫が now does, so
        // 9 distinct words remain. The lexicon still grows to 13, because が stays in it with
        // frequency 0.
        EXPECT_EQ(snapshot.Info().wordCount, 10u);
        EXPECT_EQ(snapshot.Info().distinctWordCount, 9u);
        EXPECT_EQ(snapshot.Info().lexiconSize, 13u);
        EXPECT_EQ(Surfaces(snapshot, *snapshot.SentenceById(0)), (std::vector<std::string>{"猫が", "鳴く"}));
        EXPECT_EQ(snapshot.WordsWithSurface("が", Charset::Utf8).at(0).frequency, 0u);
        std::vector<std::uint32_t> changed;
        snapshot.ForEachSentenceChangedSince(0, [&](const Sentence& sentence) { changed.push_back(sentence.id); });
        EXPECT_EQ(changed, std::vector<std::uint32_t>{0});
    }
    EXPECT_EQ(SequenceRows(0), (std::vector<std::string>{"0 0 ", "1 2 D", "2 0 ", "0 0 "}));

    Transaction transaction(editor);
    Sentence reordered = *transaction.SentenceById(1);
    // The swap turns the text ｱa into aｱ without changing its length. Replace() refuses it,
    // whereas joining 猫 and が above left the text as it was.
    std::swap(reordered.words[0], reordered.words[1]);
    EXPECT_THROW(transaction.Replace(reordered), Error);
}

}  // namespace
}  // namespace store
