#include "support/SharedServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace test {
namespace {

constexpr int kStartMilliseconds = 120000;
constexpr int kTries = 3;

// A port that nothing on 127.0.0.1 uses now. Another process may take it before the server does; then the server
// fails to start, and is tried on another.
unsigned FreePort() {
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    if (probe < 0) throw std::runtime_error("cannot make a socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    const bool bound = ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                       ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    ::close(probe);
    if (!bound) throw std::runtime_error("cannot find a free port on 127.0.0.1");
    return ntohs(address.sin_port);
}

// The server's socket, which it makes in the folder, takes a path of at most 107 bytes.
std::unique_ptr<QTemporaryDir> ShortFolder() {
    if (QDir::tempPath().size() <= 60) return std::make_unique<QTemporaryDir>();
    return std::make_unique<QTemporaryDir>(QStringLiteral("/tmp/shared-server-XXXXXX"));
}

}  // namespace

SharedServer::SharedServer() : folder_(ShortFolder()) {
    // The server goes with the test, even when the test crashes.
    server_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    server_.setProcessChannelMode(QProcess::MergedChannels);
    QString log;
    for (int tries = 0; tries < kTries; ++tries) {
        const unsigned port = FreePort();
        if (Start(port, &log)) {
            QFile password(folder_->filePath("password"));
            if (!password.open(QIODevice::ReadOnly)) break;
            account_ = {"127.0.0.1:" + std::to_string(port), "tavik", password.readAll().trimmed().toStdString()};
            return;
        }
    }
    throw std::runtime_error("the shared server did not start: " + log.right(2000).toStdString());
}

SharedServer::~SharedServer() {
    if (server_.state() == QProcess::NotRunning) return;
    server_.terminate();
    if (!server_.waitForFinished(30000)) {
        server_.kill();
        server_.waitForFinished();
    }
}

// Waits for the server's word that it takes connections, or for its end.
bool SharedServer::Start(unsigned port, QString* log) {
    server_.start(QStringLiteral(SCRIPTS_FOLDER "/shared-database"), {folder_->path(), QString::number(port)});
    if (!server_.waitForStarted()) return false;
    QByteArray output;
    const QDeadlineTimer deadline(kStartMilliseconds);
    while (!output.contains("ready for connections") && server_.state() == QProcess::Running &&
           !deadline.hasExpired()) {
        server_.waitForReadyRead(static_cast<int>(deadline.remainingTime()));
        output += server_.readAll();
    }
    *log = QString::fromUtf8(output);
    if (output.contains("ready for connections")) return true;
    server_.kill();
    server_.waitForFinished();
    return false;
}

}  // namespace test
