/*
 * Runs the built Morvane program as a process of its own and then reads the database to see what
 * it stored. The fixture's helpers follow that path: Write makes an input file, Switches the
 * arguments, Run starts the program and gathers its outcome, and Sentences and Info read the
 * result back. The tests need a running database server, the sample folder and, for one of them,
 * the mecab program. Each test names its database through a TestDatabase and keeps its files in a
 * temporary folder.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <unicode/ucnv.h>

#include "store/Snapshot.h"
#include "support/TestDatabase.h"

namespace morvane {
namespace {

struct Outcome {
    // Stays different from 0 for a program that crashed, so a crash can't pass for success.
    int exitCode = -1;
    QString out;
    QString err;
};

class MorvaneProgram : public testing::Test {
protected:
    // The source comes first and may bring further switches along, such as --force or those for a
    // lexicon.
    QStringList Switches(const QStringList& source, const std::string& database, const QString& format = "MeCab") {
        const store::Account account = test::DatabaseAccount();
        return source + QStringList{"--corpusformat",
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

    // Returns nothing because ASSERT_TRUE needs a void function. A failure here leaves only Start,
    // and the caller goes on.
    void Start(QProcess& process, const QStringList& arguments) {
        // The program is expected in the same folder as the test program.
        process.start(QCoreApplication::applicationDirPath() + "/Morvane", arguments);
        ASSERT_TRUE(process.waitForStarted());
    }

    Outcome Run(const QStringList& arguments,
                const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
        QProcess process;
        process.setProcessEnvironment(environment);
        Start(process, arguments);
        // EXPECT and not ASSERT, since this function returns a value. The limit is two minutes.
        EXPECT_TRUE(process.waitForFinished(120000));
        // An exit code means something only after a normal exit; otherwise -1 is given.
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
    }

    Outcome Load(const QString& file, const std::string& database, const QStringList& more = {}) {
        return Run(Switches(QStringList{"-c", file} + more, database));
    }

    // The name may contain folders, which are made first. Writing to a name again replaces the
    // file. The file is closed when the function returns, so its bytes are on disk before the
    // program is started.
    QString Write(const QString& name, const QByteArray& bytes) {
        QString path = folder_.filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    static std::vector<std::vector<store::Word>> Sentences(const std::string& database) {
        store::Connection connection(test::DatabaseAccount(), database);
        store::Snapshot snapshot(connection);
        std::vector<store::Sentence> sentences;
        // The sentences are copied, because they are needed after the walk is over.
        snapshot.ForEachSentence([&](const store::Sentence& sentence) { sentences.push_back(sentence); });
        std::vector<std::vector<store::Word>> words;
        for (const store::Sentence& sentence : sentences) {
            const auto lexicon = snapshot.Words(sentence.words);
            auto& row = words.emplace_back();
            // A sentence holds only word ids. Looking each one up in turn restores the order and
            // also repeats a word that occurs twice.
            for (const store::WordId id : sentence.words) row.push_back(lexicon.at(id));
        }
        return words;
    }

    // Connects afresh for every call, so the answer shows the database as it is now and not as an
    // earlier snapshot saw it.
    static store::CorpusInfo Info(const std::string& database) {
        store::Connection connection(test::DatabaseAccount(), database);
        return store::Snapshot(connection).Info();
    }

    QTemporaryDir folder_;
};

const QByteArray kTwoSentences =
    "私\t名詞,代名詞,一般,*,*,*,私,ワタシ,ワタシ\n"
    "は\t助詞,係助詞,*,*,*,*,は,ハ,ワ\n"
    "ｶﾅ\t名詞,一般,*,*,*,*,*\n"
    "EOS\n"
    "髙\t名詞,固有名詞,人名,姓,*,*,髙,タカ,タカ\n"
    "EOS\n";

TEST_F(MorvaneProgram, LoadsTheSampleWithItsCountsAndCompounds) {
    test::TestDatabase database("sample");
    const QString corpus = SAMPLE_FOLDER "/corpus";
    const QString compounds = SAMPLE_FOLDER "/compounds.txt";
    const Outcome outcome = Run(Switches({"-f", corpus, "--lexiconformat", "Comp", "-l", compounds, "-t", "/tmp/"},
                                         database.Name(), "CaboCha"));
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
    EXPECT_TRUE(outcome.out.contains("Reading cooking.cabocha (1 of 4)\n"));
    // The output goes to a pipe here, where progress must come as plain lines and not be redrawn
    // with carriage returns.
    EXPECT_FALSE(outcome.out.contains('\r'));
    EXPECT_TRUE(outcome.out.endsWith("4 files, 140 sentences, 2135 words\n")) << outcome.out.toStdString();
    EXPECT_TRUE(outcome.err.isEmpty()) << outcome.err.toStdString();

    store::Connection connection(test::DatabaseAccount(), database.Name());
    store::Snapshot snapshot(connection);
    std::size_t phrases = 0;
    snapshot.ForEachSentence([&](const store::Sentence& sentence) { phrases += sentence.phrases.size(); });
    EXPECT_EQ(phrases, 875u);
    EXPECT_EQ(snapshot.Compounds().size(), 25u);
    // The fourth and last source; names are relative to the folder given with -f.
    EXPECT_EQ(snapshot.Sources().at(3).name, "travel.cabocha");
}

TEST_F(MorvaneProgram, GivesTheSameCorpusInEveryEncodingAndLineEnd) {
    // Takes the text by value because the line ends are changed in place. Only the converted files
    // get "\r\n"; the UTF-8 one keeps "\n", so both differences are tested at once.
    const auto encode = [](const char* encoding, QByteArray text) {
        text.replace("\n", "\r\n");
        // Room for the converted text. ucnv_convert returns the length it wrote, and the resize
        // cuts the string down to that; too little room would show in the status.
        std::string bytes(text.size() * 2, '\0');
        UErrorCode status = U_ZERO_ERROR;
        bytes.resize(ucnv_convert(encoding, "UTF-8", bytes.data(), static_cast<int32_t>(bytes.size()), text.data(),
                                  static_cast<int32_t>(text.size()), &status));
        EXPECT_TRUE(U_SUCCESS(status));
        return QByteArray::fromStdString(bytes);
    };
    test::TestDatabase utf8, eucJp, cp932;
    ASSERT_EQ(Load(Write("utf8.mecab", kTwoSentences), utf8.Name()).exitCode, 0);
    ASSERT_EQ(Load(Write("euc.mecab", encode("EUC-JP", kTwoSentences)), eucJp.Name()).exitCode, 0);
    ASSERT_EQ(Load(Write("sjis.mecab", encode("windows-31j", kTwoSentences)), cp932.Name()).exitCode, 0);
    const auto sentences = Sentences(utf8.Name());
    ASSERT_EQ(sentences.size(), 2u);
    // The line has no base form or reading, and these are stored empty instead of being filled
    // from the surface.
    EXPECT_EQ(sentences[0][2], (store::Word{"ｶﾅ", "", "", "", "名詞-一般", "", ""}));
    EXPECT_EQ(Sentences(eucJp.Name()), sentences);
    EXPECT_EQ(Sentences(cp932.Name()), sentences);
}

TEST_F(MorvaneProgram, ReadsAFolderInByteOrderWithoutHiddenFiles) {
    const QByteArray one = "猫\t名詞,一般,*,*,*,*,猫,ネコ,ネコ\nEOS\n";
    // Hidden files are left out at the top and inside a visible folder, and so is an ordinary file
    // in a hidden folder.
    for (const char* name : {"b.mecab", "a/z.mecab", "A.mecab", ".hidden.mecab", ".git/x.mecab", "a/.y.mecab"})
        Write(QString("folder/") + name, one);
    test::TestDatabase database;
    const Outcome outcome = Run(Switches({"-f", folder_.filePath("folder")}, database.Name()));
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
    store::Connection connection(test::DatabaseAccount(), database.Name());
    std::vector<std::string> names;
    for (const store::Source& source : store::Snapshot(connection).Sources()) names.push_back(source.name);
    // In byte order the capital A (0x41) comes before a (0x61), and a/z.mecab comes before b.mecab
    // because whole paths are compared.
    EXPECT_EQ(names, (std::vector<std::string>{"A.mecab", "a/z.mecab", "b.mecab"}));
}

TEST_F(MorvaneProgram, LoadsRealMecabOutput) {
    QProcess mecab;
    mecab.start("mecab", {});
    ASSERT_TRUE(mecab.waitForStarted());
    // Each line becomes one sentence. The third contains quotation marks, "#" and "*" as words,
    // which must not be taken for comments or phrase lines.
    mecab.write("今日は良い天気です。\n図書館で本を三冊借りました。\n\"Tavik\"、#と*も語です。\n");
    // mecab ends only when its input does; without this the wait below would run out.
    mecab.closeWriteChannel();
    ASSERT_TRUE(mecab.waitForFinished());
    const QByteArray output = mecab.readAllStandardOutput();
    test::TestDatabase database;
    const Outcome outcome = Load(Write("real.mecab", output), database.Name());
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
    EXPECT_EQ(Info(database.Name()).sentenceCount, 3u);
    // mecab writes one line for each word and one EOS for each of the three sentences, so the
    // words are the line ends less 3.
    EXPECT_EQ(Info(database.Name()).wordCount, static_cast<std::uint32_t>(output.count('\n') - 3));
}

TEST_F(MorvaneProgram, FailsClearlyAndKeepsTheCorpusThatWasThere) {
    test::TestDatabase database;
    ASSERT_EQ(Load(Write("good.mecab", kTwoSentences), database.Name()).exitCode, 0);
    // Every successful load gets a new id. If it is unchanged after a failed run, the old corpus
    // is still the one that answers.
    const std::uint64_t loadId = Info(database.Name()).loadId;
    QDir().mkpath(folder_.filePath("empty folder"));
    store::Account wrong = test::DatabaseAccount();

    struct Case {
        QStringList arguments;
        QString message;
    };
    const QString broken = Write("broken.mecab", kTwoSentences + "猫 名詞\nEOS\n");
    // Nearly all cases use --force, since otherwise the existing database would be the reason for
    // the refusal; the case about "exists already" leaves it out for that purpose. Byte positions
    // count from 1: after "caf" the bad byte is the fourth, and so it is after 犬, which takes
    // three bytes in UTF-8. The NUL is appended as a single character, because a string literal
    // would end at it. 1 << 24 is 16,777,216, one byte over the limit.
    const Case cases[] = {
        {Switches({"-c", broken, "--force"}, database.Name()), broken + ":7: a word line needs a tab"},
        {Switches({"-c", Write("empty.mecab", "EOS\n\n"), "--force"}, database.Name()), "holds no sentences"},
        {Switches({"-f", folder_.filePath("empty folder"), "--force"}, database.Name()), "holds no files"},
        {Switches({"-c", folder_.filePath("missing.mecab"), "--force"}, database.Name()), "there is no file"},
        {Switches({"-c", Write("latin1.mecab", "caf\xE9\xFF\tx\nEOS\n"), "--force"}, database.Name()),
         "latin1.mecab:1: byte 4 (0xE9) of the line is in none of UTF-8, EUC-JP and code page 932"},
        {Switches({"-c", Write("stray.mecab", kTwoSentences + "犬\xFF\t名詞\nEOS\n" + kTwoSentences), "--force"},
                  database.Name()),
         "stray.mecab:7: byte 4 (0xFF) of the line is not UTF-8, as the lines before it are"},
        {Switches({"-c", Write("nul.mecab", kTwoSentences + QByteArray("犬") + '\0' + "\t名詞\nEOS\n"), "--force"},
                  database.Name()),
         "nul.mecab:7: byte 4 of the line is a NUL byte"},
        {Switches({"-c", Write("long.mecab", kTwoSentences + QByteArray(1 << 24, 'a') + "\t名詞\nEOS\n"), "--force"},
                  database.Name()),
         "long.mecab:7: the surface is 16,777,216 bytes long; the database keeps at most 16,777,215 bytes"},
        {Switches({"-c", Write("good.mecab", kTwoSentences)}, database.Name()), "exists already"},
        {Switches({"-c", Write("good.mecab", kTwoSentences), "--force", "--lexiconformat", "Comp", "-l",
                   Write("bad.comp", "((\"a\" \"\" \"\" \"\" \"\" \"\" \"\") ((\"b\"))\n")},
                  database.Name()),
         "bad.comp:1: "},
    };
    for (const Case& c : cases) {
        const Outcome outcome = Run(c.arguments);
        EXPECT_NE(outcome.exitCode, 0) << c.message.toStdString();
        EXPECT_TRUE(outcome.err.contains(c.message)) << outcome.err.toStdString();
        // Checked after each case, so a corpus lost on the way is blamed on the right one.
        EXPECT_EQ(Info(database.Name()).loadId, loadId);
    }

    // The file is broken and the database exists already, yet the refused login is what must be
    // reported.
    QStringList withWrongPassword = Switches({"-c", broken}, database.Name());
    withWrongPassword[withWrongPassword.indexOf("-p") + 1] = "not-the-password";
    const Outcome outcome = Run(withWrongPassword);
    EXPECT_NE(outcome.exitCode, 0);
    EXPECT_TRUE(outcome.err.contains("Access denied")) << outcome.err.toStdString();
    EXPECT_FALSE((outcome.out + outcome.err).contains("not-the-password"));

    // For "localhost" the client library connects through a Unix socket, and this variable names
    // it. A path where no socket exists acts like a stopped server, without touching the real one.
    QProcessEnvironment noServer = QProcessEnvironment::systemEnvironment();
    noServer.insert("MYSQL_UNIX_PORT", folder_.filePath("no-server.socket"));
    const Outcome down = Run(Switches({"-c", broken}, database.Name()), noServer);
    EXPECT_NE(down.exitCode, 0);
    EXPECT_TRUE(down.err.contains("Can't connect")) << down.err.toStdString();
}

// A file whose sentence ends were lost loads as one sentence, which every hit in it would carry whole.
TEST_F(MorvaneProgram, WarnsOfASentenceThatRunsPastTwoThousandWords) {
    const struct {
        QString format;
        QByteArray word;
        int words;
        QString warning;  // empty: none
    } cases[] = {
        {"MeCab", "猫\t名詞,一般,*,*,*,*,猫,ネコ,ネコ\n", 2500,
         ":2002: warning: the sentence from line 2 has passed 2000 words; an EOS line that should end it is likely "
         "missing. It is loaded as it is\n"},
        {"English", "cat\tNN\tcat\n", 2001,
         ":2002: warning: the sentence from line 2 has passed 2000 words; an empty "
         "line or EOS that should end it is likely missing"},
        {"MeCab", "猫\t名詞,一般,*,*,*,*,猫,ネコ,ネコ\n", 2000, ""},
    };
    for (const auto& [format, word, words, warning] : cases) {
        SCOPED_TRACE(format.toStdString() + " " + std::to_string(words));
        const QString path = Write("endless." + format, "EOS\n" + word.repeated(words) + "EOS\n" + word + "EOS\n");
        test::TestDatabase database;
        const Outcome outcome = Run(Switches({"-c", path}, database.Name(), format));
        ASSERT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
        if (warning.isEmpty()) {
            EXPECT_TRUE(outcome.err.isEmpty()) << outcome.err.toStdString();
        } else {
            EXPECT_TRUE(outcome.err.contains(path + warning)) << outcome.err.toStdString();
            // One warning for the sentence, even when 499 more words follow the one that set it
            // off.
            EXPECT_EQ(outcome.err.count("warning"), 1);
        }
        EXPECT_EQ(Info(database.Name()).sentenceCount, 2u);
        // No word is dropped for the warning; the one added is the second sentence's.
        EXPECT_EQ(Info(database.Name()).wordCount, static_cast<std::uint32_t>(words + 1));
    }
}

TEST_F(MorvaneProgram, NeverTouchesADatabaseOfOtherTables) {
    test::TestDatabase database("other");
    // Connects without naming a database, since this one has yet to be created.
    store::Connection connection(test::DatabaseAccount());
    connection.Execute("CREATE DATABASE " + store::Connection::QuoteName(database.Name()));
    connection.SelectDatabase(database.Name());
    connection.Execute("CREATE TABLE accounts (id INT)");
    // Even --force must not replace a database that holds a table which isn't part of a corpus.
    const Outcome outcome = Load(Write("good.mecab", kTwoSentences), database.Name(), {"--force"});
    EXPECT_NE(outcome.exitCode, 0);
    EXPECT_TRUE(outcome.err.contains("holds other tables")) << outcome.err.toStdString();
    // Still exactly one table: accounts was not dropped, and no corpus table was put beside it.
    EXPECT_EQ(connection.QueryNumber("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema = " +
                                     connection.Quote(database.Name())),
              1u);
}

TEST_F(MorvaneProgram, TakesANameOfQuotesAndSemicolonsAsAName) {
    // The name holds each kind of quote and a semicolon. It has to be quoted wherever it enters a
    // statement, both as an identifier and as a string.
    test::TestDatabase database("a'b`c;d\"e");
    ASSERT_EQ(Load(Write("good.mecab", kTwoSentences), database.Name()).exitCode, 0);
    EXPECT_EQ(Info(database.Name()).sentenceCount, 2u);
}

// A kill leaves half-filled tables behind; the corpus still answers, and the next load clears them.
TEST_F(MorvaneProgram, SurvivesAKillHalfWay) {
    test::TestDatabase database;
    ASSERT_EQ(Load(Write("good.mecab", kTwoSentences), database.Name()).exitCode, 0);
    const std::uint64_t loadId = Info(database.Name()).loadId;

    QByteArray big;
    // 200,000 words in sentences of 20 make 10,000 sentences with 5,000 different words, enough
    // work for the kill to arrive in the middle. The last word also closes its sentence, as
    // 199,999 % 20 is 19.
    for (int i = 0; i < 200000; ++i) {
        big += "語" + QByteArray::number(i % 5000) + "\t名詞,一般,*,*,*,*,*\n";
        if (i % 20 == 19) big += "EOS\n";
    }
    QProcess process;
    Start(process, Switches({"-c", Write("big.mecab", big), "--force"}, database.Name()));
    // Gathers all the output so far, because "10%" may arrive split over two reads. The wait also
    // ends when the program exits or is silent for a minute; the assertion after it tells these
    // apart.
    QByteArray seen;
    while (!seen.contains("10%") && process.waitForReadyRead(60000)) seen += process.readAllStandardOutput();
    ASSERT_TRUE(seen.contains("10%")) << seen.toStdString();
    process.kill();
    ASSERT_TRUE(process.waitForFinished());
    // The corpus loaded first still answers. A changed id would mean that the new one had taken
    // its place before it was complete.
    EXPECT_EQ(Info(database.Name()).loadId, loadId);

    ASSERT_EQ(Load(Write("good.mecab", kTwoSentences), database.Name(), {"--force"}).exitCode, 0);
    // The file is the same as at first, but a new load has a new id, so this shows that the second
    // load really took effect.
    EXPECT_NE(Info(database.Name()).loadId, loadId);
}

}  // namespace
}  // namespace morvane
