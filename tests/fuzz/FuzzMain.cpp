// The fuzz harness: every reader of outside input, fed cut, mutated, spliced and random bytes from a fixed seed.
//
//   fuzz [--reader NAME]... [--iterations N] [--seed S] [--time-limit SECONDS] [--duration SECONDS]
//        [--input FILE] [--list]
//
// Without --reader it runs every reader in turn. A finding's input is saved in the folder it was started in, and
// --input runs one saved input again. A long run may be split over processes, each with a seed of its own, its own
// folder and, for the readers of the database, its own throw-away server (scripts/database --temporary); an input
// is then named by its process's seed and its index, which the run prints every minute.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <sstream>

#include "fuzz/Runner.h"
#include "fuzz/Target.h"
#include "platform/ui/QueuedAnswers.h"

#if defined(__SANITIZE_ADDRESS__)
// A reader that grows without bound ends the run as a finding rather than taking the machine's memory.
extern "C" const char* __asan_default_options() {
    return "hard_rss_limit_mb=4096:allocator_may_return_null=0";
}
#endif

namespace fuzz {

std::string SourceFileHead(const std::string& relativePath, int lines) {
    std::ifstream file(std::string(FUZZ_SOURCE_DIR) + "/" + relativePath, std::ios::binary);
    std::string head;
    std::string line;
    for (int n = 0; n < lines && std::getline(file, line); ++n) head += line + "\n";
    return head;
}

namespace {

struct Options {
    std::vector<std::string> readers;
    RunOptions run;
    std::string input;
    bool list = false;
};

bool Parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const bool hasValue = i + 1 < argc;
        if (argument == "--list") {
            options.list = true;
        } else if (argument == "--reader" && hasValue) {
            options.readers.push_back(argv[++i]);
        } else if (argument == "--iterations" && hasValue) {
            options.run.iterations = std::stoull(argv[++i]);
        } else if (argument == "--seed" && hasValue) {
            options.run.seed = std::stoull(argv[++i]);
        } else if (argument == "--time-limit" && hasValue) {
            options.run.timeLimit = std::chrono::seconds(std::stoll(argv[++i]));
        } else if (argument == "--duration" && hasValue) {
            options.run.duration = std::chrono::seconds(std::stoll(argv[++i]));
        } else if (argument == "--input" && hasValue) {
            options.input = argv[++i];
        } else {
            std::cerr << "usage: fuzz [--reader NAME]... [--iterations N] [--seed S] [--time-limit SECONDS] "
                         "[--duration SECONDS] [--input FILE] [--list]\n";
            return false;
        }
    }
    return true;
}

std::vector<Target> AllTargets() {
    std::vector<Target> all;
    for (auto group : {ListFormatTargets, EngineTargets, ParserTargets, FileTargets, TreeTargets}) {
        for (Target& target : group()) all.push_back(std::move(target));
    }
    return all;
}

// Outside the sanitizers, which reserve address space of their own, memory is bounded by the address space.
void LimitMemory() {
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    const rlim_t limit = rlim_t{4} << 30;
    const rlimit bound{limit, limit};
    setrlimit(RLIMIT_AS, &bound);
#endif
}

int RunAll(const Options& options) {
    const std::vector<Target> targets = AllTargets();
    if (options.list) {
        for (const Target& target : targets) std::cout << target.name << "\n";
        return 0;
    }
    int passed = 0;
    int failed = 0;
    for (const std::string& name : options.readers) {
        if (std::none_of(targets.begin(), targets.end(), [&](const Target& t) { return t.name == name; })) {
            std::cerr << "fuzz: no reader " << name << "\n";
            return 2;
        }
    }
    for (const Target& target : targets) {
        if (!options.readers.empty() &&
            std::find(options.readers.begin(), options.readers.end(), target.name) == options.readers.end()) {
            continue;
        }
        bool ok = false;
        if (!options.input.empty()) {
            std::ifstream file(options.input, std::ios::binary);
            if (!file) {
                std::cerr << "fuzz: cannot read " << options.input << "\n";
                return 2;
            }
            std::ostringstream bytes;
            bytes << file.rdbuf();
            ok = RunOne(target, bytes.str());
        } else {
            const auto start = std::chrono::steady_clock::now();
            std::uint64_t fed = 0;
            ok = Run(target, options.run, fed);
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            std::cout << "fuzz: " << target.name << ": " << fed << " inputs from seed " << options.run.seed << " in "
                      << took.count() << " s" << std::endl;
        }
        ++(ok ? passed : failed);
    }
    std::cout << passed << " passed, " << failed << " failed" << std::endl;
    return failed == 0 ? 0 : 1;
}

}  // namespace
}  // namespace fuzz

int main(int argc, char** argv) {
    fuzz::Options options;
    if (!fuzz::Parse(argc, argv, options)) return 2;
    options.run.findingsFolder = QDir::currentPath().toStdString();
    // Named from where the run was started, and read once it has moved to its own folder.
    if (!options.input.empty())
        options.input = QDir::current().absoluteFilePath(QString::fromStdString(options.input)).toStdString();
    // Whatever a reader writes (an export, its settings) goes to a folder of the run's own.
    QTemporaryDir folder;
    qputenv("XDG_CONFIG_HOME", QDir(folder.path()).filePath(QStringLiteral("config")).toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (!QDir::setCurrent(folder.path())) return 2;
    // A reader's warnings are expected here by the million.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // A reader that asks the user (a condition naming a definition that does not load) is answered with a cancel.
    const platform::ui::QueuedAnswers answers([](const platform::ui::PromptRequest&) {});
    fuzz::LimitMemory();
    return fuzz::RunAll(options);
}
