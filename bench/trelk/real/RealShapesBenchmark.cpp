// Run with the database: TAVIK_BENCH_REAL='KNP:FOLDER;CaboCha:FILE' scripts/database --temporary
//     build/bin/trelk_real_benchmark
// Loads the real corpora that TAVIK_BENCH_REAL names, repeated to ten million words (or to TAVIK_BENCH_WORDS), and
// times the engine's commands in-process on queries of the shapes that users send: a frequent word with several
// lexicon entries, a part of speech that thousands of entries share, a gap, two linked phrases, a noun's phrase then
// a verb's, an export. Without TAVIK_BENCH_REAL it runs nothing. Each case reports the hits that its answer gave, so
// that a refusal cannot pass for speed.
#include <QProcess>

#include <benchmark/benchmark.h>
#include <sys/mman.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>

#include "engine/text/Encoding.h"
#include "store/Snapshot.h"
#include "support/CorpusImages.h"
#include "support/EngineProcess.h"
#include "support/FirstAnswer.h"
#include "support/GeneratedCorpus.h"
#include "support/RealCorpus.h"
#include "trelk/Session.h"

namespace {

const std::string kCorpus = "trelk_real";
const std::string kName = "\"" + kCorpus + "\"";

std::string OpenLine() {
    const store::Account account = bench::ServerAccount();
    return "O (" + kName + " \"localhost\" \"" + account.user + "\" \"" + account.password + "\" \"UTF-8\" )";
}

// An engine in this process whose replies gather in memory, to be read and dropped after each command.
struct Engine {
    int sink = ::memfd_create("replies", 0);
    trelk::ReplyStream out{sink};
    trelk::Session session{out};

    Engine() {
        session.Handle(OpenLine());
        Replies();
    }
    ~Engine() { ::close(sink); }

    void Send(const std::string& lines) {
        for (std::size_t at = 0; at <= lines.size();) {
            const std::size_t end = std::min(lines.find('\n', at), lines.size());
            session.Handle(lines.substr(at, end - at));
            at = end + 1;
        }
    }
    // The replies since the last call.
    std::string Replies() {
        const off_t size = ::lseek(sink, 0, SEEK_END);
        std::string text(static_cast<std::size_t>(size), '\0');
        if (size > 0 && ::pread(sink, text.data(), text.size(), 0) != size) text.clear();
        ::ftruncate(sink, 0);
        ::lseek(sink, 0, SEEK_SET);
        return text;
    }
};

// The hits of an answer: its N line's second number, or the sum of its L lines' counts. Throws the reason of a
// refusal.
double HitsOf(const std::string& replies) {
    double hits = 0;
    std::size_t at = 0;
    for (std::size_t end; (end = replies.find('\n', at)) != std::string::npos; at = end + 1) {
        const std::string line = replies.substr(at, end - at);
        if (line.starts_with("n ")) throw std::runtime_error(line);
        if (line.starts_with("N (")) hits += std::stod(line.substr(line.find(' ', 3)));
        if (line.starts_with("L (")) hits += std::stod(line.substr(line.rfind(' ')));
    }
    return hits;
}

void Query(benchmark::State& state, const std::string& lines) {
    Engine engine;
    engine.Send(lines);
    double hits = 0;
    try {
        hits = HitsOf(engine.Replies());
    } catch (const std::exception& refusal) {
        state.SkipWithError(refusal.what());
        return;
    }
    for (auto _ : state) {
        engine.Send(lines);
        engine.Replies();
    }
    state.counters["hits"] = hits;
}

// A new engine's first query: with `cold`, no image is left, so that the engine reads the corpus from the database
// and writes the image; else the engine maps the image that the one before it left.
void FirstQuery(benchmark::State& state, const std::string& lines, bool cold) {
    bench::TimeFirstAnswer(state, OpenLine(), lines, cold);
}

// The position of every step-th sentence, so that the export holds about that many sentences.
std::string ExportPositions(std::size_t wanted, benchmark::State& state) {
    store::Connection connection(bench::ServerAccount(), kCorpus);
    store::Snapshot snapshot(connection);
    const std::uint32_t step = std::max<std::uint32_t>(1, snapshot.Info().sentenceCount / wanted);
    std::string lines;
    std::size_t sentences = 0, words = 0;
    snapshot.ForEachSentence([&](const store::Sentence& sentence) {
        if (sentence.id % step != 0 || sentences == wanted) return;
        lines += std::to_string(sentence.start[store::Charset::Utf8]) + "\n";
        ++sentences;
        words += sentence.words.size();
    });
    state.counters["sentences"] = static_cast<double>(sentences);
    state.counters["words"] = static_cast<double>(words);
    return lines;
}

void Export(benchmark::State& state, const std::string& format) {
    const auto path = std::filesystem::temp_directory_path() / ("trelk_real_export." + format);
    const std::string lines =
        "K (" + kName + " \"" + path.string() + "\" " + format + ")\n" + ExportPositions(16'051, state) + "E";
    Engine engine;
    for (auto _ : state) {
        engine.Send(lines);
        if (const std::string reply = engine.Replies(); reply != "y \n") state.SkipWithError(reply.c_str());
    }
    state.counters["MB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
    std::filesystem::remove(path);
}

// The peak resident memory of a real engine process, in MB, after the searches by tags and dependencies, and then
// after a string search too, which keeps the corpus's running text.
void EngineMemory(benchmark::State& state, const std::vector<std::string>& queries, const std::string& string) {
    for (auto _ : state) {
        bench::EngineProcess engine;
        engine.Ask(OpenLine(), false);
        for (const std::string& query : queries) engine.Ask(query, true);
        state.counters["peak_MB"] = engine.PeakMegabytes();
        engine.Ask(string, true);
        state.counters["peak_with_text_MB"] = engine.PeakMegabytes();
    }
}

// The proportional set size of one engine process after the searches, alone and then with two more engines on the
// same corpus beside it, in MB: engines that map one image share its pages.
void SharedMemory(benchmark::State& state, const std::vector<std::string>& queries) {
    for (auto _ : state) {
        std::vector<std::unique_ptr<bench::EngineProcess>> engines;
        for (int e = 0; e < 3; ++e) {
            engines.push_back(std::make_unique<bench::EngineProcess>());
            engines.back()->Ask(OpenLine(), false);
            for (const std::string& query : queries) engines.back()->Ask(query, true);
            if (e == 0) state.counters["one_engine_MB"] = engines.back()->ProportionalMegabytes();
        }
        double total = 0;
        for (const auto& engine : engines) total += engine->ProportionalMegabytes();
        state.counters["three_engines_MB"] = total;
    }
}

std::string Tag(const std::string& conditions) {
    return "G (" + kName + " E1 (" + conditions + " ))";
}

const std::string kNoun = "pos \"名詞*\" (UseRegExp 1) ";
const std::string kVerb = "pos \"動詞*\" (UseRegExp 1) ";

void Register() {
    const std::vector<std::pair<std::string, std::string>> queries{
        {"FrequentWord", Tag("(0 0 morph \"の\" )")},
        {"NounThenWo", Tag("(0 0 " + kNoun + ") (1 1 morph \"を\" )")},
        {"WoThenVerbWithinFour", Tag("(0 0 morph \"を\" ) (1 4 " + kVerb + ")")},
        {"TwoLinkedPhrases", "D (" + kName + " E1 2 4 0 1 1 )\nH (* ((0 0 morph \"を\" ) ) *)\nH (* ((0 0 " + kVerb +
                                 ") ) *)\nE (0 1 *)\nE (1 2 *)\nE (2 3 *)\nE (1 2 d)"},
        {"NounPhraseThenVerbPhrase", "D (" + kName + " E1 2 4 0 1 1 )\nH (* ((0 0 " + kNoun + ") ) *)\nH (* ((0 0 " +
                                         kVerb + ") ) *)\nE (0 1 *)\nE (1 2 *)\nE (2 3 *)\nE (1 2 d)"},
        {"TagRegularExpressionOnSurfaces", Tag("(0 0 morph \".*する\" (UseRegExp 1) )")},
        {"RegularExpressionOnSurfaces", "S (" + kName + " E1 \".*する\" ((IgnoreCase 0) (UseRegExp 1) ))"},
    };
    for (const auto& [name, lines] : queries)
        benchmark::RegisterBenchmark(("Real/" + name).c_str(), Query, lines)->Unit(benchmark::kMillisecond);
    for (const bool cold : {true, false}) {
        benchmark::RegisterBenchmark(cold ? "Real/FirstQuery/Cold" : "Real/FirstQuery/Warm", FirstQuery,
                                     queries.front().second, cold)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(cold ? 3 : 10)
            ->UseManualTime();
    }
    for (const char* format : {"Plain", "CaboCha", "XML"})
        benchmark::RegisterBenchmark((std::string("Real/Export/") + format).c_str(), Export, format)
            ->Unit(benchmark::kMillisecond);
    std::vector<std::string> heavy;
    for (const auto& query : queries) {
        if (query.second.starts_with("S ")) continue;
        heavy.push_back(query.second);
    }
    benchmark::RegisterBenchmark("Real/EngineMemory", EngineMemory, heavy, queries.back().second)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark("Real/SharedMemory", SharedMemory, heavy)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::UsePrivateCache();
    const std::vector<bench::RealSource> sources = bench::RealSources();
    if (!sources.empty()) {
        bench::LoadRealCorpus(kCorpus, sources);
        Register();
    } else {
        std::cerr << "TAVIK_BENCH_REAL is not set: no real corpus, no figures\n";
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
