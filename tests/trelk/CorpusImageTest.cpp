#include <QTemporaryDir>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>

#include "trelk/EngineProcess.h"
#include "trelk/TestCorpus.h"

namespace trelk::test {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kSurfaces = {"猫", "が", "鳴く", "犬", "ab", "😀"};
const std::vector<std::string> kPos = {"名詞", "助詞", "動詞"};

// Sentences of one to six words in phrases of one to three, each phrase depending on the next.
TestCorpus PhrasedCorpus(unsigned seed) {
    std::mt19937 random(seed);
    TestCorpus corpus;
    for (int s = 0; s < 2; ++s) {
        TestSource& source = corpus.sources.emplace_back(TestSource{"source" + std::to_string(s), {}});
        // Bytes 0 to 12 in UTF-8, for the stores.
        if (s == 0)
            source.sentences.push_back({{MakeWord("猫", "名詞"), MakeWord("が", "助詞"), MakeWord("鳴く", "動詞")},
                                        {{2, 2, "D"}, {1, 0, ""}}});
        for (int n = 0; n < 20; ++n) {
            TestSentence& sentence = source.sentences.emplace_back();
            for (std::size_t w = 1 + random() % 6; w > 0; --w) {
                const std::size_t kind = random() % kSurfaces.size();
                sentence.words.push_back(MakeWord(kSurfaces[kind], kPos[kind % kPos.size()]));
            }
            for (std::uint32_t left = sentence.words.size(); left > 0;) {
                const std::uint32_t size = std::min<std::uint32_t>(left, 1 + random() % 3);
                left -= size;
                const auto next = static_cast<std::uint32_t>(sentence.phrases.size() + 2);
                sentence.phrases.push_back({size, left > 0 ? next : 0, left > 0 ? "D" : ""});
            }
        }
    }
    return corpus;
}

// Every engine started while it lives keeps its images in `Folder()`.
class CacheFolder {
public:
    CacheFolder() { qputenv("XDG_CACHE_HOME", folder_.path().toUtf8()); }
    ~CacheFolder() { qputenv("XDG_CACHE_HOME", previous_); }
    CacheFolder(const CacheFolder&) = delete;
    CacheFolder& operator=(const CacheFolder&) = delete;

    fs::path Folder() const { return folder_.path().toStdString(); }
    // The images in it.
    std::vector<fs::path> Images() const {
        std::vector<fs::path> images;
        const fs::path folder = Folder() / "tavik" / "trelk";
        if (!fs::exists(folder)) return images;
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().extension() == ".image") images.push_back(entry.path());
        }
        return images;
    }

private:
    QByteArray previous_ = qgetenv("XDG_CACHE_HOME");
    QTemporaryDir folder_;
};

std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Put(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

ino_t InodeOf(const fs::path& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

class CorpusImageTest : public testing::Test {
protected:
    void SetUp() override {
        // Named by the line of the test, since a database name is short.
        corpus_ = "trelk_image_" + std::to_string(testing::UnitTest::GetInstance()->current_test_info()->line());
        Load(PhrasedCorpus(7), corpus_);
    }

    // What a new engine answers to searches of every kind, in UTF-8, then in Shift_JIS.
    std::vector<std::string> Answers() const {
        EngineProcess engine;
        return Answers(engine);
    }
    std::vector<std::string> Answers(EngineProcess& engine) const {
        const std::string c = "\"" + corpus_ + "\"";
        const std::vector<std::string> queries{
            "S (" + c + " 0 \"鳴く\" ((IgnoreCase 0) (UseRegExp 0) ))",
            "S (" + c + " 0 \"が.\" ((IgnoreCase 0) (UseRegExp 1) ))",
            "G (" + c + " 0 ((0 0 morph \"猫\" ) ))",
            "G (" + c + " 0 ((0 0 pos \"名詞\" ) (1 2 morph \"が\" ) ))",
            "L (" + c + " 0 ( ))",
            "D (" + c +
                " 0 2 4 0 1 1 )\nH (* ((0 0 pos \"名詞\" ) ) *)\nH (* ((0 0 pos \"動詞\" ) ) *)\n"
                "E (0 1 *)\nE (1 2 *)\nE (2 3 *)\nE (1 2 d)",
        };
        std::vector<std::string> answers;
        for (const char* encoding : {"UTF-8", "Shift_JIS"}) {
            engine.Send(EngineProcess::OpenLine(corpus_, encoding));
            answers.push_back(engine.ReadLine());
            for (const std::string& query : queries) {
                engine.Send(query + "\n");
                for (std::string& line : engine.ReadUntilE()) answers.push_back(std::move(line));
            }
            engine.Send("Z (" + c + " ((0 0 \"morph\" \"猫\" ) ) )\nP (" + c + ")\n");
            answers.push_back(engine.ReadLine());
            answers.push_back(engine.ReadLine());
        }
        return answers;
    }

    // The answers of an engine that can keep no image: what every other must answer.
    std::vector<std::string> AnswersFromTheDatabase() const {
        const CacheFolder cache;
        Put(cache.Folder() / "tavik", "a file where the folder would be");
        std::vector<std::string> answers = Answers();
        EXPECT_TRUE(fs::is_regular_file(cache.Folder() / "tavik"));
        return answers;
    }

    std::string corpus_;
};

TEST_F(CorpusImageTest, AnEngineThatMapsTheImageAnswersAsOneThatReadTheDatabase) {
    const std::vector<std::string> expected = AnswersFromTheDatabase();
    ASSERT_GT(expected.size(), 20u);
    ASSERT_EQ(expected[0], "y ");
    const CacheFolder cache;
    EXPECT_EQ(Answers(), expected);  // reads the database and writes the image
    ASSERT_EQ(cache.Images().size(), 1u);
    const fs::path image = cache.Images().front();
    const ino_t written = InodeOf(image);
    EXPECT_EQ(Answers(), expected);  // maps it
    EXPECT_EQ(InodeOf(image), written);
    ASSERT_EQ(cache.Images().size(), 1u);
}

// Each damage is found, the engine answers from the database, and the image it writes again is the same as the
// first. Each is made in the file that its writer sealed as checked.
TEST_F(CorpusImageTest, ADamagedTruncatedOrForeignImageIsNotReadAndIsWrittenAgain) {
    const std::vector<std::string> expected = AnswersFromTheDatabase();
    std::string other = corpus_ + "_other";
    Load(PhrasedCorpus(8), other);
    const CacheFolder cache;
    Answers();
    ASSERT_EQ(cache.Images().size(), 1u);
    const fs::path image = cache.Images().front();
    const std::string good = Bytes(image);
    std::swap(corpus_, other);
    Answers();
    std::swap(corpus_, other);
    ASSERT_EQ(cache.Images().size(), 2u);
    const fs::path foreign = cache.Images().front() == image ? cache.Images().back() : cache.Images().front();
    const auto flipped = [&](std::size_t at) {
        std::string bytes = good;
        bytes[at] = static_cast<char>(bytes[at] ^ 0x10);
        return bytes;
    };
    std::string version = good;
    version[24] = static_cast<char>(version[24] + 1);  // the format's number, after the name and two checksums
    const std::vector<std::pair<std::string, std::string>> damages{
        {"one bit flipped in the header", flipped(30)},
        {"one bit flipped after it", flipped(good.size() / 4)},
        {"cut in half", good.substr(0, good.size() / 2)},
        {"cut in its header", good.substr(0, 40)},
        {"of another format", version},
        {"of another corpus", Bytes(foreign)},
        {"empty", ""},
    };
    fs::path seal = image;
    seal.replace_extension(".seal");
    for (const auto& [damage, bytes] : damages) {
        SCOPED_TRACE(damage);
        ASSERT_TRUE(fs::exists(seal));
        Put(image, bytes);
        EXPECT_EQ(Answers(), expected);
        EXPECT_EQ(Bytes(image), good);
    }
    // The running text, in which the first sentence's 鳴 is damaged here, is checked only when a string search
    // needs it: the engine then makes it again, and the image stays.
    const std::size_t text = good.rfind("猫が鳴く\n");
    ASSERT_NE(text, std::string::npos);
    Put(image, flipped(text + 8));
    EXPECT_EQ(Answers(), expected);
    EXPECT_EQ(Bytes(image), flipped(text + 8));
}

// Another engine stores while the image exists: an engine that has mapped it lays the stores over it, a new one
// makes the image anew from the database, and the next maps that one; all answer as one that reads the database.
TEST_F(CorpusImageTest, StoresMadeByAnotherEngineAreLaidOverTheImage) {
    const CacheFolder cache;
    EngineProcess watcher;
    const std::vector<std::string> before = Answers(watcher);
    ASSERT_EQ(cache.Images().size(), 1u);
    EngineProcess writer;
    writer.Send(EngineProcess::OpenLine(corpus_, "UTF-8"));
    ASSERT_EQ(writer.ReadLine(), "y ");
    const std::string c = "\"" + corpus_ + "\"";
    const auto word = [](const std::string& surface, const std::string& pos) {
        std::string text = "(";
        for (const std::string& value : MakeWord(surface, pos)) text += "\"" + value + "\" ";
        return text + "0 0 -1 0 )";
    };
    writer.Send("u (" + c + " ((6 12) ) (" + word("鳴", "動詞") + " " + word("く", "語尾") + " ))\n");
    ASSERT_EQ(writer.ReadLine(), "y ");

    const std::vector<std::string> expected = AnswersFromTheDatabase();
    EXPECT_NE(expected, before);
    EXPECT_EQ(Answers(watcher), expected);
    const fs::path image = cache.Images().front();
    const ino_t outdated = InodeOf(image);
    EXPECT_EQ(Answers(), expected);
    const ino_t renewed = InodeOf(image);
    EXPECT_NE(renewed, outdated);
    EXPECT_EQ(Answers(), expected);
    EXPECT_EQ(InodeOf(image), renewed);
}

// Engines that find no image all write one at once: each answers, and what is left is an image that the next
// engine maps.
TEST_F(CorpusImageTest, EnginesThatWriteTheImageAtOnceLeaveOneWholeImage) {
    const std::vector<std::string> expected = AnswersFromTheDatabase();
    const CacheFolder cache;
    std::vector<std::unique_ptr<EngineProcess>> engines;
    for (int e = 0; e < 4; ++e) {
        engines.push_back(std::make_unique<EngineProcess>());
        engines.back()->Send(EngineProcess::OpenLine(corpus_, "UTF-8") + "P (\"" + corpus_ + "\")\n");
    }
    for (const auto& engine : engines) {
        EXPECT_EQ(engine->ReadLine(), "y ");
        EXPECT_TRUE(engine->ReadLine().starts_with("P ("));
        EXPECT_EQ(Answers(*engine), expected);
    }
    ASSERT_EQ(cache.Images().size(), 1u);
    const ino_t written = InodeOf(cache.Images().front());
    EXPECT_EQ(Answers(), expected);
    EXPECT_EQ(InodeOf(cache.Images().front()), written);
}

// A writer killed half-way leaves its new file: the next engine that writes an image removes it once no writer
// holds it, and leaves those that a writer still holds or has only just made.
TEST_F(CorpusImageTest, WritingAnImageRemovesTheNewFilesThatKilledWritersLeft) {
    const CacheFolder cache;
    const fs::path folder = cache.Folder() / "tavik" / "trelk";
    fs::create_directories(folder);
    const auto made = [&](const std::string& name, std::chrono::minutes age) {
        Put(folder / name, "part of an image");
        fs::last_write_time(folder / name, fs::file_time_type::clock::now() - age);
        return folder / name;
    };
    const fs::path left = made("0123456789abcdef.image.Ab12Cd", std::chrono::minutes(90));
    const fs::path held = made("0123456789abcdef.image.Ef34Gh", std::chrono::minutes(90));
    const fs::path fresh = made("0123456789abcdef.image.Ij56Kl", std::chrono::minutes(0));
    const fs::path other = made("notes.txt", std::chrono::minutes(90));
    const int writer = ::open(held.c_str(), O_RDONLY);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(::flock(writer, LOCK_EX), 0);
    Answers();
    ::close(writer);
    EXPECT_FALSE(fs::exists(left));
    EXPECT_TRUE(fs::exists(held));
    EXPECT_TRUE(fs::exists(fresh));
    EXPECT_TRUE(fs::exists(other));
    EXPECT_EQ(cache.Images().size(), 1u);
}

}  // namespace
}  // namespace trelk::test
