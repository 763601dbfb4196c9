#include "engine/text/RegularFile.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }

private:
    int fd_;
};

std::optional<QByteArray> Fail(QString* error, const QString& reason) {
    if (error) *error = reason;
    return std::nullopt;
}

QString SystemError() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

}  // namespace

std::optional<QByteArray> ReadRegularFile(const QString& path, std::int64_t limit, QString* error) {
    // Opened without blocking, so that a FIFO with no writer cannot hold the program; its kind is then checked on
    // the open file, which cannot change under it.
    const Descriptor file(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.Get() < 0) return Fail(error, SystemError());
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0) return Fail(error, SystemError());
    if (!S_ISREG(status.st_mode)) return Fail(error, QStringLiteral("It is not a regular file."));
    const auto tooLarge = [&] { return Fail(error, QStringLiteral("It is larger than %1 MB.").arg(limit >> 20)); };
    if (status.st_size > limit) return tooLarge();
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(status.st_size));
    char block[1 << 16];
    for (;;) {
        const ssize_t got = ::read(file.Get(), block, sizeof block);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return Fail(error, SystemError());
        if (got == 0) break;
        // The file may grow while it is read.
        if (bytes.size() + got > limit) return tooLarge();
        bytes.append(block, static_cast<qsizetype>(got));
    }
    return bytes;
}

}  // namespace engine
