#pragma once

#include <QString>

namespace pendra {

// A server on 127.0.0.1 that takes connections and never says a word. Its name holds the port.
class SilentServer {
public:
    SilentServer();
    ~SilentServer();
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    QString Name() const;
    // How many connections came since the last call.
    int Reached();

private:
    int socket_ = -1;
    unsigned port_ = 0;
};

}  // namespace pendra
