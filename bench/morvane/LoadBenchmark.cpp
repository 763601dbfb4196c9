// Loads a corpus of generated text, or of a file named on the command line, into the database that scripts/database
// provides:  scripts/database --temporary build/bin/morvane_benchmarks [FILE [FORMAT]]
//
// "Morvane" runs the program that ships, as a child, and reports its peak memory; "Inserts" feeds the same sentences,
// as word ids, straight to the store's loader, which is the part that the server's speed decides.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "store/Charsets.h"
#include "store/Loader.h"
#include "store/Snapshot.h"
#include "support/GeneratedCorpus.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kVocabulary = 200'000;
constexpr std::uint64_t kSeed = 20240601;

std::string givenFile;
std::string givenFormat = "MeCab";

store::Account DatabaseAccount() {
    const char* user = std::getenv("TAVIK_DB_USER");
    const char* password = std::getenv("TAVIK_DB_PASSWORD");
    if (!user || !password) throw std::runtime_error("Run the benchmarks under scripts/database");
    return {"localhost", user, password};
}

constexpr std::size_t kAlphabet = 2000;

std::string Utf8(char32_t c) {
    return {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
            static_cast<char>(0x80 | (c & 0x3F))};
}

// Kanji that both legacy encodings hold, as nearly all of a real Japanese text is.
const std::vector<std::string>& Alphabet() {
    static const std::vector<std::string> alphabet = [] {
        std::vector<std::string> characters;
        for (char32_t c = 0x4E00; characters.size() < kAlphabet; ++c) {
            const std::string character = Utf8(c);
            if (store::AsReceived(character, store::Charset::ShiftJis) == character &&
                store::AsReceived(character, store::Charset::EucJp) == character)
                characters.push_back(character);
        }
        return characters;
    }();
    return alphabet;
}

// A word's surface: two or more characters, spelling its number.
std::string Surface(std::size_t n) {
    std::string surface;
    do {
        surface += Alphabet()[n % kAlphabet];
        n /= kAlphabet;
    } while (n > 0 || surface.size() < 6);
    return surface;
}

// Word frequencies fall off as in natural text (Zipf), sentences hold 5 to 35 words.
class TextGenerator {
public:
    TextGenerator() : random_(kSeed) {
        std::vector<double> weights(kVocabulary);
        for (std::size_t i = 0; i < kVocabulary; ++i) weights[i] = 1.0 / static_cast<double>(i + 1);
        pick_ = std::discrete_distribution<std::size_t>(weights.begin(), weights.end());
    }

    std::size_t NextWord() { return pick_(random_); }
    std::size_t NextLength() { return length_(random_); }

private:
    std::mt19937_64 random_;
    std::discrete_distribution<std::size_t> pick_;
    std::uniform_int_distribution<std::size_t> length_{5, 35};
};

const char* const kPos[] = {"名詞,一般,*,*,*,*", "助詞,格助詞,一般,*,*,*", "動詞,自立,*,*,五段・ラ行,基本形",
                            "形容詞,自立,*,*,形容詞・イ段,基本形", "副詞,一般,*,*,*,*"};

// The words of each sentence, as numbers of the vocabulary.
std::vector<std::vector<std::uint32_t>> Sentences(std::size_t words) {
    TextGenerator generator;
    std::vector<std::vector<std::uint32_t>> sentences;
    for (std::size_t total = 0; total < words;) {
        auto& sentence = sentences.emplace_back(std::min(generator.NextLength(), words - total));
        for (std::uint32_t& word : sentence) word = static_cast<std::uint32_t>(generator.NextWord());
        total += sentence.size();
    }
    return sentences;
}

store::Word MakeWord(std::uint32_t n) {
    const std::string surface = Surface(n);
    return {surface, "", "", surface, kPos[n % std::size(kPos)], "", ""};
}

fs::path GeneratedFile(std::size_t words) {
    fs::path path = fs::temp_directory_path() / ("morvane-bench-" + std::to_string(words) + ".mecab");
    if (fs::exists(path)) return path;
    std::vector<std::string> lines(kVocabulary);
    for (std::uint32_t n = 0; n < kVocabulary; ++n) {
        const std::string surface = Surface(n);
        lines[n] = surface + '\t' + kPos[n % std::size(kPos)] + ',' + surface + ",ヨミ,ヨミ\n";
    }
    const fs::path partial = path.string() + ".part";
    {
        std::ofstream out(partial, std::ios::binary);
        for (const auto& sentence : Sentences(words)) {
            for (const std::uint32_t word : sentence) out << lines[word];
            out << "EOS\n";
        }
    }
    fs::rename(partial, path);
    return path;
}

// Runs the program, and gives its peak resident memory in bytes.
long RunMorvane(const std::string& file, const std::string& format) {
    const store::Account account = DatabaseAccount();
    const std::string program = (fs::read_symlink("/proc/self/exe").parent_path() / "Morvane").string();
    std::vector<std::string> arguments{
        program, "-c",           file, "--corpusformat", format, "--spacing",      "Japanese", "--force",
        "-h",    account.server, "-u", account.user,     "-p",   account.password, "-d",       "bench_load"};
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        if (!freopen("/dev/null", "w", stdout)) _exit(126);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("Morvane failed");
    return usage.ru_maxrss * 1024;
}

void ReportCorpus(benchmark::State& state, const std::string& database) {
    store::Connection connection(DatabaseAccount(), database);
    const store::CorpusInfo info = store::Snapshot(connection).Info();
    state.counters["sentences"] = info.sentenceCount;
    state.counters["words"] = info.wordCount;
    state.counters["distinct"] = info.distinctWordCount;
}

void Morvane(benchmark::State& state) {
    const std::string file = givenFile.empty() ? GeneratedFile(state.range(0)).string() : givenFile;
    long peak = 0;
    for (auto _ : state) peak = std::max(peak, RunMorvane(file, givenFile.empty() ? "MeCab" : givenFormat));
    state.counters["peak_MB"] = static_cast<double>(peak) / 1e6;
    ReportCorpus(state, "bench_load");
}

void Inserts(benchmark::State& state) {
    const auto sentences = Sentences(state.range(0));
    store::Connection connection(DatabaseAccount());
    for (auto _ : state) {
        store::Loader loader(connection, "bench_inserts",
                             {.ifExists = store::IfCorpusExists::Replace, .account = DatabaseAccount()});
        std::vector<store::WordId> ids(kVocabulary, 0);
        for (std::uint32_t n = 0; n < kVocabulary; ++n) ids[n] = loader.AddWord(MakeWord(n));
        loader.BeginSource("generated");
        store::Sentence sentence;
        for (const auto& words : sentences) {
            sentence.words.clear();
            for (const std::uint32_t word : words) sentence.words.push_back(ids[word]);
            loader.AddSentence(sentence);
        }
        loader.Commit();
    }
    ReportCorpus(state, "bench_inserts");
}

// A quarter, a half and the whole of the chosen size, so that the growth with the size shows.
const auto kWords = static_cast<std::int64_t>(bench::GeneratedWords());
BENCHMARK(Morvane)->Arg(kWords / 4)->Arg(kWords / 2)->Arg(kWords)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(Inserts)->Arg(kWords)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (argc > 1) givenFile = argv[1];
    if (argc > 2) givenFormat = argv[2];
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
