/*
 * Listens on a free loopback port and lets finished connections wait in the system's queue until
 * Reached() accepts, closes and counts them.
 */
#include "SilentServer.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace pendra {

// The system completes each connection in the listening queue; nobody reads it.
SilentServer::SilentServer() : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
    // The port stays zero, which asks the system for a free one; getsockname() below reads back
    // its choice.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    const bool listening = socket_ >= 0 && ::bind(socket_, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
                           ::listen(socket_, 8) == 0 &&
                           ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    EXPECT_TRUE(listening);
    port_ = ntohs(address.sin_port);
}

SilentServer::~SilentServer() {
    if (socket_ >= 0) ::close(socket_);
}

int SilentServer::Reached() {
    int count = 0;
    // The listening socket does not block, so accept4() fails once the queue is empty and the loop
    // ends instead of waiting.
    for (int connection; (connection = ::accept4(socket_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0;) {
        ::close(connection);
        ++count;
    }
    return count;
}

QString SilentServer::Name() const {
    return QStringLiteral("127.0.0.1:%1").arg(port_);
}

}  // namespace pendra
