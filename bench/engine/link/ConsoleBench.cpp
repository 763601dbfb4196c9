// How fast the engine link hands a child's output to its listener: `cat` floods it with lines of about 80 bytes, and
// the listener counts them. The checksum shows that every byte arrived.
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <condition_variable>
#include <mutex>

#include "engine/link/EngineLink.h"
#include "engine/link/KwicBrowser.h"

namespace {

// The command names the input file this many times, so one 64 MiB file gives at least 256 MiB of
// output.
constexpr int kCopies = 4;

// The counters have no lock of their own: the benchmark resets them before the child starts and
// reads them only after WaitForEnd. Only `ended_` is shared under the mutex.
class Counter : public engine::KwicBrowser {
public:
    void OnReceiveLines(std::span<const std::string_view> lines) override {
        // The added one stands for the line end, which the views leave out. Without it the sum
        // could not equal the size of the files.
        for (const std::string_view line : lines) bytes_ += line.size() + 1;
        lines_ += lines.size();
    }
    void OnEngineStopped() override {
        const std::lock_guard lock(mutex_);
        ended_ = true;
        changed_.notify_all();
    }
    void WaitForEnd() {
        std::unique_lock lock(mutex_);
        // The predicate covers an end that arrives before the wait begins, when the notification
        // finds nobody waiting. Clearing the flag afterwards readies the counter for the next
        // pass.
        changed_.wait(lock, [&] { return ended_; });
        ended_ = false;
    }
    std::size_t bytes_ = 0;
    std::size_t lines_ = 0;

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool ended_ = false;
};

QString MakeInput(const QTemporaryDir& folder, std::size_t size) {
    QString path = folder.filePath(QStringLiteral("input.txt"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {};
    std::string text;
    // Whole lines are added until the size is reached, so the file may be slightly larger than
    // asked. This is why the caller asks the file for its size instead of using its own number.
    for (std::size_t i = 0; text.size() < size; ++i) {
        text +=
            "R (\"corpus\" " + std::to_string(i) + " ((\"猫\" \"ネコ\" \"ネコ\" \"猫\" \"名詞-一般\" \"\" \"\")))\n";
    }
    file.write(text.data(), static_cast<qint64>(text.size()));
    // The file closes on return, which flushes it before the caller reads its size.
    return path;
}

void ConsoleFromCat(benchmark::State& state) {
    const QTemporaryDir folder;
    const QString input = MakeInput(folder, static_cast<std::size_t>(state.range(0)) << 20);
    const auto size = static_cast<std::size_t>(QFileInfo(input).size()) * kCopies;
    QString command = QStringLiteral("cat");
    for (int i = 0; i < kCopies; ++i) command += QStringLiteral(" \"%1\"").arg(input);
    engine::EngineLink console({engine::ConsoleSetup::Kind::Engine, command, {}, "UTF-8", false});
    Counter counter;
    for (auto _ : state) {
        counter.bytes_ = 0;
        counter.lines_ = 0;
        // The listener is in place before the child starts, so no output can come ahead of it.
        // `cat` exits after its last file, so each pass has to start it again.
        console.SetListener(&counter);
        if (!console.EnsureRunning()) state.SkipWithError("cannot start cat");
        counter.WaitForEnd();
        if (counter.bytes_ != size) state.SkipWithError("bytes were lost");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
    state.counters["lines"] = static_cast<double>(counter.lines_);
    state.counters["checksum"] = static_cast<double>(counter.bytes_);
}
BENCHMARK(ConsoleFromCat)->Arg(64)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
