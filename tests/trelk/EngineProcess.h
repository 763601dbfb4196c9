#pragma once

#include <QProcess>

#include <string>
#include <vector>

#include "store/Connection.h"

namespace trelk::test {

// The account of the throw-away server that the tests run with.
store::Account TestAccount();

// A real Trelk beside the tests, driven through its pipes.
class EngineProcess {
public:
    EngineProcess();
    ~EngineProcess();

    void Send(const std::string& bytes);
    // Ends the engine at once, as a crash would.
    void Kill();
    // The next reply line without its line feed; empty after ten seconds without one.
    std::string ReadLine();
    // The lines up to and including the next "E ".
    std::vector<std::string> ReadUntilE();
    // The O line for the test account, in the encoding.
    static std::string OpenLine(const std::string& corpus, const std::string& encoding);

private:
    QProcess process_;
};

}  // namespace trelk::test
