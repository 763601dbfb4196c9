#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "fuzz/Target.h"
#include "store/Loader.h"
#include "support/TestDatabase.h"
#include "trelk/LineReader.h"
#include "trelk/ReplyStream.h"
#include "trelk/Session.h"

namespace fuzz {
namespace {

store::Word MakeWord(const std::string& surface, const std::string& pos) {
    return {surface, surface + "r", surface + "p", surface, pos, "", ""};
}

// A small corpus in the throw-away server: two sources, phrases with labels, and a compound.
class EngineCorpus {
public:
    EngineCorpus() : replies_(::open("/dev/null", O_WRONLY | O_CLOEXEC)) {
        store::Connection connection(test::DatabaseAccount());
        store::Loader loader(connection, database_.Name(), {.ifExists = store::IfCorpusExists::Replace});
        const auto sentence = [&](std::vector<store::Word> words, std::vector<store::Phrase> phrases) {
            store::Sentence stored;
            for (const store::Word& word : words) stored.words.push_back(loader.AddWord(word));
            stored.phrases = std::move(phrases);
            loader.AddSentence(stored);
        };
        loader.BeginSource("a.txt");
        sentence({MakeWord("猫", "名詞"), MakeWord("が", "助詞"), MakeWord("鳴く", "動詞")}, {{2, 2, "D"}, {1, 0, ""}});
        sentence({MakeWord("たぬき", "名詞")}, {});
        loader.BeginSource("b.txt");
        sentence({MakeWord("東京", "名詞"), MakeWord("犬", "名詞")}, {{2, 0, ""}});
        loader.AddCompound(
            {MakeWord("東京犬", "複合名詞"), {{MakeWord("東京", "名詞"), {}}, {MakeWord("犬", "名詞"), {}}}});
        loader.Commit();
    }
    ~EngineCorpus() { ::close(replies_); }

    const std::string& Name() const { return database_.Name(); }
    int Replies() const { return replies_; }
    std::string OpenLine(const std::string& encoding) const {
        const store::Account account = test::DatabaseAccount();
        return "O (\"" + Name() + "\" \"" + account.server + "\" \"" + account.user + "\" \"" + account.password +
               "\" \"" + encoding + "\" )";
    }

private:
    test::TestDatabase database_{"fuzz"};
    int replies_;
};

EngineCorpus& Corpus() {
    static EngineCorpus corpus;
    return corpus;
}

// An export writes where its line says; here it stays inside the harness's own working folder.
void KeepInFolder(std::string& line) {
    if (line.starts_with('K')) std::replace(line.begin(), line.end(), '/', '_');
}

// One engine for the run, as a client keeps one: each input opens the corpus again, then its lines run as commands.
// Opening it again keeps the engine's connection and what it has read, which a new engine would fetch from the
// server for every input. The corpus in the server already carries each input's changes to the next, so a finding
// is reproduced by its seed and the number of inputs up to it.
void RunCommands(std::string_view input) {
    static trelk::ReplyStream out(Corpus().Replies());
    static trelk::Session session(out);
    session.Handle(Corpus().OpenLine("UTF-8"));
    while (!input.empty()) {
        const std::size_t end = input.find('\n');
        std::string line(input.substr(0, end));
        input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
        if (line.ends_with('\r')) line.pop_back();
        KeepInFolder(line);
        session.Handle(line);
    }
}

std::vector<std::string> CommandSeeds() {
    const std::string c = "\"" + Corpus().Name() + "\"";
    const std::string word = R"(("鳴く" "鳴くr" "鳴くp" "鳴く" "名詞" "" "" 0 0 -1 0 ))";
    return {
        "P (" + c + ")\nJ (" + c + ")\nI (" + c + " \"b.\")\nM (c w)\nP (" + c + ")",
        "S (" + c + " 0 \"猫\" ((IgnoreCase 0) (UseRegExp 0) ))\nS (" + c +
            " B10:0:5 \"(.*)+x\" ((IgnoreCase 1) (UseRegExp 1) ))",
        "G (" + c + " 0 ((-1 -1 pos \"名詞\" ) (1 1 pos \"動詞\" ) (0 0 rid ) ))\nL (" + c +
            " E2 ((0 0 morph \"猫\" ) ))",
        "D (" + c + " 0 2 3 0 1 1 )\nH ((0 0 morph \"猫\") )\nH ( )\nE ( )\nE ( )\nE (1 2 d)\nW (" + c +
            " R1 2 3 0 1 1 )\nH ( )\nH ( )\nE (<)\nE (*)\nE (-)\nE (1 2 D)",
        "F (\"a.\" 0 0 )\nQ (" + c + " 7)\nQ (" + c + " L1)\nE\nC (" + c + " 13 -1S +1S)\nC (" + c + " 3 -1W +5W)",
        "Y (" + c + " 16 )\nZ (" + c + " ((0 0 pos \"名詞\") ))\ng (" + c + " 0 6)\nf (" + c + " \"犬\")",
        "K (" + c + " \"out.txt\" CaboCha)\n0\n13\nE\nK (" + c + " \"out.xml\" XML)\n0\nE",
        "u (" + c + " ((6 12) ) (" + word + " ))\nv (" + c + " 0 12 (" +
            R"(("猫" "猫r" "猫p" "猫" "名詞" "" "" 0 1 -1 3=D ) ("が" "がr" "がp" "が" "助詞" "" "" 0 2 -1 3 ) )" +
            word + " ))",
        "N (0 0)\nB 5:0\nR 3",
    };
}

// A file in memory that holds each input in turn, since the engine reads its lines from a file descriptor.
class InputFile {
public:
    InputFile() : fd_(::memfd_create("fuzz-input", MFD_CLOEXEC)) {
        if (fd_ < 0) throw std::runtime_error("no file in memory");
    }
    ~InputFile() { ::close(fd_); }

    // The file holding only these bytes, read from its start.
    int Holding(std::string_view bytes) const {
        if (::ftruncate(fd_, 0) != 0 ||
            ::pwrite(fd_, bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size()) ||
            ::lseek(fd_, 0, SEEK_SET) != 0) {
            throw std::runtime_error("cannot write the input");
        }
        return fd_;
    }

private:
    int fd_;
};

// The engine's line splitting, over a file of the input, with a limit small enough to be reached. The limit is
// checked between blocks, so a line may pass it by a block.
void SplitLines(std::string_view input) {
    constexpr std::size_t kBlock = 1 << 16;
    static const InputFile file;
    trelk::LineReader reader(file.Holding(input), 64);
    std::size_t total = 0;
    while (auto line = reader.Next()) {
        if (line->text.size() > 64 + kBlock) throw std::logic_error("a line past the limit");
        total += line->text.size();
    }
    if (total > input.size()) throw std::logic_error("more bytes came out than went in");
}

}  // namespace

std::vector<Target> EngineTargets() {
    return {
        {"engine-commands",
         CommandSeeds,
         {"O (",           "S (", "G (", "D (", "W (", "L (", "F (", "Q (", "C (",   "Y (",
          "Z (",           "K (", "g (", "f (", "u (", "v (", "H (", "E (", "\nE\n", "(IgnoreCase 1)",
          "(UseRegExp 1)", " 0 ", "B",   "R",   "-1S", "+1W"},
         RunCommands},
        {"engine-lines", Fixed({"a\nb\r\nc", std::string(100, 'x') + "\nshort\n"}), {}, SplitLines},
    };
}

}  // namespace fuzz
