#pragma once

#include <QProcess>

#include <string>

namespace bench {

// A Trelk beside the benchmark, as a program would run it, for the figures that only a whole process shows.
class EngineProcess {
public:
    EngineProcess();
    ~EngineProcess();

    // Writes the lines and reads until the answer ends: `E ` for a query, which ends a refusal too, and the `y ` or
    // `n` of any other command.
    void Ask(const std::string& lines, bool query);
    // The process's peak resident memory so far, in MB.
    double PeakMegabytes() const;
    // Its proportional set size now, in MB: what it holds alone, and an equal share of the pages it shares.
    double ProportionalMegabytes() const;

private:
    QProcess process_;
};

}  // namespace bench
