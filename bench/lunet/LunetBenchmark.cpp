// Run with the database: scripts/database --temporary build/bin/lunet_benchmark
// Loads ten million words once, or as many as TAVIK_BENCH_WORDS says (25-word sentences of a 200,000-word
// vocabulary, fixed seed), 1,000 sentences spread evenly among them starting with 東京, then times the editor's real
// dialogue with a real engine: the window up to its sentence, one word's candidates, and a store into 1,000 places.
#include <QApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <random>

#include "engine/text/Encoding.h"
#include "kwicoption/AppSettings.h"
#include "lunet/CLunetGrid.h"
#include "lunet/CLunetMainFrame.h"
#include "lunet/CStructure.h"
#include "platform/ui/QueuedAnswers.h"
#include "store/Loader.h"
#include "support/GeneratedCorpus.h"

namespace {

constexpr std::size_t kWordsPerSentence = bench::kGeneratedSentenceWords;
constexpr std::size_t kVocabulary = 200'000;
constexpr std::size_t kPlaces = 1000;
// As many sentences as the chosen size holds; one in so many starts with 東京, so that there are 1,000 places.
const std::size_t kSentences = bench::GeneratedWords() / kWordsPerSentence;
// Ten million words make 400,000 sentences, so every 400th is marked. The lower bound of 1 keeps
// the modulus in LoadOnce from being zero when there are fewer than 1,000 sentences. It must stay
// below `kSentences`, from which it is initialised.
const std::size_t kEvery = std::max<std::size_t>(1, kSentences / kPlaces);
const std::string kCorpus = "lunet_benchmark";

// Writes the rank in base ten with the lowest digit first, one kana per digit: 120 gives あうい.
// Different ranks give different surfaces, and rank 0 still gets one character because the loop
// tests at its end.
std::string Surface(std::size_t rank) {
    static const char* const kKana[] = {"あ", "い", "う", "え", "お", "か", "き", "く", "け", "こ"};
    std::string surface;
    do {
        surface += kKana[rank % 10];
        rank /= 10;
    } while (rank > 0);
    return surface;
}

// The spans of 東京 at the start of the marked sentences, in UTF-8.
std::vector<lunet::CLunetMainFrame::Span> LoadOnce() {
    static std::vector<lunet::CLunetMainFrame::Span> places;
    // The first call loads the corpus and later ones return the spans it noted. Sentence 0 is
    // always marked, so an empty list can only mean that nothing has been loaded yet.
    if (!places.empty()) return places;
    store::Connection connection(bench::ServerAccount());
    store::Loader loader(connection, kCorpus, {.ifExists = store::IfCorpusExists::Replace});
    std::vector<store::WordId> ids(kVocabulary);
    std::vector<long long> lengths(kVocabulary);
    for (std::size_t rank = 0; rank < kVocabulary; ++rank) {
        ids[rank] = loader.AddWord({Surface(rank), "", "", Surface(rank), rank % 7 == 0 ? "名詞" : "助詞", "", ""});
        // Lengths are in UTF-8 bytes, three for each kana, because the spans are byte offsets.
        lengths[rank] = static_cast<long long>(Surface(rank).size());
    }
    const store::WordId tokyo = loader.AddWord({"東京", "とうきょう", "", "東京", "名詞", "", ""});
    std::vector<double> weights(kVocabulary);
    for (std::size_t rank = 0; rank < kVocabulary; ++rank) weights[rank] = 1.0 / static_cast<double>(rank + 1);
    std::discrete_distribution<std::size_t> zipf(weights.begin(), weights.end());
    std::mt19937 random(42);
    loader.BeginSource("generated.txt");
    long long offset = 0;
    store::Sentence sentence;
    for (std::size_t s = 0; s < kSentences; ++s) {
        sentence.words.clear();
        // Five phrases of five words cover the 25 words of a sentence, so the two must change
        // together. Each phrase points to the next, counted from 1, and the last has 0.
        sentence.phrases = {{5, 2, "D"}, {5, 3, "D"}, {5, 4, "D"}, {5, 5, "D"}, {5, 0, ""}};
        for (std::size_t i = 0; i < kWordsPerSentence; ++i) {
            if (i == 0 && s % kEvery == 0) {
                // 東京 is two characters of three bytes, hence 6. The first span is 0 to 6.
                places.emplace_back(offset, offset + 6);
                sentence.words.push_back(tokyo);
                offset += 6;
                continue;
            }
            const std::size_t rank = zipf(random);
            sentence.words.push_back(ids[rank]);
            offset += lengths[rank];
        }
        // One byte separates a sentence from the next. If it were left out, each later span would
        // drift by one more byte per sentence.
        ++offset;
        loader.AddSentence(sentence);
    }
    loader.Commit();
    return places;
}

engine::Corpus Corpus() {
    engine::Corpus corpus;
    const store::Account account = bench::ServerAccount();
    corpus.corpusName = QString::fromStdString(kCorpus);
    corpus.server = QString::fromStdString(account.server);
    corpus.user = QString::fromStdString(account.user);
    corpus.password = QString::fromStdString(account.password);
    corpus.posListPath = QStringLiteral("/nonexistent");
    return corpus;
}

// No prompt is expected and nobody is there to answer one, so the run stops with the prompt's text
// instead of measuring a changed dialogue.
void Unexpected(const platform::ui::PromptRequest& asked) {
    std::fprintf(stderr, "unexpected prompt: %s\n", asked.text.toUtf8().constData());
    std::abort();
}

void BM_StartToSentence(benchmark::State& state) {
    const auto places = LoadOnce();
    platform::ui::QueuedAnswers prompts(Unexpected);
    for (auto _ : state) {
        // The window is built and destroyed within the pass, so both count towards the time.
        // `prompts` is declared outside the loop and outlives each window.
        lunet::CLunetMainFrame frame(Corpus(), {places[1]});
        frame.show();
        frame.Start();
        if (frame.Structure().Sentence().Size() != 1) state.SkipWithError("no sentence");
    }
}
BENCHMARK(BM_StartToSentence)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_Candidates(benchmark::State& state) {
    const auto places = LoadOnce();
    platform::ui::QueuedAnswers prompts(Unexpected);
    lunet::CLunetMainFrame frame(Corpus(), {places[2]});
    frame.show();
    frame.Start();
    int rows = 0;
    for (auto _ : state) {
        // Empties the list that the pass before filled, so that choosing the word has to fetch its
        // candidates again.
        frame.Structure().Sentence().Word(0).Candidates().Clear();
        frame.Structure().SetCurrentWord(0);
        rows = frame.Grid().rowCount();
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_Candidates)->Unit(benchmark::kMillisecond);

void BM_Store1000Places(benchmark::State& state) {
    const auto places = LoadOnce();
    platform::ui::QueuedAnswers prompts(Unexpected);
    // This window gets all the spans, where the other benchmarks pass one, so a single commit
    // covers every place.
    lunet::CLunetMainFrame frame(Corpus(), places);
    frame.show();
    frame.Start();
    frame.Structure().SetCurrentWord(0);
    for (auto _ : state) {
        if (!frame.CommitUpdate()) state.SkipWithError("not stored");
    }
    state.counters["places"] = static_cast<double>(places.size());
}
BENCHMARK(BM_Store1000Places)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    // A platform chosen by the caller is kept. The variable must be set before the QApplication is
    // made, which reads it when it loads its platform plugin.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    kwicoption::GetAppSettings().Set(kwicoption::setting::EngineEncode, QStringLiteral("UTF-8"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
