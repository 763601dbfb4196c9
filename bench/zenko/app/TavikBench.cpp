// Run with the database and a display: scripts/database --temporary build/bin/tavik_bench
// Tavik's window and its own engine on ten million words, or as many as TAVIK_BENCH_WORDS says (a Zipf vocabulary
// of 200,000 words, fixed seed, loaded once). Every figure is taken through the real frame: keys and clicks on the
// window, replies from the real Trelk.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>

#include "kwicoption/AppSettings.h"
#include "store/Loader.h"
#include "support/GeneratedCorpus.h"
#include "zenko/app/CChildFrame.h"
#include "zenko/app/CMainFrame.h"
#include "zenko/app/CZenkoApp.h"
#include "zenko/conditions/CKwicSearchDlg.h"
#include "zenko/conditions/KwicSearchBar.h"
#include "zenko/search/CShellDlg2.h"
#include "zenko/worksheet/CZenkoDoc.h"
#include "zenko/worksheet/CZenkoView.h"

namespace {

const QString kCorpus = QStringLiteral("tavik_bench");

void Load() {
    bench::LoadGeneratedCorpus(kCorpus.toStdString());
}

double PeakMegabytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ')[0].toDouble() / 1024;
    }
    return 0;
}

// One Tavik for the whole run, on the generated corpus, with a private profile.
struct Tavik {
    QTemporaryDir home;
    QString definition = home.filePath(QStringLiteral("bench.def"));
    std::unique_ptr<zenko::CZenkoApp> app;

    Tavik() {
        qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
        QFile file(definition);
        if (file.open(QIODevice::WriteOnly)) {
            const store::Account account = bench::ServerAccount();
            file.write(QStringLiteral("corpusname=%1\nserver=localhost\nuser=%2\npassword=%3\npostype=0\n")
                           .arg(kCorpus, QString::fromStdString(account.user), QString::fromStdString(account.password))
                           .toUtf8());
        }
        kwicoption::AppSettings& settings = kwicoption::GetAppSettings();
        settings.Load();
        settings.Set(kwicoption::setting::EngineEncode, QStringLiteral("UTF-8"));
        settings.Save();
    }
    zenko::CChildFrame* Child() const { return app->MainFrame()->ActiveChild(); }
};

Tavik& Shared() {
    static Tavik tavik;
    return tavik;
}

void SetMaximum(zenko::CChildFrame* child, int records) {
    auto* maximum = child->SearchBar()->GetPage(zenko::SearchPage::Filter)->findChild<QLineEdit*>("1022");
    maximum->setText(QString::number(records));
}

// Presses F5 and returns once the first new rows are in the list, the old ones gone.
void PressF5UntilFirstRows(zenko::CChildFrame* child) {
    QSignalSpy applied(child, &zenko::CChildFrame::repliesApplied);
    bool first = false;
    const QMetaObject::Connection inserted =
        QObject::connect(child->Document(), &zenko::CZenkoDoc::rowsInserted, [&first](int row) { first |= row == 0; });
    QTest::keyClick(child->View(), Qt::Key_F5);
    while (!first && applied.wait(60000)) {
    }
    QObject::disconnect(inserted);
}

void WaitForTheButtons(zenko::CChildFrame* child) {
    QSignalSpy ended(child, &zenko::CChildFrame::answerEnded);
    while (!child->EnginePane()->SearchEnabled() && ended.wait(60000)) {
    }
}

void Window(benchmark::State& state) {
    Tavik& tavik = Shared();
    for (auto _ : state) {
        tavik.app.reset();
        QElapsedTimer clock;
        clock.start();
        tavik.app = std::make_unique<zenko::CZenkoApp>();
        tavik.app->InitInstance({tavik.definition});
        if (!QTest::qWaitForWindowExposed(tavik.app->MainFrame())) state.SkipWithError("no window");
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
        // Shortcuts reach only the active window.
        QApplication::setActiveWindow(tavik.app->MainFrame());
    }
    state.counters["goal_s"] = 0.5;
}
BENCHMARK(Window)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// Times F5 from the key to the first rows on screen, then lets the search end: Abort would stop the engine, and the
// next search would load the corpus again.
void TimeFirstRows(benchmark::State& state, zenko::CChildFrame* child) {
    QElapsedTimer clock;
    clock.start();
    PressF5UntilFirstRows(child);
    child->View()->viewport()->repaint();
    state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
    WaitForTheButtons(child);
}

// F5 on a loaded corpus: the time from the key to the first rows on screen.
void FirstRows(benchmark::State& state) {
    zenko::CChildFrame* child = Shared().Child();
    SetMaximum(child, 1);
    // The first search loads the corpus into the engine, which keeps its image once it has answered; the second
    // waits for that.
    for (int search = 0; search < 2; ++search) {
        QTest::keyClick(child->View(), Qt::Key_F5);
        WaitForTheButtons(child);
    }
    SetMaximum(child, 1000);
    for (auto _ : state) {
        child->View()->DeleteAll();
        TimeFirstRows(state, child);
    }
    state.counters["goal_s"] = 0.1;
}
BENCHMARK(FirstRows)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The same with the list holding so many rows of an earlier search, which the new search's rows replace.
void FirstRowsReplacing(benchmark::State& state) {
    zenko::CChildFrame* child = Shared().Child();
    for (auto _ : state) {
        child->View()->DeleteAll();
        SetMaximum(child, static_cast<int>(state.range(0)));
        QTest::keyClick(child->View(), Qt::Key_F5);
        WaitForTheButtons(child);
        SetMaximum(child, 1000);
        TimeFirstRows(state, child);
    }
    state.counters["goal_s"] = 0.05;
}
BENCHMARK(FirstRowsReplacing)->Arg(240)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// 100,000 sentences into the list, with the longest time that the event loop went without turning.
void HundredThousandRows(benchmark::State& state) {
    zenko::CChildFrame* child = Shared().Child();
    SetMaximum(child, 100000);
    double longestStall = 0;
    for (auto _ : state) {
        child->View()->DeleteAll();
        const double before = PeakMegabytes();
        QElapsedTimer clock, sinceTick;
        QTimer ticks;
        ticks.setInterval(5);
        QObject::connect(&ticks, &QTimer::timeout, [&] {
            longestStall = std::max(longestStall, static_cast<double>(sinceTick.nsecsElapsed()) / 1e9);
            sinceTick.restart();
        });
        clock.start();
        sinceTick.start();
        ticks.start();
        QTest::keyClick(child->View(), Qt::Key_F5);
        WaitForTheButtons(child);
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
        ticks.stop();
        state.counters["rows"] = child->Document()->ItemCount();
        state.counters["peak_growth_MB"] = PeakMegabytes() - before;
    }
    state.counters["longest_stall_s"] = longestStall;
    state.counters["goal_s"] = 1.5;
    state.counters["goal_MB"] = 250;
    state.counters["goal_stall_s"] = 0.1;
}
BENCHMARK(HundredThousandRows)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// A page of the 100,000 rows painted, scrolled to the middle.
void PaintPage(benchmark::State& state) {
    zenko::CChildFrame* child = Shared().Child();
    zenko::CZenkoView* view = child->View();
    view->scrollTo(view->model()->index(child->Document()->ItemCount() / 2, 0));
    for (auto _ : state) view->viewport()->repaint();
    state.counters["goal_ms"] = 16;
}
BENCHMARK(PaintPage)->Unit(benchmark::kMillisecond);

// Abort in the middle of every sentence of the corpus: the click until the buttons are back.
void Abort(benchmark::State& state) {
    zenko::CChildFrame* child = Shared().Child();
    SetMaximum(child, 0);
    for (auto _ : state) {
        child->View()->DeleteAll();
        PressF5UntilFirstRows(child);
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(child->EnginePane()->AbortButton(), Qt::LeftButton);
        QCoreApplication::processEvents();
        if (!child->EnginePane()->SearchEnabled()) state.SkipWithError("the buttons did not come back");
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
    }
    state.counters["goal_s"] = 0.1;
}
BENCHMARK(Abort)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    Load();
    benchmark::RunSpecifiedBenchmarks();
    Shared().app.reset();
    benchmark::Shutdown();
    return 0;
}
