// Kills Morvane during a load and Trelk during a store at moments drawn from a seeded generator, and checks after
// each kill that the corpus is wholly the old one or wholly the new one, and that the next load or store works.
//
// FAULT_KILLS sets the number of kills of each kind (three by default) and FAULT_SEED the seed (1 by default).

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <iterator>
#include <random>
#include <string>

#include "store/Connection.h"
#include "support/TestDatabase.h"

namespace faults {
namespace {

int KillCount() {
    const char* count = std::getenv("FAULT_KILLS");
    return count ? std::atoi(count) : 3;
}

std::uint64_t Seed() {
    const char* seed = std::getenv("FAULT_SEED");
    return seed ? std::strtoull(seed, nullptr, 10) : 1;
}

QString Program(const char* name) {
    return QCoreApplication::applicationDirPath() + "/" + name;
}

// A Trelk of its own for each look at the corpus, so that nothing that the killed one left behind is seen.
class Engine {
public:
    Engine() {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(Program("Trelk"));
        process_.waitForStarted();
    }
    ~Engine() {
        process_.kill();
        process_.waitForFinished();
    }

    void Send(const std::string& line) {
        process_.write(line.data(), std::ssize(line));
        process_.waitForBytesWritten(10000);
    }
    // The next line without its line feed; empty after thirty seconds without one.
    std::string ReadLine() {
        while (!process_.canReadLine()) {
            if (!process_.waitForReadyRead(30000)) return {};
        }
        std::string line = process_.readLine().toStdString();
        if (!line.empty() && line.back() == '\n') line.pop_back();
        return line;
    }
    std::string Ask(const std::string& line) {
        Send(line);
        return ReadLine();
    }
    bool Open(const std::string& corpus) {
        const store::Account account = test::DatabaseAccount();
        return Ask("O (\"" + corpus + "\" \"" + account.server + "\" \"" + account.user + "\" \"" + account.password +
                   "\" \"UTF-8\" )\n") == "y ";
    }
    // The number of hits of a string search, after reading its whole answer.
    std::string Hits(const std::string& corpus, const std::string& text) {
        Send("S (\"" + corpus + "\" B1:0 \"" + text + "\" ((IgnoreCase 0) (UseRegExp 0) ))\n");
        const std::string counts = ReadLine();
        std::string line;
        do line = ReadLine();
        while (line != "E " && !line.empty());
        if (line.empty() || counts.rfind("N ", 0) != 0) return "no answer: " + counts;
        return counts.substr(counts.rfind(' ') + 1);
    }
    QProcess& Process() { return process_; }

private:
    QProcess process_;
};

// What a corpus shows through the engine: its counts, and how often a few words and a few texts occur.
std::string Shows(const std::string& corpus, const std::vector<std::string>& words) {
    Engine engine;
    if (!engine.Open(corpus)) return "cannot open";
    std::string shown = engine.Ask("P (\"" + corpus + "\")\n");
    for (const std::string& word : words) {
        shown += " | " + word + ": " + engine.Ask("Z (\"" + corpus + "\" ((0 0 morph \"" + word + "\" ) ))\n");
        shown += " " + engine.Hits(corpus, word);
    }
    return shown;
}

// The phrases, heads and labels of a sentence as the database holds them, in one number.
std::uint64_t TreeOf(const std::string& corpus, int sentence) {
    store::Connection connection(test::DatabaseAccount(), corpus);
    return connection.QueryNumber(
        "SELECT CRC32(GROUP_CONCAT(CONCAT_WS(',', bid, depid, deprel) ORDER BY id SEPARATOR ';')) FROM sequence "
        "WHERE senid = " +
        std::to_string(sentence));
}

// How the kills fell, printed so that a long run shows that they met every stage.
struct Outcomes {
    int old = 0;
    int part = 0;
    int changed = 0;
    void Print(const char* what, qint64 took) const {
        std::cout << what << " of " << took << " ms killed: " << old << " left all old, " << part
                  << " some sentences new, " << changed << " all new\n";
    }
};

class KillTest : public testing::Test {
protected:
    QStringList Switches(const QString& file, const std::string& database, const QString& format) {
        const store::Account account = test::DatabaseAccount();
        return {"-c",
                file,
                "--force",
                "--corpusformat",
                format,
                "--spacing",
                "Japanese",
                "-h",
                "localhost",
                "-u",
                QString::fromStdString(account.user),
                "-p",
                QString::fromStdString(account.password),
                "-d",
                QString::fromStdString(database)};
    }

    QString Write(const QString& name, const QByteArray& bytes) {
        QString path = folder_.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // Starts a load and kills it after `killAfter` milliseconds; a negative time lets it finish. Returns how long
    // it ran, or -1 when it failed.
    qint64 LoadCorpus(const QString& file, const std::string& database, qint64 killAfter = -1,
                      const QString& format = "MeCab") {
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer clock;
        clock.start();
        process.start(Program("Morvane"), Switches(file, database, format));
        if (!process.waitForStarted()) return -1;
        const bool finished = process.waitForFinished(killAfter < 0 ? 120000 : static_cast<int>(killAfter));
        if (!finished) {
            process.kill();
            process.waitForFinished();
            return clock.elapsed();
        }
        return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0 ? clock.elapsed() : -1;
    }

    std::mt19937_64 random_{Seed()};
    QTemporaryDir folder_;
};

QByteArray MecabSentences(const char* surface, const char* pos, int count, int length) {
    QByteArray text;
    for (int s = 0; s < count; ++s) {
        for (int w = 0; w < length; ++w) text += QByteArray(surface) + "\t" + pos + ",一般,*,*,*,*," + surface + "\n";
        text += "EOS\n";
    }
    return text;
}

TEST_F(KillTest, AKilledLoadLeavesTheOldCorpusOrTheNewOneWhole) {
    test::TestDatabase database("kill_load");
    const QString cats = Write("cats.mecab", MecabSentences("猫", "名詞", 20000, 4));
    const QString dogs = Write("dogs.mecab", MecabSentences("犬", "名詞", 30000, 5));
    const std::vector<std::string> words{"猫", "犬"};
    const qint64 dogsTime = LoadCorpus(dogs, database.Name());
    ASSERT_GE(dogsTime, 0);
    const std::string dogsShown = Shows(database.Name(), words);
    const qint64 catsTime = LoadCorpus(cats, database.Name());
    ASSERT_GE(catsTime, 0);
    const qint64 loadTime = std::max(catsTime, dogsTime);
    const std::string catsShown = Shows(database.Name(), words);
    ASSERT_NE(catsShown, dogsShown);

    bool holdsCats = true;
    Outcomes outcomes;
    std::uniform_int_distribution<qint64> moment(0, loadTime * 5 / 4);
    for (int kill = 0; kill < KillCount(); ++kill) {
        const qint64 after = moment(random_);
        SCOPED_TRACE("kill " + std::to_string(kill) + " after " + std::to_string(after) + " ms, seed " +
                     std::to_string(Seed()));
        const bool wasCats = holdsCats;
        LoadCorpus(holdsCats ? dogs : cats, database.Name(), after);
        const std::string shown = Shows(database.Name(), words);
        ASSERT_TRUE(shown == catsShown || shown == dogsShown) << shown;
        holdsCats = shown == catsShown;
        ++(holdsCats == wasCats ? outcomes.old : outcomes.changed);
        // The next load goes through, and so the corpus changes at every round.
        ASSERT_GE(LoadCorpus(holdsCats ? dogs : cats, database.Name()), 0);
        holdsCats = !holdsCats;
        ASSERT_EQ(Shows(database.Name(), words), holdsCats ? catsShown : dogsShown);
    }
    outcomes.Print("loads", loadTime);
}

// Sentence i spans bytes 13 i to 13 i + 12: 猫が (phrase 1, head 2) 鳴く (phrase 2).
constexpr int kStoreSentences = 400;

QByteArray CabochaSentences() {
    QByteArray text;
    for (int s = 0; s < kStoreSentences; ++s) {
        text += "* 0 1D 0/1 0.0\n猫\t名詞,一般,*,*,*,*,猫,ネコ,ネコ\nが\t助詞,格助詞,一般,*,*,*,が,ガ,ガ\n";
        text += "* 1 -1D 0/0 0.0\n鳴く\t動詞,自立,*,*,五段,基本形,鳴く,ナク,ナク\nEOS\n";
    }
    return text;
}

std::string Word(const std::string& surface, const std::string& pos, int phrase, int head) {
    return "(\"" + surface + "\" \"" + surface + "\" \"\" \"" + surface + "\" \"" + pos + "\" \"\" \"\" 0 " +
           std::to_string(phrase) + " -1 " + std::to_string(head) + " )";
}

// Splits 鳴く into 鳴 and く in every sentence, or joins them again, in one command.
std::string WordStore(const std::string& corpus, bool split) {
    std::string spans;
    for (int s = 0; s < kStoreSentences; ++s)
        spans += "(" + std::to_string(13 * s + 6) + " " + std::to_string(13 * s + 12) + ") ";
    const std::string words =
        split ? Word("鳴", "動詞", 0, 0) + " " + Word("く", "語尾", 0, 0) : Word("鳴く", "動詞", 0, 0);
    return "u (\"" + corpus + "\" (" + spans + ") (" + words + " ))\n";
}

// Gives every sentence three phrases, 猫 → が → 鳴く, or two again, one command for each sentence.
std::string TreeStores(const std::string& corpus, bool three) {
    std::string lines;
    for (int s = 0; s < kStoreSentences; ++s) {
        const std::string start = std::to_string(13 * s);
        const std::string words =
            three ? Word("猫", "名詞", 1, 2) + " " + Word("が", "助詞", 2, 3) + " " + Word("鳴く", "動詞", 3, 0)
                  : Word("猫", "名詞", 1, 2) + " " + Word("が", "助詞", 1, 2) + " " + Word("鳴く", "動詞", 2, 0);
        lines += "v (\"" + corpus + "\" " + start + " " + std::to_string(13 * s + 12) + " (" + words + " ))\n";
    }
    return lines;
}

class StoreKillTest : public KillTest {
protected:
    void SetUp() override {
        ASSERT_GE(LoadCorpus(Write("cats.cabocha", CabochaSentences()), database_.Name(), -1, "CaboCha"), 0);
    }

    // Sends the commands and kills the engine after `killAfter` milliseconds, or, when negative, once it has
    // answered them all. Returns how long that took, or -1 when an answer was not `y `.
    qint64 Store(const std::string& lines, qint64 killAfter) {
        Engine engine;
        if (!engine.Open(database_.Name())) return -1;
        QElapsedTimer clock;
        clock.start();
        engine.Send(lines);
        if (killAfter >= 0) {
            engine.Process().waitForFinished(static_cast<int>(killAfter));
            return clock.elapsed();
        }
        for (std::size_t n = std::count(lines.begin(), lines.end(), '\n'); n > 0; --n) {
            if (engine.ReadLine() != "y ") return -1;
        }
        return clock.elapsed();
    }

    test::TestDatabase database_{"kill_store"};
};

TEST_F(StoreKillTest, AKilledWordStoreLeavesEverySentenceOldOrEveryOneNew) {
    const std::string& corpus = database_.Name();
    const std::vector<std::string> words{"鳴く", "鳴"};
    const std::string joined = Shows(corpus, words);
    const qint64 storeTime = Store(WordStore(corpus, true), -1);
    ASSERT_GE(storeTime, 0);
    const std::string split = Shows(corpus, words);
    ASSERT_NE(split, joined);

    bool isSplit = true;
    Outcomes outcomes;
    std::uniform_int_distribution<qint64> moment(0, storeTime * 5 / 4);
    for (int kill = 0; kill < KillCount(); ++kill) {
        const qint64 after = moment(random_);
        SCOPED_TRACE("kill " + std::to_string(kill) + " after " + std::to_string(after) + " ms, seed " +
                     std::to_string(Seed()));
        const bool wasSplit = isSplit;
        Store(WordStore(corpus, !isSplit), after);
        const std::string shown = Shows(corpus, words);
        ASSERT_TRUE(shown == split || shown == joined) << shown;
        isSplit = shown == split;
        ++(isSplit == wasSplit ? outcomes.old : outcomes.changed);
        ASSERT_GE(Store(WordStore(corpus, !isSplit), -1), 0);
        isSplit = !isSplit;
        ASSERT_EQ(Shows(corpus, words), isSplit ? split : joined);
    }
    outcomes.Print("word stores", storeTime);
}

TEST_F(StoreKillTest, AKilledTreeStoreLeavesEachTreeOldOrNewInOrder) {
    const std::string& corpus = database_.Name();
    // The trees as this engine stores them, whose labels may differ from those loaded.
    ASSERT_GE(Store(TreeStores(corpus, false), -1), 0);
    const std::uint64_t two = TreeOf(corpus, 0);
    const qint64 storeTime = Store(TreeStores(corpus, true), -1);
    ASSERT_GE(storeTime, 0);
    const std::uint64_t three = TreeOf(corpus, 0);
    ASSERT_NE(three, two);

    bool isThree = true;
    Outcomes outcomes;
    std::uniform_int_distribution<qint64> moment(0, storeTime * 5 / 4);
    for (int kill = 0; kill < KillCount(); ++kill) {
        const qint64 after = moment(random_);
        SCOPED_TRACE("kill " + std::to_string(kill) + " after " + std::to_string(after) + " ms, seed " +
                     std::to_string(Seed()));
        Store(TreeStores(corpus, !isThree), after);
        // The commands run in order, so the sentences that took the new tree come first.
        int changed = 0;
        while (changed < kStoreSentences && TreeOf(corpus, changed) == (isThree ? two : three)) ++changed;
        for (int s = changed; s < kStoreSentences; ++s) ASSERT_EQ(TreeOf(corpus, s), isThree ? three : two) << s;
        ++(changed == 0 ? outcomes.old : changed == kStoreSentences ? outcomes.changed : outcomes.part);
        // The next store goes through, over the sentences in either state.
        ASSERT_GE(Store(TreeStores(corpus, !isThree), -1), 0);
        isThree = !isThree;
        for (int s = 0; s < kStoreSentences; ++s) ASSERT_EQ(TreeOf(corpus, s), isThree ? three : two) << s;
    }
    EXPECT_NE(Shows(corpus, {"猫"}), "cannot open");
    outcomes.Print("tree stores", storeTime);
}

}  // namespace
}  // namespace faults
