// A team's shared MySQL or MariaDB server, named as `host:port` in a corpus definition: Morvane loads a corpus into
// it, Trelk searches and corrects the corpus there, and Pendra's database checks reach it. The server is the test's
// own, on 127.0.0.1, and the throw-away server of the other tests never sees the corpus.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "engine/link/DependencyDb.h"
#include "engine/model/Corpus.h"
#include "pendra/CPendraSheet.h"
#include "pendra/DefinitionPage.h"
#include "pendra/Ids.h"
#include "platform/ProgramPaths.h"
#include "platform/ui/QueuedAnswers.h"
#include "support/SharedServer.h"
#include "support/TestDatabase.h"
#include "widgets/Ids.h"

namespace system_test {
namespace {

using Kind = platform::ui::PromptRequest::Kind;

// Serves both as the database name given to Morvane and as the corpus name in the engine's
// requests.
constexpr char kCorpus[] = "teamcorpus";
// 猫が (phrase 1 → 2) 鳴く, then 犬 alone: in UTF-8, 鳴く is bytes 6 to 12.
constexpr char kSource[] =
    "* 0 1D 0/1 0.0\n猫\t名詞,一般,*,*,*,*,猫,ネコ,ネコ\nが\t助詞,格助詞,一般,*,*,*,が,ガ,ガ\n"
    "* 1 -1D 0/0 0.0\n鳴く\t動詞,自立,*,*,五段・カ行イ音便,基本形,鳴く,ナク,ナク\nEOS\n"
    "* 0 -1D 0/0 0.0\n犬\t名詞,一般,*,*,*,*,犬,イヌ,イヌ\nEOS\n";

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// A real engine, spoken to a line at a time.
class Engine {
public:
    // The cache folder is set for the child process only, so two engines in one test can run on
    // separate caches.
    explicit Engine(const QString& cache) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CACHE_HOME", cache);
        process_.setProcessEnvironment(environment);
        process_.start(platform::FindProgram("Trelk"), {});
        EXPECT_TRUE(process_.waitForStarted());
    }
    // Closing the channel gives the engine the end of its input; it has ten seconds to leave by
    // itself before it is killed.
    ~Engine() {
        process_.closeWriteChannel();
        if (!process_.waitForFinished(10000)) process_.kill();
    }

    // Returns the first line of the answer only; a request answered with several lines needs
    // Query, or the rest would be read as the answer to the next request.
    std::string Ask(const std::string& line) {
        process_.write(QByteArray::fromStdString(line + "\n"));
        return ReadLine();
    }
    // The 30 seconds apply to each arrival of data, not to the whole line. Only the newline is cut
    // off, so an answer such as "y " keeps its trailing space and is compared with it.
    std::string ReadLine() {
        while (!process_.canReadLine() && process_.waitForReadyRead(30000)) {
        }
        return process_.readLine().chopped(1).toStdString();
    }
    // The lines up to and including the query's closing "E ".
    std::vector<std::string> Query(const std::string& line) {
        // Ask has already read one line, so back() is valid from the start. An empty line ends the
        // loop as well as the closing one.
        std::vector<std::string> lines{Ask(line)};
        while (lines.back() != "E " && !lines.back().empty()) lines.push_back(ReadLine());
        return lines;
    }

private:
    QProcess process_;
};

// The values are put between quotes as they are, so none of them may contain a double quote.
std::string OpenLine(const store::Account& account) {
    return std::string("O (\"") + kCorpus + "\" \"" + account.server + "\" \"" + account.user + "\" \"" +
           account.password + "\" \"UTF-8\" )";
}

// A word as the tag editor sends it back.
std::string Sent(const std::string& surface, const std::string& pos) {
    // The surface fills two fields: Sent("く", "語尾") gives ("く" "" "" "く" "語尾" "" "" 0 0 -1 0 ).
    return "(\"" + surface + "\" \"\" \"\" \"" + surface + "\" \"" + pos + "\" \"\" \"\" 0 0 -1 0 )";
}

class SharedServerTest : public testing::Test {
protected:
    // Runs the converter to its end against the shared server. The result is its exit code, or -1
    // after a crash, when QProcess has no meaningful exit code; `output_` keeps what it printed
    // for the failure messages.
    int Morvane(const QString& source) {
        const store::Account& account = server_.Account();
        QProcess morvane;
        morvane.start(platform::FindProgram("Morvane"),
                      {"-c", source, "--corpusformat", "CaboCha", "--spacing", "Japanese", "-h", Text(account.server),
                       "-u", Text(account.user), "-p", Text(account.password), "-d", kCorpus});
        EXPECT_TRUE(morvane.waitForFinished(120000));
        // Standard error is put after standard output, whatever their order in time, so a check on
        // the end of `output_` also notices anything printed there.
        output_ = QString::fromUtf8(morvane.readAllStandardOutput() + morvane.readAllStandardError());
        return morvane.exitStatus() == QProcess::NormalExit ? morvane.exitCode() : -1;
    }

    // The file is closed when `file` goes out of scope, so its bytes are written out before the
    // caller hands the path to another program.
    QString Write(const QString& name, const QByteArray& bytes) {
        QFile file(folder_.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    test::SharedServer server_;
    QTemporaryDir folder_;
    QString output_;
};

TEST_F(SharedServerTest, MorvaneLoadsAndTrelkSearchesAndStoresThroughHostAndPort) {
    ASSERT_EQ(Morvane(Write("team.cabocha", kSource)), 0) << output_.toStdString();
    EXPECT_TRUE(output_.endsWith("1 files, 2 sentences, 4 words\n")) << output_.toStdString();
    // The load must have gone to the host and port given, not to the server behind
    // DatabaseAccount().
    EXPECT_FALSE(store::Connection(test::DatabaseAccount()).SelectDatabase(kCorpus));

    Engine engine(folder_.filePath("cache"));
    ASSERT_EQ(engine.Ask(OpenLine(server_.Account())), "y ");
    const std::vector<std::string> hits =
        engine.Query(std::string("S (\"") + kCorpus + "\" 0 \"鳴く\" ((IgnoreCase 0) (UseRegExp 0) ))");
    // One hit makes three lines: the "N" line, one "R" line and the closing "E ". The assertion
    // also guards the indexing below.
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0], "N (1 1)");
    EXPECT_TRUE(hits[1].starts_with("R ") && hits[1].find("\"鳴く\"") != std::string::npos) << hits[1];
    // Replaces the one word at bytes 6 to 12 with two that cover the same six bytes, 鳴 and く at
    // three bytes each.
    EXPECT_EQ(engine.Ask(std::string("u (\"") + kCorpus + "\" ((6 12) ) (" + Sent("鳴", "動詞") + " " +
                         Sent("く", "語尾") + " ))"),
              "y ");

    // Another engine, as another user's, reads the correction from the shared server.
    Engine other(folder_.filePath("other cache"));
    ASSERT_EQ(other.Ask(OpenLine(server_.Account())), "y ");
    // Both conditions must hold for the same word. Before the correction this count would be 0 and
    // the next one 1.
    EXPECT_EQ(other.Ask(std::string("Z (\"") + kCorpus + "\" ((0 0 morph \"く\") (0 0 pos \"語尾\") ))"), "Z 1");
    EXPECT_EQ(other.Ask(std::string("Z (\"") + kCorpus + "\" ((0 0 morph \"鳴く\") ))"), "Z 0");

    // A wrong password is refused by that server, in words and without the password.
    store::Account wrong = server_.Account();
    wrong.password = "not-the-password";
    // This engine has already opened the corpus with the right password, so the refusal also shows
    // that an earlier success does not let a later request through.
    const std::string refusal = other.Ask(OpenLine(wrong));
    EXPECT_TRUE(refusal.starts_with("n ") && refusal.find("Access denied") != std::string::npos) << refusal;
    EXPECT_EQ(refusal.find("not-the-password"), std::string::npos);
}

// Pendra checks the shared server for the corpus, and the definition that it writes takes Tavik's tree view there.
TEST_F(SharedServerTest, PendraListsTheServersDatabasesAndAsksBeforeReplacingACorpus) {
    // A prompt without a queued answer fails the test through this handler.
    platform::ui::QueuedAnswers answers([](const platform::ui::PromptRequest& request) {
        ADD_FAILURE() << "Unexpected prompt: " << request.text.toStdString();
    });
    ASSERT_EQ(Morvane(Write("team.cabocha", kSource)), 0) << output_.toStdString();
    const store::Account& account = server_.Account();
    pendra::CPendraSheet sheet;
    sheet.show();
    const auto press = [&](QWizard::WizardButton which) { QTest::mouseClick(sheet.button(which), Qt::LeftButton); };
    // Replaces the whole content of a field, including any text it was filled with. The assertion
    // leaves only the lambda, so a missing field is reported while the test runs on.
    const auto type = [&](int page, int id, const QString& text) {
        auto* edit = sheet.Page(page)->findChild<QLineEdit*>(widgets::IdName(id));
        ASSERT_NE(edit, nullptr) << id;
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        for (const QChar c : text) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(edit, &key);
        }
    };
    press(QWizard::NextButton);
    type(1, pendra::ids::source::kSourceFile, Write("more.cabocha", kSource));
    press(QWizard::NextButton);
    type(2, pendra::ids::database::kCorpusName, kCorpus);
    type(2, pendra::ids::database::kServer, Text(account.server));
    type(2, pendra::ids::database::kUser, Text(account.user));
    type(2, pendra::ids::database::kPassword, Text(account.password));
    QTest::mouseClick(sheet.Page(2)->findChild<QPushButton*>(widgets::IdName(pendra::ids::database::kCheckDatabases)),
                      Qt::LeftButton);
    // Read right after the click without waiting, so the check must be complete when the click
    // returns. The same list is looked at again after the failed check at the end.
    const auto* list = sheet.Page(2)->findChild<QListWidget*>(widgets::IdName(pendra::ids::database::kDatabases));
    EXPECT_EQ(list->findItems(kCorpus, Qt::MatchExactly).size(), 1);

    press(QWizard::NextButton);
    // Both answers are queued before the click because the dialogs open while it is being handled.
    answers.AnswerDialog(Kind::SaveFile, {folder_.filePath("team.def")});
    answers.AnswerMessage(QMessageBox::No);
    press(QWizard::FinishButton);
    ASSERT_FALSE(answers.Asked().empty());
    EXPECT_EQ(answers.Asked().back().text, "DB already exists.  Overwrite?");
    // Answering No keeps the wizard on this page, but the definition has been saved by then and is
    // read below.
    EXPECT_EQ(sheet.currentId(), 3);

    engine::Corpus corpus;
    ASSERT_TRUE(corpus.ReadDefinition(folder_.filePath("team.def")));
    EXPECT_EQ(corpus.server.toStdString(), account.server);
    // Connects with the values read back from the definition, not with `account`, so a wrongly
    // written server, user or password shows here.
    engine::DependencyDb tree({corpus.server.toStdString(), corpus.user.toStdString(), corpus.password.toStdString()},
                              corpus.corpusName.toStdString());
    std::vector<engine::DependencyRecord> rows;
    tree.QueryDependencies(0, rows);
    // The first sentence only: 猫, が and 鳴く between two empty boundary rows. Phrases count from 1
    // here, so the source's "0 1D" becomes 1 → 2, and its head -1 becomes 0.
    EXPECT_EQ(rows,
              (std::vector<engine::DependencyRecord>{{0, 0, ""}, {1, 2, "D"}, {1, 2, "D"}, {2, 0, "D"}, {0, 0, ""}}));

    // Returns to the database page, where the server and user typed before still stand; only the
    // password changes.
    press(QWizard::BackButton);
    type(2, pendra::ids::database::kPassword, "not-the-password");
    answers.AnswerMessage(QMessageBox::Ok);
    QTest::mouseClick(sheet.Page(2)->findChild<QPushButton*>(widgets::IdName(pendra::ids::database::kCheckDatabases)),
                      Qt::LeftButton);
    EXPECT_TRUE(answers.Asked().back().text.startsWith("Failed to connect to MySQL.\nAccess denied"))
        << answers.Asked().back().text.toStdString();
    // The failed check must also clear the names that the successful one listed.
    EXPECT_EQ(list->count(), 0);
    // All three queued answers, the file name, No and Ok, must have been used.
    EXPECT_EQ(answers.Unused(), 0U);
}

}  // namespace
}  // namespace system_test
