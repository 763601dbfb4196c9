/*
 * Runs the engine as a separate process and checks what its K command writes to disk. The usual
 * path is to open a corpus, send K with a path, a format and lines of byte positions, read the
 * one-line answer, and then compare the file itself. The shared corpus is loaded once for the
 * suite, so tests that store words or need odd values load corpora of their own. The last test
 * hands an export to the corpus loader and compares the two databases.
 */
#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "store/Snapshot.h"
#include "trelk/EngineProcess.h"
#include "trelk/TestCorpus.h"

namespace trelk::test {
namespace {

// Sentence 0, bytes 0 to 12: 猫が (phrase 1 → 2, "Dep") 鳴く; sentence 1 from 13: 犬, a phrase of its own;
// sentence 2 from 17, in a source of its own and without phrases: 犬犬.
TestCorpus ExportedCorpus() {
    const store::Word dog{"犬", "イヌ", "イヌ", "犬,狗", "名詞-一般", "", ""};
    // A phrase is its word count, its head counted from 1, and its label: {2, 2, "Dep"} takes 猫
    // and が and depends on phrase 2, while {1, 0, ""} takes 鳴く, where head 0 means none.
    TestSentence cat{{MakeWord("猫", "名詞"), MakeWord("が", "助詞"), MakeWord("鳴く", "動詞")},
                     {{2, 2, "Dep"}, {1, 0, ""}}};
    return {{{"a&b.txt", {cat, {{dog}, {{1, 0, ""}}}}}, {"c.txt", {{{dog, dog}, {}}}}}};
}

std::string Contents(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class ExportTest : public testing::Test {
protected:
    static void SetUpTestSuite() { Load(ExportedCorpus(), "trelk_export"); }

    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        engine_.Send(EngineProcess::OpenLine("trelk_export", "UTF-8"));
        ASSERT_EQ(engine_.ReadLine(), "y ");
    }

    // The reply to K with these position lines and a closing E.
    std::string Export(const std::string& path, const std::string& format, const std::string& positions) {
        // Each position must bring its own line end, since only the closing E is added. The path
        // goes between the quotes as it is, so it must hold no quote itself. One line is read
        // back, however many positions were sent.
        engine_.Send("K (\"trelk_export\" \"" + path + "\" " + format + ")\n" + positions + "E\n");
        return engine_.ReadLine();
    }

    std::string Path(const std::string& name) const {
        return folder_.filePath(QString::fromStdString(name)).toStdString();
    }

    // Declared before the engine and so destroyed after it: the engine is gone when the folder is
    // deleted.
    QTemporaryDir folder_;
    EngineProcess engine_;
};

TEST_F(ExportTest, EachFormatWritesEachSentenceOnceInOrderOfFirstMention) {
    // The formats count differently. CaboCha numbers phrases from 0 and writes -1 for no head, so
    // phrase 1 → 2 becomes "* 0 1Dep"; SDep counts from 1 with 0 for none. SparseVector starts
    // with the sentence's id and counts base forms, so 犬犬 becomes "2 犬,狗:2".
    const struct {
        std::string format;
        std::string text;
    } cases[] = {
        {"Plain", "犬\n猫が鳴く\n犬犬\n"},
        {"WordSeg", "犬\n猫 が 鳴く\n犬 犬\n"},
        {"ChaSen",
         "犬\tイヌ\t犬,狗\t名詞-一般\t\t\nEOS\n"
         "猫\t猫r\t猫\t名詞\t\t\nが\tがr\tが\t助詞\t\t\n鳴く\t鳴くr\t鳴く\t動詞\t\t\nEOS\n"
         "犬\tイヌ\t犬,狗\t名詞-一般\t\t\n犬\tイヌ\t犬,狗\t名詞-一般\t\t\nEOS\n"},
        {"CaboCha",
         "* 0 -1\n犬\t名詞,一般,*,*,*,*,\"犬,狗\",イヌ,イヌ\nEOS\n"
         "* 0 1Dep\n猫\t名詞,*,*,*,*,*,猫,猫r,猫p\nが\t助詞,*,*,*,*,*,が,がr,がp\n"
         "* 1 -1\n鳴く\t動詞,*,*,*,*,*,鳴く,鳴くr,鳴くp\nEOS\n"
         "犬\t名詞,一般,*,*,*,*,\"犬,狗\",イヌ,イヌ\n犬\t名詞,一般,*,*,*,*,\"犬,狗\",イヌ,イヌ\nEOS\n"},
        {"SDep", "1\t0\t\t犬\n\n1\t2\tDep\t猫 が\n2\t0\t\t鳴く\n\n0\t0\t\t犬 犬\n\n"},
        {"SparseVector", "1 犬,狗:1\n0 が:1 猫:1 鳴く:1\n2 犬,狗:2\n"},
    };
    for (const auto& [format, text] : cases) {
        SCOPED_TRACE(format);
        const std::string path = Path(format);
        // 13 starts sentence 1, and 0 and 7 both lie in sentence 0. 16 is the byte after 犬, which
        // still belongs to sentence 1, and 18 is inside the first 犬 of sentence 2. Five positions
        // thus give three sentences, in the order 1, 0, 2.
        ASSERT_EQ(Export(path, format, "13\n0\n7\n16\n18\n"), "y ");
        EXPECT_EQ(Contents(path), text);
    }
}

TEST_F(ExportTest, XmlNestsTokensInChunksInSentences) {
    const std::string path = Path("corpus.xml");
    // Position 3 is が, in the middle of sentence 0, yet the whole sentence is written. The & in
    // its source's name must come out escaped.
    ASSERT_EQ(Export(path, "XML", "3\n"), "y ");
    EXPECT_EQ(
        Contents(path),
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<corpus name=\"trelk_export\">\n"
        "<sentence id=\"0\" source=\"a&amp;b.txt\">\n"
        "<chunk id=\"1\" link=\"2\" rel=\"Dep\">\n"
        "<tok morph=\"猫\" reading=\"猫r\" pronunciation=\"猫p\" base=\"猫\" pos=\"名詞\" ctype=\"\" cform=\"\"/>\n"
        "<tok morph=\"が\" reading=\"がr\" pronunciation=\"がp\" base=\"が\" pos=\"助詞\" ctype=\"\" cform=\"\"/>\n"
        "</chunk>\n<chunk id=\"2\" link=\"0\" rel=\"\">\n"
        "<tok morph=\"鳴く\" reading=\"鳴くr\" pronunciation=\"鳴くp\" base=\"鳴く\" pos=\"動詞\" ctype=\"\" "
        "cform=\"\"/>\n</chunk>\n</sentence>\n</corpus>\n");
}

TEST_F(ExportTest, AFailedExportLeavesTheFileAsItWas) {
    const std::string path = Path("kept.txt");
    // The temporary stream closes at the end of this statement, so the old text is in the file
    // before the engine is asked.
    std::ofstream(path) << "old\n";
    const std::string cases[][2] = {
        {"Plain", "0\n99999\n"},  // a position outside the text
        {"Plain", "0\n1x\n"},
        // Lines that are no number are the export's all the same: each case has one answer, and the P below
        // answers next.
        {"Plain", "0\n-1\n7\n"},
        {"Plain", "0 \n*\n(13)\n7\n"},
        {"Rich", "0\n"},
    };
    for (const auto& [format, positions] : cases) {
        SCOPED_TRACE(format + " " + positions);
        EXPECT_EQ(Export(path, format, positions).substr(0, 2), "n ");
        EXPECT_EQ(Contents(path), "old\n");
    }
    EXPECT_EQ(Export(Path("missing/folder.txt"), "Plain", "0\n").substr(0, 2), "n ");
    engine_.Send("P (\"trelk_export\")\n");
    // Six words, four of them distinct, as 犬 stands three times. A position line that had been
    // answered by itself would leave its reply here instead.
    EXPECT_EQ(engine_.ReadLine(), "P (6 4)");
    // Lines that end the positions without an E write nothing, and are answered themselves.
    engine_.Send("K (\"trelk_export\" \"" + path + "\" Plain)\n0\nP (\"trelk_export\")\n");
    EXPECT_EQ(engine_.ReadLine().substr(0, 2), "n ");
    EXPECT_EQ(engine_.ReadLine(), "P (6 4)");
    EXPECT_EQ(Contents(path), "old\n");
    // The same path now takes an export, so the refusals above came from their input and not from
    // the target.
    EXPECT_EQ(Export(path, "Plain", "0\n"), "y ");
    EXPECT_EQ(Contents(path), "猫が鳴く\n");
}

TEST_F(ExportTest, ATargetThatIsNoRegularFileIsRefusedAndKept) {
    const std::string pipe = Path("pipe");
    // Opening a pipe for writing waits until something reads it, and nothing here does, so an
    // engine that simply opened its target would not answer.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string link = Path("link");
    std::filesystem::create_symlink(pipe, link);
    const std::string folder = Path("folder");
    std::filesystem::create_directory(folder);
    for (const std::string& path : {pipe, link, folder}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(Export(path, "Plain", "0\n").substr(0, 2), "n ");
    }
    EXPECT_TRUE(std::filesystem::is_fifo(std::filesystem::symlink_status(pipe)));
    // symlink_status looks at the name itself; a status that follows links would report the pipe
    // behind it and never a link.
    EXPECT_TRUE(std::filesystem::is_symlink(std::filesystem::symlink_status(link)));
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

// A word of a u line, as an editor sends it.
std::string SentWord(const std::string& surface, const std::string& pos) {
    std::string text = "(";
    for (const std::string& value : MakeWord(surface, pos)) text += "\"" + value + "\" ";
    return text + "0 0 -1 0 )";
}

TEST_F(ExportTest, AnExportShowsWhatThisEngineAndOthersStoredBeforeItsOpen) {
    Load(ExportedCorpus(), "trelk_export_stored");
    const std::string open = EngineProcess::OpenLine("trelk_export_stored", "UTF-8");
    const std::string path = Path("stored.txt");
    const auto exported = [&](EngineProcess& engine) {
        engine.Send("K (\"trelk_export_stored\" \"" + path + "\" WordSeg)\n0\nE\n");
        EXPECT_EQ(engine.ReadLine(), "y ");
        return Contents(path);
    };
    engine_.Send(open);
    ASSERT_EQ(engine_.ReadLine(), "y ");
    EXPECT_EQ(exported(engine_), "猫 が 鳴く\n");
    // Bytes 6 to 12 are 鳴く, three for each character. This engine's next export shows its own
    // split without another O.
    engine_.Send("u (\"trelk_export_stored\" ((6 12) ) (" + SentWord("鳴", "動詞") + " " + SentWord("く", "語尾") +
                 " ))\n");
    ASSERT_EQ(engine_.ReadLine(), "y ");
    EXPECT_EQ(exported(engine_), "猫 が 鳴 く\n");

    EngineProcess other;
    other.Send(open);
    ASSERT_EQ(other.ReadLine(), "y ");
    other.Send("u (\"trelk_export_stored\" ((0 6) ) (" + SentWord("猫が", "名詞") + " ))\n");
    ASSERT_EQ(other.ReadLine(), "y ");
    // The other engine has joined 猫 and が, bytes 0 to 6. After a new O that shows here too, beside
    // the earlier split.
    engine_.Send(open);
    ASSERT_EQ(engine_.ReadLine(), "y ");
    EXPECT_EQ(exported(engine_), "猫が 鳴 く\n");
}

std::vector<store::Sentence> SentencesWithWords(const std::string& corpus, std::vector<store::Word>& words) {
    store::Connection connection(TestAccount(), corpus);
    store::Snapshot snapshot(connection);
    std::vector<store::Sentence> sentences;
    snapshot.ForEachSentence([&](const store::Sentence& sentence) { sentences.push_back(sentence); });
    for (const store::Sentence& sentence : sentences) {
        // Words are appended in sentence order, a repeated one each time it occurs. Values are
        // compared rather than ids, so the two databases need not number their words alike.
        const auto values = snapshot.Words(sentence.words);
        for (const store::WordId id : sentence.words) words.push_back(values.at(id));
    }
    return sentences;
}

TEST_F(ExportTest, CaboChaLoadsBackToTheSameSentences) {
    // Values that the features must quote, more levels of part of speech than four, a word that looks like a
    // phrase line, a label of several characters, and a sentence without phrases.
    const std::vector<store::Word> odd{{"*", "ア\"イ", "", "", "記号-括弧-開-一-二", "", ""},
                                       {"言う", "イウ", "ユー", "言う", "動詞-自立", "五段,ワ行", "基本形"}};
    const TestCorpus corpus{
        {{"one.txt", {{odd, {{1, 2, "Obj"}, {1, 0, ""}}}, {{MakeWord("犬", "名詞"), MakeWord("だ", "助動詞")}, {}}}}}};
    Load(corpus, "trelk_export_there");
    engine_.Send(EngineProcess::OpenLine("trelk_export_there", "UTF-8"));
    ASSERT_EQ(engine_.ReadLine(), "y ");
    const std::string path = Path("all.cabocha");
    // The first sentence is * and 言う, 1 + 6 = 7 bytes, with one more for its end, so the second
    // begins at 8.
    engine_.Send("K (\"trelk_export_there\" \"" + path + "\" CaboCha)\n0\n8\nE\n");
    ASSERT_EQ(engine_.ReadLine(), "y ");

    const store::Account account = TestAccount();
    QProcess morvane;
    morvane.start(QCoreApplication::applicationDirPath() + "/Morvane",
                  {"-c", QString::fromStdString(path), "--force", "--corpusformat", "CaboCha", "--spacing", "Japanese",
                   "-h", "localhost", "-u", QString::fromStdString(account.user), "-p",
                   QString::fromStdString(account.password), "-d", "trelk_export_back"});
    ASSERT_TRUE(morvane.waitForFinished(60000));
    ASSERT_EQ(morvane.exitCode(), 0) << morvane.readAllStandardError().toStdString();

    std::vector<store::Word> there, back;
    const std::vector<store::Sentence> exported = SentencesWithWords("trelk_export_there", there);
    const std::vector<store::Sentence> loaded = SentencesWithWords("trelk_export_back", back);
    EXPECT_EQ(back, there);
    ASSERT_EQ(loaded.size(), exported.size());
    for (std::size_t i = 0; i < loaded.size(); ++i) EXPECT_EQ(loaded[i].phrases, exported[i].phrases);
}

}  // namespace
}  // namespace trelk::test
