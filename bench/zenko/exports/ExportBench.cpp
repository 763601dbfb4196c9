// Send to Excel/CSV on 100,000 hits of ten-word contexts, context-wise with parts of speech: the time to write the
// CSV file and the workbook, and the memory that writing takes beyond the worksheet. The checksum is the bytes.
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "engine/model/AttributeNames.h"
#include "engine/model/KwicTarget.h"
#include "kwicoption/AppSettings.h"
#include "zenko/worksheet/CZenkoDoc.h"
#include "zenko/worksheet/ExportOptions.h"
#include "zenko/worksheet/SpreadsheetExport.h"

namespace {

// Builds one large worksheet on first use and writes it out repeatedly, in one format per
// benchmark. Both benchmarks go through Export, which takes the process's memory peak before and
// after its loop and the size of the last file written. The worksheet is shared and stays in
// memory, so the order of steps in Export decides what the memory figure includes.
constexpr int kHits = 100000;

const char* const kMorphs[] = {"日本", "の", "言葉", "を", "調べる", "ため", "に", "大きな", "コーパス", "が", "ある"};

// The kernel gives this high-water mark of resident memory in kB, so 204800 becomes 200. It does
// not fall when memory is freed. Returns 0 if the file cannot be opened or has no such line.
double PeakMegabytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ')[0].toDouble() / 1024;
    }
    return 0;
}

engine::KwicPortion Portion(int seed, int count) {
    engine::KwicPortion portion;
    for (int k = 0; k < count; ++k) {
        engine::KwicProperty word;
        // The 11 is the length of kMorphs and must change with it. A seed of 9 and a count of 3
        // take words 9, 10 and 0.
        word.SetValue(engine::Morph, QString::fromUtf8(kMorphs[(seed + k) % 11]));
        word.SetValue(engine::Pos, QStringLiteral("名詞-普通名詞-一般"));
        portion.Words().push_back(word);
    }
    return portion;
}

zenko::CZenkoDoc& Worksheet() {
    // Made once and never deleted, so no document is destroyed after the QApplication in main has
    // gone.
    static zenko::CZenkoDoc* document = [] {
        auto* made = new zenko::CZenkoDoc;
        std::vector<std::unique_ptr<engine::KwicItem>> items;
        for (int i = 0; i < kHits; ++i) {
            auto item = std::make_unique<engine::KwicItem>();
            // The three factors start the parts at different words: hit 5 has a left context from
            // word 5, word 4 as its centre (15 % 11) and a right context from word 2 (35 % 11).
            item->left = Portion(i, 10);
            item->centre = Portion(i * 3, 1);
            item->right = Portion(i * 7, 10);
            item->target = engine::KwicTarget::Get(QStringLiteral("bench"));
            item->position = i * 40;
            item->bib = QString::number(i % 50);
            items.push_back(std::move(item));
        }
        made->AppendItems(std::move(items));
        return made;
    }();
    return *document;
}

void Export(benchmark::State& state, int destination) {
    kwicoption::GetAppSettings().Set(kwicoption::setting::EngineEncode, QStringLiteral("UTF-8"));
    // Fetched before the first memory reading, so that building the worksheet is not counted as
    // growth.
    zenko::CZenkoDoc& document = Worksheet();
    QTemporaryDir folder;
    zenko::ExportOptions options;
    options.destination = destination;
    options.layout = zenko::ExportOptions::ContextWise;
    options.mixPos = true;
    options.wordSpacing = true;
    const zenko::SpreadsheetExport exporter(
        nullptr, [](const QString&) { return true; }, folder.path());
    const double before = PeakMegabytes();
    qint64 bytes = 0;
    for (auto _ : state) {
        const QString path = exporter.Export(document, options);
        bytes = QFileInfo(path).size();
        // Each iteration starts without the file of the one before. The size has to be read first;
        // both steps are inside the timed part.
        QFile::remove(path);
    }
    // Growth beyond the highest point the process had reached so far, which for a later benchmark
    // includes the exports already run.
    state.counters["peak_growth_mb"] = PeakMegabytes() - before;
    state.counters["checksum_bytes"] = static_cast<double>(bytes);
}

void BM_CsvExport(benchmark::State& state) {
    Export(state, zenko::ExportOptions::Csv);
}
void BM_WorkbookExport(benchmark::State& state) {
    Export(state, zenko::ExportOptions::Excel);
}

}  // namespace

BENCHMARK(BM_CsvExport)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WorkbookExport)->Unit(benchmark::kMillisecond)->Iterations(3);
// The wait cursor needs an application.
int main(int argc, char** argv) {
    // Without a display the offscreen platform is used. It has to be set before QApplication is
    // constructed.
    if (qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
