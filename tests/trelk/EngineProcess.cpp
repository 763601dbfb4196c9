/*
 * Starts the engine program that lies beside the test program and exchanges lines with it over its
 * standard input and output. Waits are limited to ten seconds or Qt's default, so a silent engine
 * makes a test fail instead of hanging it.
 */
#include "trelk/EngineProcess.h"

#include <QCoreApplication>

#include <cstdlib>
#include <iterator>

namespace trelk::test {

store::Account TestAccount() {
    const char* user = std::getenv("TAVIK_DB_USER");
    const char* password = std::getenv("TAVIK_DB_PASSWORD");
    // An unset variable gives a null pointer, from which a std::string must not be made.
    return {"localhost", user ? user : "", password ? password : ""};
}

EngineProcess::EngineProcess() {
    process_.setProgram(QCoreApplication::applicationDirPath() + "/Trelk");
    // Error output goes to the tests' own, so it cannot mix with the reply lines.
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start();
    process_.waitForStarted();
}

EngineProcess::~EngineProcess() {
    // The engine sees the end of its input and can finish by itself; it is killed only after ten
    // seconds.
    process_.closeWriteChannel();
    if (!process_.waitForFinished(10000)) process_.kill();
}

void EngineProcess::Kill() {
    process_.kill();
    process_.waitForFinished(10000);
}

void EngineProcess::Send(const std::string& bytes) {
    process_.write(bytes.data(), std::ssize(bytes));
    process_.waitForBytesWritten(10000);
}

std::string EngineProcess::ReadLine() {
    while (!process_.canReadLine()) {
        if (!process_.waitForReadyRead(10000)) return {};
    }
    std::string line = process_.readLine().toStdString();
    if (!line.empty() && line.back() == '\n') line.pop_back();
    return line;
}

std::vector<std::string> EngineProcess::ReadUntilE() {
    std::vector<std::string> lines;
    // Reads at least once, so the result is never empty and callers may use its first and last
    // line.
    do {
        lines.push_back(ReadLine());
    } while (lines.back() != "E " && !lines.back().empty());
    return lines;
}

std::string EngineProcess::OpenLine(const std::string& corpus, const std::string& encoding) {
    const store::Account account = TestAccount();
    return "O (\"" + corpus + "\" \"" + account.server + "\" \"" + account.user + "\" \"" + account.password + "\" \"" +
           encoding + "\" )\n";
}

}  // namespace trelk::test
