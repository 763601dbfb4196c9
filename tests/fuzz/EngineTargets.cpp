#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <stdexcept>

#include "fuzz/EngineReplies.h"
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
    EngineCorpus() {
        store::Connection connection(account_);
        store::Loader loader(connection, database_.Name(), {.ifExists = store::IfCorpusExists::Replace});
        const auto sentence = [&](const std::vector<store::Word>& words, std::vector<store::Phrase> phrases) {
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

    const std::string& Name() const { return database_.Name(); }
    const std::string& Password() const { return account_.password; }
    std::string OpenLine(const std::string& encoding) const {
        return "O (\"" + Name() + "\" \"" + account_.server + "\" \"" + account_.user + "\" \"" + account_.password +
               "\" \"" + encoding + "\" )";
    }

private:
    test::TestDatabase database_{"fuzz"};
    store::Account account_ = test::DatabaseAccount();
};

EngineCorpus& Corpus() {
    static EngineCorpus corpus;
    return corpus;
}

// An export writes where its line says; here it stays inside the harness's own working folder.
void KeepInFolder(std::string& line) {
    if (line.starts_with('K')) std::replace(line.begin(), line.end(), '/', '_');
}

// A saved input names the corpus of the process that ran it, whose name holds that process's id; this process's
// corpus stands in for any such name, so that an input saved by one run reads the same in the next.
// Scanned by hand: it runs on every line, and a pattern library's matcher recurses once a digit on long runs.
void NameOwnCorpus(std::string& line) {
    const std::string& own = Corpus().Name();
    const auto digitsFrom = [&](std::size_t at) {
        while (at < line.size() && line[at] >= '0' && line[at] <= '9') ++at;
        return at;
    };
    for (std::size_t at = line.find("fuzz_"); at != std::string::npos; at = line.find("fuzz_", at + 1)) {
        const std::size_t pid = at + 5, pidEnd = digitsFrom(pid);
        if (pidEnd == pid || pidEnd >= line.size() || line[pidEnd] != '_') continue;
        const std::size_t end = digitsFrom(pidEnd + 1);
        if (end == pidEnd + 1) continue;
        if (line.compare(at, end - at, own) != 0) line.replace(at, end - at, own);
    }
}

// A file in memory that the engine's replies go to, read back after each command line. It is emptied only once it
// has grown, since emptying it gives its pages back and a write after that takes them again.
class ReplyFile {
public:
    ReplyFile() : fd_(::memfd_create("fuzz-replies", MFD_CLOEXEC)) {
        if (fd_ < 0) throw std::runtime_error("no file in memory");
    }
    ~ReplyFile() { ::close(fd_); }
    int Descriptor() const { return fd_; }

    // What was written since the last call.
    const std::string& Take() {
        constexpr off_t kEmptyPast = off_t{1} << 20;
        const off_t end = ::lseek(fd_, 0, SEEK_CUR);
        if (end < read_) throw std::runtime_error("cannot read the replies");
        text_.resize(static_cast<std::size_t>(end - read_));
        if (::pread(fd_, text_.data(), text_.size(), read_) != std::ssize(text_))
            throw std::runtime_error("cannot read the replies");
        read_ = end;
        if (end > kEmptyPast) {
            if (::ftruncate(fd_, 0) != 0 || ::lseek(fd_, 0, SEEK_SET) != 0)
                throw std::runtime_error("cannot empty the replies");
            read_ = 0;
        }
        return text_;
    }

private:
    int fd_;
    off_t read_ = 0;
    std::string text_;
};

// One engine for the run, as a client keeps one, fed each input's lines as commands; every answer is checked
// against the protocol.
//
// A client opens the corpus before each search. Here the corpus stays open from one input to the next unless the
// one before may have left the engine elsewhere: it had an O line of its own (another account, encoding or corpus,
// or a failed one), set a text filter, or stored. Each such opening costs the server round trips that would
// otherwise be most of the run's time, and between two inputs that only read, it would find nothing new. It is also
// opened every kOpenEvery inputs, so that an opening and the refresh after it are fuzzed throughout. The corpus in
// the server and the engine's state carry each input's changes to the next, so a finding is reproduced by its seed
// and the number of inputs up to it.
class CommandRunner {
public:
    void Run(std::string_view input) {
        if (mustOpen_ || ++sinceOpen_ >= kOpenEvery) Open();
        while (!input.empty()) {
            const std::size_t end = input.find('\n');
            std::string line(input.substr(0, end));
            input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
            if (line.ends_with('\r')) line.pop_back();
            KeepInFolder(line);
            NameOwnCorpus(line);
            mustOpen_ =
                mustOpen_ || (!line.empty() && std::string_view("OIuv").find(line[0]) != std::string_view::npos);
            Handle(line);
        }
    }

private:
    static constexpr int kOpenEvery = 64;

    void Open() {
        const std::string line = Corpus().OpenLine("UTF-8");
        Handle(line);
        if (!last_.ends_with("y \n")) throw std::logic_error("the harness's own O was not answered y: " + last_);
        mustOpen_ = false;
        sinceOpen_ = 0;
    }

    void Handle(const std::string& line) {
        session_.Handle(line);
        last_ = replies_.Take();
        CheckReplies(line, last_, Corpus().Password());
    }

    ReplyFile replies_;
    trelk::ReplyStream out_{replies_.Descriptor()};
    trelk::Session session_{out_};
    std::string last_;
    bool mustOpen_ = true;
    int sinceOpen_ = 0;
};

void RunCommands(std::string_view input) {
    static CommandRunner runner;
    runner.Run(input);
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
        if (::ftruncate(fd_, 0) != 0 || ::pwrite(fd_, bytes.data(), bytes.size(), 0) != std::ssize(bytes) ||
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
