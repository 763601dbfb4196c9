// The KWIC list on 100,000 hits of ten-word contexts: how long a page of rows takes to paint, also under a colour
// rule whose pattern is slow to match, how long the event loop stalls while the hits arrive in batches, and how much
// memory they take. The checksum counts the words.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>

#include <benchmark/benchmark.h>

#include "engine/model/Corpus.h"
#include "kwicoption/CFontManager.h"
#include "zenko/conditions/CCorpusHolder.h"
#include "zenko/worksheet/CZenkoDoc.h"
#include "zenko/worksheet/CZenkoView.h"

namespace {

// Generates hits as reply text, parses them into items and hands them in batches to a real list
// window. One benchmark measures the loading itself, with its stalls and memory; the other loads
// the same hits off the clock and times repainting the visible page. Both build a fresh window
// with its own document and corpus, so a colour rule set in one run does not reach the next.
constexpr int kHits = 100000;
// kHits should be a multiple of this, as the loading loops always ask for a full batch: 100,000
// hits make 200 batches, while 100,200 would load 100,500.
constexpr int kBatch = 500;

const char* const kMorphs[] = {"日本", "の", "言葉", "を", "調べる", "ため", "に", "大きな", "コーパス", "が", "ある"};

// The record ends in a space, so records can be joined without a separator.
std::string WordRecord(int n) {
    const std::string morph = kMorphs[n % 11];
    return "(\"" + morph + "\" \"ヨミ\" \"ヨミ\" \"" + morph + "\" \"名詞-普通名詞-一般\" \"\" \"\" 0 0 0 0 ) ";
}

std::string HitRecord(int i) {
    std::string left, right;
    for (int k = 0; k < 10; ++k) {
        left += WordRecord(i + k);
        right += WordRecord(i * 7 + k);
    }
    return "(" + std::to_string(i) + " \"bench\" " + std::to_string(i * 40) + " (" + left + ") (" + WordRecord(i * 3) +
           ") (" + right + ") \"0\" )";
}

// Parsed as the reply reader would, so that equal words share their values.
std::vector<std::unique_ptr<engine::KwicItem>> Batch(int first, int count) {
    const engine::Encoding utf8 = engine::Encoding::Utf8();
    std::vector<std::unique_ptr<engine::KwicItem>> items;
    for (int i = first; i < first + count; ++i) {
        const std::string record = HitRecord(i);
        engine::StreamReader reader(record, utf8);
        auto item = std::make_unique<engine::KwicItem>();
        item->Read(reader);
        items.push_back(std::move(item));
    }
    return items;
}

// The second field of statm is the number of resident pages, counted here at 4096 bytes each:
// 51,200 pages are 200 MB. Returns 0 if the file cannot be read.
double ResidentMegabytes() {
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * 4096 / (1024 * 1024) : 0;
}

// One corpus, whose colour rules the list paints with.
class OneCorpus : public zenko::CCorpusHolder {
public:
    // Public, so that a benchmark can change its colour rules. The methods below hand out its
    // address, so it must outlive the view that uses them.
    engine::Corpus corpus;
    engine::Corpus* GetFirstCorpus() override { return &corpus; }
    // Null ends a walk that began with GetFirstCorpus after the one corpus.
    engine::Corpus* GetNextCorpus() override { return nullptr; }
    std::vector<engine::Corpus*> GetCorpusList() override { return {&corpus}; }
    engine::Corpus* GetCurrentCorpus() override { return &corpus; }
    QString GetTextFilter() override { return {}; }
    zenko::ResultsetFilter GetResultsetFilter() override { return {}; }
    // Answers with the same corpus whatever the name, so the "bench" in the generated hits needs
    // no registration.
    engine::Corpus* FindCorpus(const QString&) override { return &corpus; }
};

struct List {
    List() : view(&document, &corpora, nullptr) {
        view.resize(1280, 700);
        view.show();
        // Handles the events caused by showing the window now, so that they do not fall into a
        // measurement.
        QApplication::processEvents();
    }
    // The order matters: the view takes the addresses of the two members before it, is constructed
    // after them and destroyed before them.
    OneCorpus corpora;
    zenko::CZenkoDoc document;
    zenko::CZenkoView view;
};

void BM_AppendHits(benchmark::State& state) {
    for (auto _ : state) {
        const double before = ResidentMegabytes();
        List list;
        double longestStall = 0;
        for (int first = 0; first < kHits; first += kBatch) {
            // Made before the stall clock starts: generating and parsing count towards the
            // benchmark's time but not towards the stall.
            auto items = Batch(first, kBatch);
            QElapsedTimer stall;
            stall.start();
            list.view.AddItems(std::move(items));
            // Runs what AddItems left in the event queue, so the stall covers the follow-up work
            // as well as the call.
            QApplication::processEvents();
            longestStall = std::max(longestStall, stall.nsecsElapsed() / 1e6);
        }
        state.counters["longest_stall_ms"] = longestStall;
        // Read while the list is still alive. The first reading came before the window was made,
        // so the window is included.
        state.counters["resident_mb"] = ResidentMegabytes() - before;
        long long words = 0;
        for (int row = 0; row < list.document.ItemCount(); ++row) {
            const engine::KwicItem& item = *list.document.GetItem(row);
            // Ten words on each side and one in the centre make 21 per hit, or 2,100,000 in all.
            words += item.left.Size() + item.centre.Size() + item.right.Size();
        }
        state.counters["checksum_words"] = static_cast<double>(words);
    }
}
// A single iteration, since a second could reuse memory that the first had released and would then
// show less growth.
BENCHMARK(BM_AppendHits)->Unit(benchmark::kMillisecond)->Iterations(1);

// With 1, every word is matched against a rule of 800 nested quantifiers, which matches none of them.
void BM_PaintPage(benchmark::State& state) {
    List list;
    if (state.range(0) == 1) {
        // The rule is complete and compiled before any hit is added or painted.
        engine::AttributeColorRule& rule = list.corpora.corpus.colorRules[0];
        rule.SetEnabled(true);
        QString pattern;
        for (int i = 0; i < 800; ++i) pattern += QStringLiteral(".*");
        rule.SetPatternText(QStringLiteral("(0 0 morph \"(%1)+x\" (UseRegExp 1))").arg(pattern));
        rule.Compile();
    }
    for (int first = 0; first < kHits; first += kBatch) list.view.AddItems(Batch(first, kBatch));
    // Row 50,000, in the middle of the list. The events are then processed so that scrolling is
    // over before the first timed repaint.
    list.view.scrollTo(list.view.model()->index(kHits / 2, 0));
    QApplication::processEvents();
    for (auto _ : state) list.view.viewport()->repaint();
    // Whole rows by the height of the first one: a viewport of 690 pixels with rows of 20 gives
    // 34.
    const int rowsInView = list.view.viewport()->height() / list.view.rowHeight(0);
    state.counters["rows_in_view"] = rowsInView;
}
// The iteration count is left to the library, which may call the function several times to find
// it; each call loads all the hits again, outside the timed loop.
BENCHMARK(BM_PaintPage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // Comes after QApplication, which Qt's fonts require, and before any list is built.
    kwicoption::GetFontManager().CreateDefaultFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
