#include "fuzz/Runner.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <exception>
#include <iostream>
#include <mutex>
#include <thread>

#include "fuzz/Mutator.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#include <sanitizer/common_interface_defs.h>
#define FUZZ_SANITIZED 1
#endif

namespace fuzz {
namespace {

// A long run says how far it has come this often, so that its end can be foreseen.
constexpr std::chrono::minutes kReportEvery{1};

// What a signal handler needs to save the input that was running: plain storage, set before each input.
struct Current {
    const std::string* input = nullptr;
    char path[4096] = {};
    std::uint64_t index = 0;
};
Current current;

void WriteAll(int fd, const char* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written <= 0) return;
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
}

void WriteText(int fd, const char* text) {
    std::size_t size = 0;
    while (text[size] != '\0') ++size;
    WriteAll(fd, text, size);
}

// Only async-signal-safe calls: it may run inside a crash.
void SaveCurrentInput() {
    if (!current.input) return;
    const int fd = ::open(current.path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
        WriteAll(fd, current.input->data(), current.input->size());
        ::close(fd);
    }
    char digits[24];
    std::size_t n = sizeof digits;
    digits[--n] = '\0';
    std::uint64_t index = current.index;
    do {
        digits[--n] = static_cast<char>('0' + index % 10);
        index /= 10;
    } while (index > 0 && n > 0);
    WriteText(STDERR_FILENO, "fuzz: input ");
    WriteText(STDERR_FILENO, digits + n);
    WriteText(STDERR_FILENO, " failed; it is saved as ");
    WriteText(STDERR_FILENO, current.path);
    WriteText(STDERR_FILENO, "\n");
}

void OnFatalSignal(int signal) {
    SaveCurrentInput();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void InstallCrashHandlers() {
    for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) std::signal(signal, OnFatalSignal);
#ifdef FUZZ_SANITIZED
    __sanitizer_set_death_callback(SaveCurrentInput);
#endif
}

// Ends the process when one input runs past the time limit. The runner only counts its inputs, so that an input of a
// few microseconds does not also wake another thread; the watchdog wakes once a time limit and ends the process when
// the same input has been running since its last wake. A hang is thus caught between one and two limits in.
class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds limit) : limit_(limit), thread_([this] { Watch(); }) {}
    ~Watchdog() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        stopped_.notify_one();
        thread_.join();
    }

    // An odd count while an input runs, even between inputs.
    void Started() { progress_.fetch_add(1, std::memory_order_relaxed); }
    void Finished() { progress_.fetch_add(1, std::memory_order_relaxed); }

private:
    void Watch() {
        std::unique_lock lock(mutex_);
        std::uint64_t seen = progress_.load(std::memory_order_relaxed);
        while (!stopped_.wait_for(lock, limit_, [&] { return stopping_; })) {
            const std::uint64_t now = progress_.load(std::memory_order_relaxed);
            if (now == seen && now % 2 == 1) {
                std::cerr << "fuzz: input " << current.index << " ran past " << limit_.count() << " s: a hang\n";
                SaveCurrentInput();
                std::_Exit(3);
            }
            seen = now;
        }
    }

    std::chrono::seconds limit_;
    std::mutex mutex_;
    std::condition_variable stopped_;
    bool stopping_ = false;
    std::atomic<std::uint64_t> progress_{0};
    std::thread thread_;
};

bool Feed(const Target& target, const std::string& input, std::uint64_t index) {
    current.input = &input;
    current.index = index;
    try {
        target.run(input);
        return true;
    } catch (const std::exception& error) {
        std::cerr << "fuzz: " << target.name << ": input " << index << " escaped with " << error.what() << "\n";
    } catch (...) {
        std::cerr << "fuzz: " << target.name << ": input " << index << " escaped with an unknown exception\n";
    }
    SaveCurrentInput();
    return false;
}

void SetFindingPath(const Target& target, const RunOptions& options) {
    std::snprintf(current.path, sizeof current.path, "%s/fuzz-%s-seed%llu.bin", options.findingsFolder.c_str(),
                  target.name.c_str(), static_cast<unsigned long long>(options.seed));
}

}  // namespace

bool Run(const Target& target, const RunOptions& options, std::uint64_t& fed) {
    InstallCrashHandlers();
    SetFindingPath(target, options);
    const std::vector<std::string> seeds = target.seeds();
    Mutator mutator(seeds, target.tokens);
    Watchdog watchdog(options.timeLimit);
    const auto start = std::chrono::steady_clock::now();
    const auto end = start + options.duration;
    auto nextReport = start + kReportEvery;
    fed = 0;
    // The seeds themselves come first.
    for (std::uint64_t index = 0; index < options.iterations; ++index) {
        // The clock is read every 256 inputs, since most inputs take microseconds.
        if (index % 256 == 0) {
            const auto now = std::chrono::steady_clock::now();
            if (options.duration.count() > 0 && now >= end) break;
            if (now >= nextReport) {
                const std::chrono::duration<double> took = now - start;
                std::cout << "fuzz: " << target.name << ": " << index << " inputs from seed " << options.seed
                          << " so far, in " << took.count() << " s" << std::endl;
                nextReport = now + kReportEvery;
            }
        }
        const std::string input = index < seeds.size() ? seeds[index] : mutator.Make(options.seed, index);
        watchdog.Started();
        const bool passed = Feed(target, input, index);
        watchdog.Finished();
        fed = index + 1;
        if (!passed) return false;
    }
    current.input = nullptr;
    return true;
}

bool RunOne(const Target& target, const std::string& input) {
    InstallCrashHandlers();
    std::snprintf(current.path, sizeof current.path, "/dev/null");
    const bool passed = Feed(target, input, 0);
    current.input = nullptr;
    return passed;
}

}  // namespace fuzz
