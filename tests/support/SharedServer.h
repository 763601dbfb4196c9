#pragma once

#include <QProcess>
#include <QTemporaryDir>

#include <memory>

#include "store/Connection.h"

namespace test {

// A MariaDB server of the test's own, reached over TCP on 127.0.0.1 and a free port, as a team's shared server is
// reached through `host:port`. It holds no database of the throw-away server's, and its account is another, so what
// reaches it went over TCP. It stops, and takes its data with it, when this goes, and also when the test's process
// dies first.
class SharedServer {
public:
    // Throws std::runtime_error, with the server's last words, when it does not start.
    SharedServer();
    SharedServer(const SharedServer&) = delete;
    SharedServer& operator=(const SharedServer&) = delete;
    ~SharedServer();

    // "127.0.0.1:port", its user and password.
    const store::Account& Account() const { return account_; }

private:
    bool Start(unsigned port, QString* log);

    std::unique_ptr<QTemporaryDir> folder_;
    QProcess server_;
    store::Account account_;
};

}  // namespace test
