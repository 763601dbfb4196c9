// Run with the database and a display: scripts/database --temporary build/bin/tree_bench
// The trees on ten million words, or as many as TAVIK_BENCH_WORDS says (a Zipf vocabulary of 200,000 words in sentences
// of five phrases, fixed seed, loaded once and kept for later runs against the same server). Both figures are taken on
// the code that ships: Tavik's tree pane on its real frame and database, and the real Borvo process, started with the
// program and arguments that Tavik uses, on its own Trelk.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>

#include "engine/model/KwicItem.h"
#include "kwicoption/AppSettings.h"
#include "store/Loader.h"
#include "store/Snapshot.h"
#include "support/GeneratedCorpus.h"
#include "zenko/app/BorvoLaunch.h"
#include "zenko/app/CChildFrame.h"
#include "zenko/app/CMainFrame.h"
#include "zenko/app/CZenkoApp.h"
#include "zenko/conditions/CKwicSearchDlg.h"
#include "zenko/conditions/KwicSearchBar.h"
#include "zenko/tree/CZenkoBorvoView.h"
#include "zenko/worksheet/CZenkoDoc.h"
#include "zenko/worksheet/CZenkoView.h"

namespace {

constexpr int kRows = 1000;
const QString kCorpus = QStringLiteral("tree_bench");

void LoadOnce() {
    bench::LoadGeneratedCorpus(kCorpus.toStdString());
}

// One Tavik for the whole run, with a private profile and a worksheet of the first sentences, the tree pane open.
struct Tavik {
    QTemporaryDir home;
    QString definition = home.filePath(QStringLiteral("bench.def"));
    std::unique_ptr<zenko::CZenkoApp> app;

    Tavik() {
        LoadOnce();
        qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
        if (QFile file(definition); file.open(QIODevice::WriteOnly)) {
            const store::Account account = bench::ServerAccount();
            file.write(QStringLiteral("corpusname=%1\nserver=localhost\nuser=%2\npassword=%3\npostype=0\n")
                           .arg(kCorpus, QString::fromStdString(account.user), QString::fromStdString(account.password))
                           .toUtf8());
        }
        kwicoption::AppSettings& settings = kwicoption::GetAppSettings();
        settings.Load();
        settings.Set(kwicoption::setting::EngineEncode, QStringLiteral("UTF-8"));
        settings.Save();
        app = std::make_unique<zenko::CZenkoApp>();
        app->InitInstance({definition});
        app->MainFrame()->resize(1280, 800);
        QApplication::setActiveWindow(app->MainFrame());
        zenko::CChildFrame* child = Child();
        child->SearchBar()
            ->GetPage(zenko::SearchPage::Filter)
            ->findChild<QLineEdit*>("1022")
            ->setText(QString::number(kRows));
        QSignalSpy ended(child, &zenko::CChildFrame::answerEnded);
        QTest::keyClick(child->View(), Qt::Key_F5);
        while (child->Document()->ItemCount() < kRows && ended.wait(120000)) {
        }
        child->Action(QStringLiteral("32984"))->trigger();  // Split View
    }
    zenko::CChildFrame* Child() const { return app->MainFrame()->ActiveChild(); }
};

Tavik& Shared() {
    static Tavik tavik;
    return tavik;
}

// From a new current row to its tree drawn in the pane, the sentence's links read from the database.
void TavikTreeFollowsTheRow(benchmark::State& state) {
    zenko::CChildFrame* child = Shared().Child();
    zenko::CZenkoDoc* document = child->Document();
    if (document->ItemCount() < kRows || !child->TreeView()->Control()) {
        state.SkipWithError("no rows or no tree control");
        return;
    }
    QWidget* tree = child->TreeView()->Control()->Window();
    int row = 0;
    for (auto _ : state) {
        row = (row + 37) % kRows;
        QElapsedTimer clock;
        clock.start();
        document->SetCurrentItem(row);
        tree->repaint();
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
    }
    state.counters["goal_s"] = 0.05;
}
BENCHMARK(TavikTreeFollowsTheRow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

// From the start of the process to its sentence on screen, as Borvo itself reports it on standard error.
void BorvoShowsItsSentence(benchmark::State& state) {
    zenko::CChildFrame* child = Shared().Child();
    const engine::KwicItem* item = child->Document()->GetItem(kRows / 2);
    const engine::Corpus* corpus = item ? child->SearchBar()->FindCorpus(item->GetTargetName()) : nullptr;
    if (!corpus) {
        state.SkipWithError("no row of the corpus");
        return;
    }
    const zenko::BorvoLaunch launch = zenko::BorvoLaunch::For(*corpus, *item);
    const QByteArray expected = "sentence " + QByteArray::number(item->recordNumber) + " shown";
    for (auto _ : state) {
        QProcess borvo;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("borvo.sentence.info=true"));
        environment.insert(QStringLiteral("QT_FORCE_STDERR_LOGGING"), QStringLiteral("1"));
        borvo.setProcessEnvironment(environment);
        borvo.setProcessChannelMode(QProcess::ForwardedOutputChannel);
        borvo.setReadChannel(QProcess::StandardError);
        QElapsedTimer clock;
        clock.start();
        borvo.start(launch.program, launch.arguments);
        QByteArray said;
        while (!said.contains(expected) && borvo.waitForReadyRead(30000)) said += borvo.readAllStandardError();
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
        if (!said.contains(expected)) state.SkipWithError("Borvo did not show its sentence");
        borvo.terminate();
        borvo.waitForFinished(10000);
    }
    state.counters["goal_s"] = 0.5;
}
BENCHMARK(BorvoShowsItsSentence)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    Shared().app.reset();
    benchmark::Shutdown();
    return 0;
}
