// Run with the database: scripts/database --temporary build/bin/zenko_collocation_bench
// Loads ten million words once, or as many as TAVIK_BENCH_WORDS says (a Zipf vocabulary of 200,000 words, fixed seed),
// takes 100,000 real hits of one word from the engine, then times the collocation counters on them, the association
// scores against a real Trelk child, sequence mining with its Abort and its heap's peak, and a word-count grid of
// 200,000 rows. Checksums count rows.
#include <QApplication>
#include <QFile>
#include <QTemporaryFile>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <random>
#include <thread>
#include <unordered_set>

#include "engine/model/Corpus.h"
#include "engine/text/StreamReader.h"
#include "kwicoption/AppSettings.h"
#include "platform/Positions.h"
#include "store/Loader.h"
#include "store/Snapshot.h"
#include "support/GeneratedCorpus.h"
#include "trelk/Session.h"
#include "zenko/collocation/CollocationCounter.h"
#include "zenko/collocation/CollocationCounterFSM.h"
#include "zenko/collocation/CollocationCounterMI.h"
#include "zenko/grid/CZenkoDocGrid.h"
#include "zenko/grid/CZenkoViewGrid.h"
#include "zenko/search/CShellDlg2.h"
#include "zenko/search/EngineFrequencies.h"

namespace {

// Times the counters on one shared set of hits and the word-count grid on rows it makes up itself.
// The hits are read once from the engine's replies on first use and kept for the whole run; the
// counter benchmarks hold bare pointers into them. Each counter benchmark builds a new counter per
// iteration, runs Count, and reads the rows back with the clock paused. The replaced operator new
// and operator delete at the end keep the two byte totals from which the mining benchmark takes
// its peak. The application must exist before the benchmarks run, because the grid ones open
// windows.
constexpr int kHits = 100'000;
const std::string kCorpus = "collocation_benchmark";

// The flag is a plain bool, so calls must come from one thread. Later calls return at once.
void LoadOnce() {
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    bench::LoadGeneratedCorpus(kCorpus);
}

engine::Corpus BenchCorpus() {
    const store::Account account = bench::ServerAccount();
    engine::Corpus corpus;
    corpus.corpusName = QString::fromStdString(kCorpus);
    corpus.server = QStringLiteral("localhost");
    corpus.user = QString::fromStdString(account.user);
    corpus.password = QString::fromStdString(account.password);
    return corpus;
}

// The first 100,000 hits of the seventh most frequent word, as the engine sends them and the reply reader reads them.
struct Hits {
    std::vector<std::unique_ptr<engine::KwicItem>> owned;
    std::vector<const engine::KwicItem*> items;

    Hits() {
        LoadOnce();
        QTemporaryFile replies;
        replies.open();
        {
            // The inner block ends the session and its stream before the file is opened again by
            // name. The session is declared second and so is destroyed first, while the stream it
            // was built on still exists.
            trelk::ReplyStream out(replies.handle());
            trelk::Session session(out);
            const store::Account account = bench::ServerAccount();
            session.Handle("O (\"" + kCorpus + "\" \"localhost\" \"" + account.user + "\" \"" + account.password +
                           "\" \"UTF-8\" )");
            session.Handle("G (\"" + kCorpus + "\" B" + std::to_string(kHits) + ":0 ((0 0 morph \"" +
                           bench::GeneratedSurface(6) + "\" ) ))");
        }
        QFile file(replies.fileName());
        file.open(QIODevice::ReadOnly);
        const engine::Encoding utf8 = engine::Encoding::Utf8();
        while (!file.atEnd()) {
            // Drops the line feed; below, the two characters of the "R " prefix go as well, and
            // lines with another prefix are passed over.
            const QByteArray line = file.readLine().chopped(1);
            if (!line.startsWith("R ")) continue;
            const std::string payload = line.mid(2).toStdString();
            engine::StreamReader reader(payload, utf8);
            auto item = std::make_unique<engine::KwicItem>();
            item->Read(reader);
            // The bare pointer is taken before the move, which leaves item null. It stays valid
            // while owned grows, because growth moves the unique_ptrs and not the items they point
            // to.
            items.push_back(item.get());
            owned.push_back(std::move(item));
        }
    }
    // Built on the first call and kept until the program exits, so item pointers taken from it
    // stay valid in all the benchmarks.
    static const Hits& Get() {
        static const Hits hits;
        return hits;
    }
    // The first hits whose windows of five hold that many distinct surfaces.
    std::vector<const engine::KwicItem*> WithCollocates(std::size_t collocates) const {
        std::unordered_set<QString> seen;
        std::vector<const engine::KwicItem*> chosen;
        for (const engine::KwicItem* item : items) {
            const auto& left = item->left.Words();
            const auto& right = item->right.Words();
            // Counts outwards from the hit: d = 1 is the last word of the left context. With three
            // words on the left, d runs 1, 2, 3 and reads indexes 2, 1, 0; the test against the
            // size keeps the unsigned subtraction from wrapping.
            for (std::size_t d = 1; d <= 5 && d <= left.size(); ++d) seen.insert(left[left.size() - d].GetValue(0));
            for (std::size_t d = 0; d < 5 && d < right.size(); ++d) seen.insert(right[d].GetValue(0));
            chosen.push_back(item);
            // Tested after the hit is added, so the last hit may carry the set past the number
            // asked for. A hit adds at most ten surfaces, so 20,000 of them take at least 2,000
            // hits. If the number is never reached, all hits are returned.
            if (seen.size() >= collocates) break;
        }
        return chosen;
    }
};

// Rewinds first, so the count does not depend on how far the counter was read before. It leaves
// the counter at its end.
long long RowsOf(zenko::CollocationCounter& counter) {
    long long rows = 0;
    engine::KwicProperty key;
    zenko::CollocationCells cells;
    counter.Rewind();
    while (counter.GetNext(key, cells)) ++rows;
    return rows;
}

void Counter(benchmark::State& state, int statistic) {
    const Hits& hits = Hits::Get();
    // A corpus smaller than ten million words holds fewer hits of the word; the counters then run on those.
    const bool fullSize = bench::GeneratedWords() >= bench::kDefaultGeneratedWords;
    // No return is needed here: after SkipWithError the loop over state runs no iteration, and the
    // result is reported as an error.
    if (hits.items.empty() || (fullSize && hits.items.size() != kHits))
        state.SkipWithError(("The engine gave " + std::to_string(hits.items.size()) + " hits").c_str());
    const engine::Corpus corpus = BenchCorpus();
    zenko::CollocationParams params;
    params.statistic = statistic;
    long long rows = 0;
    for (auto _ : state) {
        auto counter = zenko::createCollocationCounter(hits.items, &corpus, params);
        counter->Count();
        // Reading the rows is kept off the clock. Creating the counter is timed, and so is
        // destroying it, since that happens at the end of the body, after ResumeTiming.
        state.PauseTiming();
        rows = RowsOf(*counter);
        state.ResumeTiming();
    }
    state.counters["hits"] = static_cast<double>(hits.items.size());
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK_CAPTURE(Counter, RawFrequency, zenko::CollocationParams::RawFrequency)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Counter, NgramRight, zenko::CollocationParams::NgramRight)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Counter, NgramLeft, zenko::CollocationParams::NgramLeft)->Unit(benchmark::kMillisecond);

// Every collocate's frequency asked of a real engine child, which has loaded the corpus before the clock starts.
void AssociationScores(benchmark::State& state) {
    const Hits& hits = Hits::Get();
    const auto items = hits.WithCollocates(20'000);
    const engine::Corpus corpus = BenchCorpus();
    zenko::CShellDlg2 pane;
    zenko::EngineFrequencies warm(pane);
    warm.Ask(corpus, {{{QStringLiteral("morph"), QString::fromStdString(bench::GeneratedSurface(1))}}}, [](int) {});
    zenko::CollocationParams params;
    params.statistic = zenko::CollocationParams::MIScore;
    long long rows = 0;
    int problems = 0;
    for (auto _ : state) {
        auto counter = zenko::createCollocationCounter(items, &corpus, params);
        counter->SetMessageSink([&problems](const QString&) { ++problems; });
        zenko::EngineFrequencies frequencies(pane);
        // The cast is unchecked and rests on params.statistic being MIScore above; choose another
        // statistic and the cast must change with it. The source is set before Count, and it lives
        // until the rows have been read.
        static_cast<zenko::CollocationCounterMI&>(*counter).SetFrequencySource(&frequencies);
        counter->Count();
        state.PauseTiming();
        rows = RowsOf(*counter);
        state.ResumeTiming();
    }
    // The sink adds up problems over all iterations, so one report in any of them marks the whole
    // result as failed.
    if (problems > 0) state.SkipWithError("The counter reported a problem");
    state.counters["hits"] = static_cast<double>(items.size());
    state.counters["collocates"] = static_cast<double>(rows);
}
BENCHMARK(AssociationScores)->Unit(benchmark::kMillisecond)->Iterations(3);

// Every byte that operator new hands out, counted as it is taken and given back, so that a peak is exact and
// costs no sampling. Qt's own character buffers come from malloc and are not counted; the miner's are all here.
std::atomic<std::size_t> liveBytes{0};
// Both totals are constant-initialized, so they are ready before any static object, such as
// kCorpus, allocates through the replaced operator new.
std::atomic<std::size_t> peakBytes{0};

// The most bytes held above what was held when it started.
class HeapPeak {
public:
    // Starts the shared peak again from the present level, so two of these must not be in use at
    // once: the second would wipe out the first one's peak. With 200 MB held at the start and a
    // highest level of 350 MB, Megabytes gives 150.
    HeapPeak() : base_(liveBytes.load()) { peakBytes.store(base_); }
    double Megabytes() const {
        return static_cast<double>(peakBytes.load() - std::min(base_, peakBytes.load())) / (1024.0 * 1024.0);
    }

private:
    const std::size_t base_;
};

std::vector<const engine::KwicItem*> FirstHits(std::size_t count) {
    const Hits& hits = Hits::Get();
    // The smaller of the two counts keeps the end iterator inside the vector when the corpus gave
    // fewer hits. The pointers are copied; the items still belong to the shared Hits.
    return {hits.items.begin(), platform::IteratorAt(hits.items, std::min(count, hits.items.size()))};
}

void SequenceMining(benchmark::State& state) {
    const auto items = FirstHits(10'000);
    const engine::Corpus corpus = BenchCorpus();
    zenko::CollocationParams params;
    params.statistic = zenko::CollocationParams::SequenceMining;
    params.minFrequency = 10;
    params.maxGaps = 1;
    params.maxGapWidth = 3;
    params.exactMatch = false;
    long long rows = 0;
    double peak = 0;
    for (auto _ : state) {
        // Declared before the counter, so that all the counter allocates lies above the base,
        // while the hits already held do not count.
        const HeapPeak heap;
        auto counter = zenko::createCollocationCounter(items, &corpus, params);
        counter->Count();
        // Read before RowsOf, so that reading the rows back cannot raise the figure. The largest
        // of the iterations is kept.
        peak = std::max(peak, heap.Megabytes());
        state.PauseTiming();
        rows = RowsOf(*counter);
        state.ResumeTiming();
    }
    state.counters["hits"] = static_cast<double>(items.size());
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["heap_peak_MB"] = peak;
    // Shown beside the measured peak for comparison; nothing fails when the peak is above it.
    state.counters["goal_MB"] = 500;
}
BENCHMARK(SequenceMining)->Unit(benchmark::kMillisecond)->Iterations(3);

// From Abort to the end of Count, while a run that would take far longer is under way.
void MiningAbort(benchmark::State& state, int minFrequency, int maxGaps) {
    const auto items = FirstHits(10'000);
    const engine::Corpus corpus = BenchCorpus();
    zenko::CollocationParams params;
    params.statistic = zenko::CollocationParams::SequenceMining;
    params.minFrequency = minFrequency;
    params.maxGaps = maxGaps;
    params.maxGapWidth = zenko::CollocationParams::kNoGapLimit;
    params.exactMatch = false;
    for (auto _ : state) {
        auto counter = zenko::createCollocationCounter(items, &corpus, params);
        auto& mining = static_cast<zenko::CollocationCounterFSM&>(*counter);
        std::chrono::steady_clock::time_point asked;
        std::thread worker([&] { mining.Count(); });
        // Gives the worker time to get well into Count. The wait is not part of the result, but
        // the run has to outlast it: had Count already ended, the figure would be little more than
        // the join.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        asked = std::chrono::steady_clock::now();
        mining.Abort();
        worker.join();
        // Covers Abort, the rest of Count and the end of the thread. The benchmarks are registered
        // with UseManualTime, so this is the time they report. The join also ensures that the
        // counter outlives the thread using it.
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - asked).count());
    }
}
BENCHMARK_CAPTURE(MiningAbort, EverySequence, 1, 30)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(MiningAbort, Adjacent, 1, 0)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(MiningAbort, Frequent, 10, 1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// A word count of 200,000 distinct rows in a shown grid window: the rows arrive, are grouped, and the window paints.
std::vector<zenko::GridRow> CountRows() {
    std::vector<zenko::GridRow> rows;
    rows.reserve(200'000);
    std::mt19937 random(7);
    for (std::size_t i = 0; i < 200'000; ++i) {
        zenko::GridRow row(1);
        const QString surface = QString::fromStdString(bench::GeneratedSurface(i));
        // Every seventh row gets the first part of speech: 28,572 of the 200,000, against 171,428
        // with the other.
        row.keys = {surface,   surface,  surface, surface, i % 7 == 0 ? QStringLiteral("名詞") : QStringLiteral("助詞"),
                    QString(), QString()};
        // The remainder is 0 to 999, so counts run from 1 to 1000 and no row has a count of zero.
        row.counts[0] = static_cast<std::int32_t>(random() % 1000 + 1);
        rows.push_back(std::move(row));
    }
    std::shuffle(rows.begin(), rows.end(), random);
    return rows;
}

struct GridWindow {
    // Must stay ahead of the view, which takes its address. Members are destroyed in reverse, so
    // the view goes first.
    zenko::CZenkoDocGrid document;
    zenko::CZenkoViewGrid view{&document};
    GridWindow() {
        view.resize(1280, 700);
        view.show();
        view.SetUpWordCount({BenchCorpus()});
    }
};

void ShowCount(benchmark::State& state) {
    const std::vector<zenko::GridRow> rows = CountRows();
    int shown = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The mask is static, shared by all grid documents, so it is set again for each window
        // instead of relying on what an earlier benchmark left.
        zenko::CZenkoDocGrid::Mask().fill(true);
        auto window = std::make_unique<GridWindow>();
        QApplication::processEvents();
        state.ResumeTiming();
        for (const zenko::GridRow& row : rows) window->view.AddRow(row);
        window->view.Regroup(0);
        // Unlike update, repaint paints before it returns, which puts the painting inside the
        // timed part.
        window->view.repaint();
        // Two of the grid's rows are left out of the figure: a RowCount of 200,002 is reported as
        // 200,000.
        shown = window->document.Cells().RowCount() - 2;
    }
    state.counters["rows"] = shown;
}
BENCHMARK(ShowCount)->Unit(benchmark::kMillisecond)->Iterations(3);

// Folding the surface away and back again: two regroups of the same 200,000 rows.
void RegroupCount(benchmark::State& state) {
    const std::vector<zenko::GridRow> rows = CountRows();
    zenko::CZenkoDocGrid::Mask().fill(true);
    GridWindow window;
    for (const zenko::GridRow& row : rows) window.view.AddRow(row);
    window.view.Regroup(0);
    QApplication::processEvents();
    int folded = 0;
    for (auto _ : state) {
        window.view.ExpandColumn(1, false);
        window.view.repaint();
        folded = window.document.Cells().RowCount() - 2;
        // Undoes the fold, so each iteration starts from the same unfolded grid, and the row count
        // read after the loop is the unfolded one.
        window.view.ExpandColumn(1, true);
        window.view.repaint();
    }
    state.counters["folded_rows"] = folded;
    state.counters["rows"] = window.document.Cells().RowCount() - 2;
}
BENCHMARK(RegroupCount)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

// Replacement operators must stand in the global namespace, hence their place outside the unnamed
// one. They serve the whole program.
void* operator new(std::size_t size) {
    // malloc may return null for a size of zero, which the next line would take for a lack of
    // memory.
    void* block = std::malloc(size == 0 ? 1 : size);
    if (!block) throw std::bad_alloc();
    // fetch_add returns the total before the addition, so the block is added again to get the new
    // one. The usable size is counted because delete can ask for the same number later.
    const std::size_t live = liveBytes.fetch_add(::malloc_usable_size(block)) + ::malloc_usable_size(block);
    std::size_t peak = peakBytes.load(std::memory_order_relaxed);
    // A failed exchange loads the current peak and the test is repeated. With live at 120 and peak
    // at 100, if another thread stores 130 first, the exchange fails, peak becomes 130 and the
    // loop ends without lowering it.
    while (live > peak && !peakBytes.compare_exchange_weak(peak, live, std::memory_order_relaxed)) {
    }
    return block;
}

void operator delete(void* block) noexcept {
    if (!block) return;
    // The size has to be read before the block is freed.
    liveBytes.fetch_sub(::malloc_usable_size(block));
    std::free(block);
}

// The size passed in is ignored: it is the one requested, while the totals count usable sizes.
void operator delete(void* block, std::size_t) noexcept {
    operator delete(block);
}

int main(int argc, char** argv) {
    // Must come before QApplication, which picks its platform plugin when constructed. A value
    // already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    kwicoption::GetAppSettings().Set(kwicoption::setting::EngineEncode, QStringLiteral("UTF-8"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
