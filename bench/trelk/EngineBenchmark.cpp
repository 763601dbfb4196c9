// Run with the database: scripts/database --temporary build/bin/trelk_benchmark
// Loads ten million words once, or as many as TAVIK_BENCH_WORDS says (a Zipf vocabulary of 200,000 words, fixed
// seed), then times the engine's commands in-process. "pass" is one count over as many 32-bit ids as the corpus has
// words, the unit of the engine's speed goals; a pass over ten million serves the goals that hold at any size.
#include <QProcess>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include "engine/text/Encoding.h"
#include "store/Loader.h"
#include "store/Snapshot.h"
#include "support/CorpusImages.h"
#include "support/EngineProcess.h"
#include "support/FirstAnswer.h"
#include "support/GeneratedCorpus.h"
#include "trelk/Session.h"

namespace {

const std::string kCorpus = "trelk_benchmark";
// A position inside the corpus at any size, at the same share of it.
const auto kPosition = static_cast<std::uint32_t>(1234567 * bench::GeneratedWords() / bench::kDefaultGeneratedWords);

void LoadOnce() {
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    bench::UsePrivateCache();
    bench::LoadGeneratedCorpus(kCorpus);
}

struct Engine {
    int sink = ::open("/dev/null", O_WRONLY);
    trelk::ReplyStream out{sink};
    trelk::Session session{out};

    Engine() {
        const store::Account account = bench::ServerAccount();
        session.Handle("O (\"" + kCorpus + "\" \"localhost\" \"" + account.user + "\" \"" + account.password +
                       "\" \"UTF-8\" )");
    }
    ~Engine() { ::close(sink); }
};

std::string Search(const std::string& filter, const std::string& text) {
    return "S (\"" + kCorpus + "\" " + filter + " \"" + text + "\" ((IgnoreCase 0) (UseRegExp 0) ))";
}

// One pass over as many ids as the argument says: the corpus's size, and ten million for the goals that hold
// whatever the size.
void Pass(benchmark::State& state) {
    std::vector<std::uint32_t> ids(static_cast<std::size_t>(state.range(0)));
    std::mt19937 random(1);
    for (auto& id : ids) id = random() % bench::kGeneratedVocabulary;
    for (auto _ : state) {
        const auto count = std::count(ids.begin(), ids.end(), 17u);
        benchmark::DoNotOptimize(count);
    }
}
BENCHMARK(Pass)
    ->Arg(static_cast<std::int64_t>(bench::GeneratedWords()))
    ->Arg(static_cast<std::int64_t>(bench::kDefaultGeneratedWords))
    ->Unit(benchmark::kMillisecond);

void FirstQuery(benchmark::State& state, bool cold) {
    LoadOnce();
    const store::Account account = bench::ServerAccount();
    bench::TimeFirstAnswer(
        state, "O (\"" + kCorpus + "\" \"localhost\" \"" + account.user + "\" \"" + account.password + "\" \"UTF-8\" )",
        Search("E1", bench::GeneratedSurface(150'000)), cold);
}
BENCHMARK_CAPTURE(FirstQuery, Cold, true)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
// A mapped first answer is quick: more of them keep one slow start from standing for all.
BENCHMARK_CAPTURE(FirstQuery, Warm, false)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();

void Query(benchmark::State& state, const std::string& line) {
    LoadOnce();
    Engine engine;
    const auto send = [&] {
        for (std::size_t at = 0; at <= line.size();) {
            const std::size_t end = std::min(line.find('\n', at), line.size());
            engine.session.Handle(line.substr(at, end - at));
            at = end + 1;
        }
    };
    send();
    for (auto _ : state) send();
}
BENCHMARK_CAPTURE(Query, RareWord, Search("E1", bench::GeneratedSurface(150'000)))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Query, FrequentWord, Search("E1", bench::GeneratedSurface(0)))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Query, LiteralString, Search("E1", bench::GeneratedSurface(3) + bench::GeneratedSurface(1)))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Query, RegularExpressionOnSurfaces,
                  "S (\"" + kCorpus + "\" E1 \"あい.う\" ((IgnoreCase 0) (UseRegExp 1) ))")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Query, HundredThousandRecords, Search("B100000:0", bench::GeneratedSurface(1)))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Query, TagRareWord,
                  "G (\"" + kCorpus + "\" E1 ((0 0 morph \"" + bench::GeneratedSurface(150'000) + "\" ) ))")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Query, TagFrequentWord,
                  "G (\"" + kCorpus + "\" E1 ((0 0 morph \"" + bench::GeneratedSurface(0) + "\" ) ))")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Query, TagThreeColumnsGapAndPosPattern,
                  "G (\"" + kCorpus + "\" E1 ((0 0 morph \"" + bench::GeneratedSurface(3) +
                      "\" ) (1 3 pos \"名*\" (UseRegExp 1) ) (4 4 morph \"" + bench::GeneratedSurface(1) + "\" ) ))")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Query, WordCountOfEveryWord, "L (\"" + kCorpus + "\" 0 ( ))")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Query, TwoLinkedPhrases,
                  "D (\"" + kCorpus + "\" E1 2 4 0 1 1 )\nH (* ((0 0 morph \"" + bench::GeneratedSurface(2) +
                      "\" ) ) *)\nH (* ((0 0 pos \"名詞\" ) ) *)\nE (0 1 *)\nE (1 2 *)\nE (2 3 *)\nE (1 2 D)")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Query, OneZ, "Z (\"" + kCorpus + "\" ((0 0 morph \"" + bench::GeneratedSurface(5) + "\") ))")
    ->Unit(benchmark::kMicrosecond);

void OpenAndSentence(benchmark::State& state) {
    LoadOnce();
    for (auto _ : state) {
        Engine engine;
        engine.session.Handle("Q (\"" + kCorpus + "\" " + std::to_string(kPosition) + ")");
    }
}
BENCHMARK(OpenAndSentence)->Unit(benchmark::kMillisecond);

// The g line for the first word of the sentence at a position, in UTF-8.
std::string FirstWordSpan(std::uint32_t position) {
    store::Connection connection(bench::ServerAccount(), kCorpus);
    store::Snapshot snapshot(connection);
    const store::Sentence sentence = snapshot.SentenceAt(position, store::Charset::Utf8).value();
    const std::uint32_t start = sentence.start[store::Charset::Utf8];
    const std::size_t length = snapshot.Words(sentence.words).at(sentence.words[0])[store::kMorph].size();
    return "g (\"" + kCorpus + "\" " + std::to_string(start) + " " + std::to_string(start + length) + ")";
}

// O in a new engine and then one editor's command, whose answer must not depend on the corpus's size.
void OpenAnd(benchmark::State& state, bool span) {
    LoadOnce();
    const std::string line =
        span ? FirstWordSpan(kPosition) : "f (\"" + kCorpus + "\" \"" + bench::GeneratedSurface(5) + "\")";
    for (auto _ : state) {
        Engine engine;
        engine.session.Handle(line);
    }
}
BENCHMARK_CAPTURE(OpenAnd, Span, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenAnd, Candidates, false)->Unit(benchmark::kMillisecond);

// A record of the word as an editor sends it back; the benchmark's values need no escapes.
std::string WordRecord(const store::Word& word, std::uint32_t phrase, std::uint32_t head) {
    std::string text = "(";
    for (const std::string& value : word) text += "\"" + value + "\" ";
    return text + "0 " + std::to_string(phrase) + " -1 " + std::to_string(head) + " )";
}

// The u and v lines that store the sentence at a position as it stands: each is a whole transaction all the same.
std::pair<std::string, std::string> EditLines(std::uint32_t position) {
    store::Connection connection(bench::ServerAccount(), kCorpus);
    store::Snapshot snapshot(connection);
    const store::Sentence sentence = *snapshot.SentenceAt(position, store::Charset::Utf8);
    const auto words = snapshot.Words(sentence.words);
    const std::uint32_t start = sentence.start[store::Charset::Utf8];
    const store::Word& first = words.at(sentence.words[0]);
    const std::string corpus = "\"" + kCorpus + "\" ";
    const std::string u = "u (" + corpus + "((" + std::to_string(start) + " " +
                          std::to_string(start + first[store::kMorph].size()) + ") ) (" + WordRecord(first, 0, 0) +
                          " ))";
    std::string v = "v (" + corpus + std::to_string(start) + " 0 (";
    std::size_t word = 0;
    for (std::size_t p = 0; p < sentence.phrases.size(); ++p) {
        const store::Phrase& phrase = sentence.phrases[p];
        for (std::uint32_t i = 0; i < phrase.wordCount; ++i, ++word) {
            const std::uint32_t head =
                phrase.head == 0 ? static_cast<std::uint32_t>(sentence.phrases.size() + 1) : phrase.head;
            v += WordRecord(words.at(sentence.words[word]), static_cast<std::uint32_t>(p + 1), head) + " ";
        }
    }
    return {u, v + "))"};
}

void OpenAndStore(benchmark::State& state, bool tree) {
    LoadOnce();
    const auto [u, v] = EditLines(kPosition);
    const auto revision = [] {
        store::Connection connection(bench::ServerAccount(), kCorpus);
        return store::Snapshot(connection).Info().revision;
    };
    const std::uint64_t before = revision();
    for (auto _ : state) {
        Engine engine;
        engine.session.Handle(tree ? v : u);
    }
    if (revision() - before != static_cast<std::uint64_t>(state.iterations()))
        state.SkipWithError("The engine refused the edit");
}
BENCHMARK_CAPTURE(OpenAndStore, Words, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenAndStore, Tree, true)->Unit(benchmark::kMillisecond);

// Runs the heaviest searches in a Trelk child opened in that encoding, one after the other, and reports its peak
// memory. The surfaces are kana, which every encoding carries, so the queries find the same in each.
void EngineMemory(benchmark::State& state, const std::string& encoding) {
    LoadOnce();
    const store::Account account = bench::ServerAccount();
    const std::vector<std::string> queries{
        "G (\"" + kCorpus + "\" E1 ((0 0 morph \"" + bench::GeneratedSurface(0) + "\" ) ))",
        Search("E1", bench::GeneratedSurface(3) + bench::GeneratedSurface(1)),
        "S (\"" + kCorpus + "\" E1 \"あい.う\" ((IgnoreCase 0) (UseRegExp 1) ))",
        "L (\"" + kCorpus + "\" 0 ( ))",
        "D (\"" + kCorpus + "\" E1 2 4 0 1 1 )\nH (* ((0 0 morph \"" + bench::GeneratedSurface(2) +
            "\" ) ) *)\nH (* ((0 0 pos \"名詞\" ) ) *)\nE (0 1 *)\nE (1 2 *)\nE (2 3 *)\nE (1 2 D)",
        Search("B100000:0", bench::GeneratedSurface(1)),
    };
    const engine::Encoding encoder(encoding);
    for (auto _ : state) {
        bench::EngineProcess engine;
        // The lines are sent in the engine encoding that the open names.
        const auto ask = [&](const std::string& line, bool query) {
            engine.Ask(encoder.Encode(QString::fromStdString(line)), query);
        };
        ask("O (\"" + kCorpus + "\" \"localhost\" \"" + account.user + "\" \"" + account.password + "\" \"" + encoding +
                "\" )",
            false);
        for (const std::string& query : queries) ask(query, true);
        state.counters["peak_MB"] = engine.PeakMegabytes();
    }
}
BENCHMARK_CAPTURE(EngineMemory, Utf8, "UTF-8")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(EngineMemory, ShiftJis, "Shift_JIS")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(EngineMemory, EucJp, "EUC_JP")->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
