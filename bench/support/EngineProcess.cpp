/*
 * Runs the `Trelk` that lies in the benchmark's own folder, talks to it line by line over its
 * standard streams, and reads its memory use from /proc. The figures need the process to be
 * running still, and come out as 0 when their entry can't be found. Destruction closes the input
 * and waits up to a minute for the exit.
 */
#include "support/EngineProcess.h"

#include <filesystem>
#include <fstream>

namespace bench {

EngineProcess::EngineProcess() {
    const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "Trelk";
    process_.setProgram(QString::fromStdString(program.string()));
    process_.start();
    process_.waitForStarted();
}

EngineProcess::~EngineProcess() {
    process_.closeWriteChannel();
    process_.waitForFinished(60'000);
}

void EngineProcess::Ask(const std::string& lines, bool query) {
    process_.write((lines + "\n").c_str());
    for (;;) {
        while (!process_.canReadLine()) {
            // After ten minutes without output the wait is given up, and the caller is not told.
            if (!process_.waitForReadyRead(600'000)) return;
        }
        const QByteArray reply = process_.readLine();
        // A query goes on past `y ` and `n ` lines, and only `E ` ends it.
        if (reply == "E \n" || (!query && (reply == "y \n" || reply.startsWith("n ")))) return;
    }
}

double EngineProcess::PeakMegabytes() const {
    std::ifstream status("/proc/" + std::to_string(process_.processId()) + "/status");
    for (std::string line; std::getline(status, line);) {
        // The kernel gives kilobytes: `VmHWM: 204800 kB` yields 200. The conversion skips the
        // blanks and stops at the unit.
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024.0;
    }
    return 0;
}

double EngineProcess::ProportionalMegabytes() const {
    std::ifstream rollup("/proc/" + std::to_string(process_.processId()) + "/smaps_rollup");
    for (std::string line; std::getline(rollup, line);) {
        if (line.starts_with("Pss:")) return std::stod(line.substr(4)) / 1024.0;
    }
    return 0;
}

}  // namespace bench
