/*
 * Checks CorpusDefinition in three roles: saving and loading its key=value file, building the
 * converter's arguments, and validating its values against the file system and a MySQL server. The
 * file and argument tests work on temporary folders alone. The tests that connect take the account
 * from test::DatabaseAccount, and SilentServer plays a server that never answers. Message boxes
 * raised by Validate are answered from a queue that must be filled beforehand.
 */
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "SilentServer.h"
#include "pendra/CorpusDefinition.h"
#include "pendra/Messages.h"
#include "platform/ui/QueuedAnswers.h"
#include "support/TestDatabase.h"

namespace pendra {
namespace {

// A file that cannot be opened gives empty bytes, the same as an empty file, so callers compare
// against content they expect to find.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces whatever the file held before. The file object closes the file on return, so the bytes
// are there for the next reader.
void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Prompts that reach the callback are reported as failures with their text. The object is built
// directly in the caller's variable and has to live there as long as prompts are expected.
platform::ui::QueuedAnswers Answers() {
    return platform::ui::QueuedAnswers(
        [](const platform::ui::PromptRequest& request) { ADD_FAILURE() << request.text.toStdString(); });
}

// Gives a definition that can log in to the test server. Its corpus name stands for a database the
// server does not have, so Validate has nothing to ask about overwriting; a test that wants the
// question sets another name.
CorpusDefinition TestAccountDefinition(const QString& source) {
    const store::Account account = test::DatabaseAccount();
    CorpusDefinition definition;
    definition.source = source;
    definition.corpusName = QStringLiteral("nosuchcorpus");
    definition.server = QString::fromStdString(account.server);
    definition.user = QString::fromStdString(account.user);
    definition.password = QString::fromStdString(account.password);
    return definition;
}

TEST(CorpusDefinition, SavesEveryKeyInOrderForTheOwnerAloneAndReadsItBack) {
    QTemporaryDir folder;
    CorpusDefinition definition;
    definition.source = QStringLiteral("/data/日本 語/corpus");
    definition.sourceType = 3;
    definition.spacing = 1;
    definition.lexiconType = 4;
    definition.lexiconFile = QStringLiteral("comp.txt");
    definition.corpusName = QStringLiteral("news2024");
    definition.server = QStringLiteral("db.example");
    definition.user = QStringLiteral("reader");
    // Quotes, an equals sign, a backslash and a blank at the end: the value is written as it is,
    // without escapes, and on reading only the first equals sign splits the line.
    definition.password = QStringLiteral("it's \"secret\" = \\ ");
    definition.posList = QStringLiteral("pos list.txt");
    definition.posType = 1;
    // The order is morph, reading, pronunciation, base, pos, ctype, cform, so places 0, 3 and 4
    // give the three attrs lines morph, base and pos.
    definition.attributes = {true, false, false, true, true, false, false};
    definition.depList = QStringLiteral("labels.txt");
    const QString path = folder.filePath("a.def");
    ASSERT_TRUE(definition.Save(path));

    // The comparison is byte for byte: lines end in CR LF, the keys keep a fixed order, text is
    // UTF-8, and attrs is repeated once for each attribute that is on.
    EXPECT_EQ(ReadAll(path), QStringLiteral("source=/data/日本 語/corpus\r\nsourcetype=3\r\nsourcespacing=1\r\n"
                                            "lexicontype=4\r\nlexiconfile=comp.txt\r\ncorpusname=news2024\r\n"
                                            "server=db.example\r\nuser=reader\r\npassword=it's \"secret\" = \\ \r\n"
                                            "poslist=pos list.txt\r\npostype=1\r\nattrs=morph\r\nattrs=base\r\n"
                                            "attrs=pos\r\ndeplist=labels.txt\r\n")
                                 .toUtf8());
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
    // The file holds the password in plain text, so only its owner may read or write it.
    EXPECT_EQ(status.st_mode & 0777, 0600U);

    CorpusDefinition read;
    ASSERT_TRUE(read.Load(path));
    EXPECT_EQ(read.source, definition.source);
    EXPECT_EQ(read.corpusName, definition.corpusName);
    // The value's blanks at its end are stripped, as every reader of the file strips them.
    EXPECT_EQ(read.password, QStringLiteral("it's \"secret\" = \\"));
    EXPECT_EQ(read.attributes, definition.attributes);
    EXPECT_EQ(read.sourceType, 3);
    EXPECT_EQ(read.lexiconType, 4);
    EXPECT_EQ(read.posType, 1);
    EXPECT_EQ(read.depList, definition.depList);

    // A file that cannot be written leaves the record's old file as it was.
    EXPECT_FALSE(definition.Save(folder.filePath("missing/a.def")));
}

TEST(CorpusDefinition, ReadsFilesByHandAsEveryReaderDoes) {
    QTemporaryDir folder;
    const QString path = folder.filePath("hand.def");
    // Blanks around a value are dropped, but "server " with a blank before the equals sign is not
    // the key server. Lines without an equals sign or without a key are passed over. Numbers are
    // read from their leading digits: 2abc gives 2, none gives 0, and -1 is kept.
    Write(path,
          "  corpusname= mine  \nserver =ignored\nnothing\n=x\nsourcetype=2abc\npostype=none\nattrs=Pos\n"
          "lexicontype=-1\n");
    CorpusDefinition read;
    ASSERT_TRUE(read.Load(path));
    EXPECT_EQ(read.corpusName, "mine");
    EXPECT_EQ(read.server, "");
    EXPECT_EQ(read.sourceType, 2);
    EXPECT_EQ(read.posType, 0);
    EXPECT_EQ(read.lexiconType, -1);
    // "Pos" names no attribute, yet the file has an attrs line: none is on.
    EXPECT_EQ(read.attributes, (std::array<bool, 7>{}));

    // Without any attrs line all seven attributes are on. The same object had none on before, so
    // Load must set them anew and not keep the old state.
    Write(path, "corpusname=other\n");
    ASSERT_TRUE(read.Load(path));
    EXPECT_EQ(read.attributes, (std::array<bool, 7>{true, true, true, true, true, true, true}));
    EXPECT_FALSE(read.Load(folder.filePath("none.def")));
    // A failed Load leaves the values of the last successful one in place.
    EXPECT_EQ(read.corpusName, "other");
}

TEST(CorpusDefinition, GivesTheConverterEachValueAsOneArgumentAndHidesThePassword) {
    QTemporaryDir folder;
    const QString file = folder.filePath("one file.cabocha");
    Write(file, "");
    CorpusDefinition definition;
    // A folder is passed with -f and a single file with -c; the table below switches to the file.
    definition.source = folder.path();
    definition.server = QStringLiteral("localhost");
    definition.user = QStringLiteral("a user");
    definition.password = QStringLiteral("pa\"ss word");
    definition.corpusName = QStringLiteral("c1");
    const QString temporary = QDir::tempPath() + '/';
    const QStringList account{"-h", "localhost", "-u", "a user", "-p", "pa\"ss word", "-d", "c1"};
    EXPECT_EQ(definition.GetConverterArguments().program, "Morvane");
    // Each value is its own list element, so the blank in "a user" and the quote in the password
    // need no quoting here.
    EXPECT_EQ(definition.GetConverterArguments().arguments,
              QStringList({"-f", folder.path(), "--force", "--corpusformat", "English", "--spacing", "English", "-t",
                           temporary}) +
                  account);
    // This form is for display: a value with a blank is put in quotes, and the password becomes
    // eight asterisks although it has ten characters, so not even its length shows.
    EXPECT_EQ(definition.GetConverterCommandLine(), "Morvane -f " + folder.path() +
                                                        " --force --corpusformat English --spacing English -t " +
                                                        temporary + " -h localhost -u \"a user\" -p ******** -d c1");

    struct Case {
        int sourceType, spacing, lexiconType;
        QString lexicon;
        QStringList middle;
    };
    // Lexicon arguments appear only with both a type other than 0 and a file name: the first row
    // has the name alone, the second the type alone. Numbers outside the known range fall back:
    // spacing 7 gives English, and source type 9 gives CaboCha.
    const Case cases[] = {
        {1, 1, 0, "comp.txt", {"--force", "--corpusformat", "CaboCha", "--spacing", "Japanese"}},
        {2, 0, 1, "", {"--force", "--corpusformat", "ChaSen", "--spacing", "English"}},
        {3,
         7,
         1,
         "l x",
         {"--lexiconformat", "English", "-l", "l x", "--force", "--corpusformat", "MeCab", "--spacing", "English"}},
        {4,
         1,
         2,
         "l",
         {"--lexiconformat", "CaboCha", "-l", "l", "--force", "--corpusformat", "KNP", "--spacing", "Japanese"}},
        {5,
         0,
         3,
         "l",
         {"--lexiconformat", "ChaSen", "-l", "l", "--force", "--corpusformat", "JUMAN", "--spacing", "English"}},
        {9,
         0,
         4,
         "l",
         {"--lexiconformat", "Comp", "-l", "l", "--force", "--corpusformat", "CaboCha", "--spacing", "English"}},
    };
    definition.source = file;
    for (const Case& c : cases) {
        // One definition serves all rows, so each round must set all four varying values, or a
        // lexicon from the row before would leak into the next.
        definition.sourceType = c.sourceType;
        definition.spacing = c.spacing;
        definition.lexiconType = c.lexiconType;
        definition.lexiconFile = c.lexicon;
        EXPECT_EQ(definition.GetConverterArguments().arguments,
                  QStringList({"-c", file}) + c.middle + QStringList({"-t", temporary}) + account)
            << c.sourceType;
    }
}

TEST(CorpusDefinition, ChecksEachValueInTurnAndKeepsThem) {
    QTemporaryDir folder;
    const QString file = folder.filePath("in.cabocha");
    Write(file, "");
    struct Case {
        QString source, name, user, password;
        int expected;
    };
    // Each row leaves out or spoils one value and expects the code for it. The row with
    // folder.path() gets as far as the missing name, which shows that a folder is accepted as a
    // source.
    const Case cases[] = {
        {"", "c", "u", "p", kNoSource},      {folder.filePath("none"), "c", "u", "p", kCannotOpenSource},
        {file, "", "u", "p", kNoCorpusName}, {folder.path(), "", "u", "p", kNoCorpusName},
        {file, "c", "", "p", kNoUser},       {file, "c", "u", "", kNoPassword},
    };
    for (const Case& c : cases) {
        CorpusDefinition definition;
        definition.server = QStringLiteral("localhost");
        definition.source = c.source;
        definition.corpusName = c.name;
        definition.user = c.user;
        definition.password = c.password;
        EXPECT_EQ(definition.Validate(nullptr), c.expected) << c.source.toStdString();
        // A refused check must not clear or alter what the user entered.
        EXPECT_EQ(definition.source, c.source);
        EXPECT_EQ(definition.user, c.user);
    }
    EXPECT_EQ(MessageText(kNoSource), "Source File/Folder not specified.");
    EXPECT_EQ(MessageText(kCannotOpenSource), "Cannot open Input File.");
}

TEST(CorpusDefinition, AnEmptyServerBecomesLocalhostAndIsSavedSo) {
    QTemporaryDir folder;
    CorpusDefinition definition = TestAccountDefinition(folder.path());
    // The empty name must end up meaning a server on this machine that accepts the test account,
    // or Validate could not return kFine.
    definition.server.clear();
    definition.definitionPath = folder.filePath("c.def");
    // Saved first with an empty server, so the server line found later can only come from Validate
    // writing the file again.
    ASSERT_TRUE(definition.Save(definition.definitionPath));
    auto answers = Answers();
    answers.AnswerMessage(QMessageBox::Ok);
    EXPECT_EQ(definition.Validate(nullptr), kFine);
    EXPECT_EQ(definition.server, "localhost");
    // The line breaks on both sides make this match the whole line, not a part of a longer value.
    EXPECT_TRUE(ReadAll(definition.definitionPath).contains("\r\nserver=localhost\r\n"));
    EXPECT_EQ(answers.Asked().at(0).icon, QMessageBox::Information);
}

TEST(CorpusDefinition, AsksBeforeAnExistingCorpusIsReplaced) {
    QTemporaryDir folder;
    const test::TestDatabase database("pendra");
    store::Connection(test::DatabaseAccount())
        .Execute("CREATE DATABASE " + store::Connection::QuoteName(database.Name()));
    CorpusDefinition definition = TestAccountDefinition(folder.path());
    definition.corpusName = QString::fromStdString(database.Name());
    auto answers = Answers();
    // Two answers for two calls: No makes the first Validate return kRefused, Yes lets the second
    // through. The question comes each time, as a refusal is not remembered.
    answers.AnswerMessage(QMessageBox::No);
    answers.AnswerMessage(QMessageBox::Yes);
    EXPECT_EQ(definition.Validate(nullptr), kRefused);
    EXPECT_EQ(definition.Validate(nullptr), kFine);
    EXPECT_EQ(answers.Asked().at(0).text, "DB already exists.  Overwrite?");

    QString error;
    QStringList names;
    EXPECT_EQ(definition.ListDatabases(&error, &names), kFine);
    EXPECT_TRUE(names.contains(definition.corpusName));
}

TEST(CorpusDefinition, AServerThatRefusesGivesTheClientsReason) {
    QTemporaryDir folder;
    CorpusDefinition definition = TestAccountDefinition(folder.path());
    // Only the password is spoiled, so the server is reached and itself turns the login down.
    definition.password += QStringLiteral("wrong");
    QString error;
    QStringList names;
    EXPECT_EQ(definition.ListDatabases(&error, &names), kCannotConnect);
    EXPECT_TRUE(error.contains("Access denied")) << error.toStdString();
    // No names may be handed out along with an error.
    EXPECT_TRUE(names.isEmpty());
    EXPECT_EQ(definition.Validate(nullptr), kCannotConnect);
    EXPECT_EQ(MessageText(kCannotConnect), "Failed to connect to MySQL.");
}

TEST(CorpusDefinition, AServerThatNeverAnswersIsGivenUpWithinFiveSeconds) {
    QTemporaryDir folder;
    SilentServer silent;
    CorpusDefinition definition = TestAccountDefinition(folder.path());
    definition.server = silent.Name();
    QElapsedTimer clock;
    clock.start();
    QString error;
    QStringList names;
    EXPECT_EQ(definition.ListDatabases(&error, &names), kCannotConnect);
    // restart returns the time so far and sets the clock back to zero, so each of the two calls is
    // held to its own five seconds.
    EXPECT_LT(clock.restart(), 5000);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(definition.Validate(nullptr), kCannotConnect);
    EXPECT_LT(clock.elapsed(), 5000);
    // One connection for ListDatabases and one for Validate: neither tries a second time, which
    // would add another wait.
    EXPECT_EQ(silent.Reached(), 2);
}

}  // namespace
}  // namespace pendra
