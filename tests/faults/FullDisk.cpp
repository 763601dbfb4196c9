/*
 * Plays two roles in one program, told apart by an environment variable. Without it, the
 * constructor makes a folder and starts the program again under unshare, filtered to the current
 * test, with the folder's path in the variable. With it, the constructor mounts the tmpfs on that
 * folder. The outer process then judges the copy by its merged output and exit code.
 */
#include "faults/FullDisk.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace faults {
namespace {

constexpr char kVariable[] = "FAULTS_FULL_DISK";

}  // namespace

// The ASSERT and GTEST_SKIP macros return only from the helper they stand in, not from the test.
// After a skip or a failure `entered_` is still false, which is why the test has to ask Entered()
// and return by itself.
FullDisk::FullDisk() {
    folder_ = qEnvironmentVariable(kVariable);
    if (folder_.isEmpty()) {
        RunCopy();
    } else {
        Mount();
    }
}

void FullDisk::RunCopy() {
    // Removed when this function returns. The tmpfs is mounted in the copy's private namespace, so
    // on this side the folder stays empty.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    QStringList arguments;
    // Root needs no user namespace, and a user that may not make one may still be root.
    if (geteuid() != 0)
        arguments << "--user"
                  << "--map-root-user";
    arguments << "--mount"
              << "--propagation"
              << "private"
              << "--" << QCoreApplication::applicationFilePath()
              << QStringLiteral("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name());
    QProcess copy;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kVariable, folder.path());
    copy.setProcessEnvironment(environment);
    // One search of the output then covers both gtest's lines and the messages of unshare.
    copy.setProcessChannelMode(QProcess::MergedChannels);
    copy.start(QStringLiteral("unshare"), arguments);
    if (!copy.waitForStarted()) GTEST_SKIP() << "unshare cannot be started: " << copy.errorString().toStdString();
    ASSERT_TRUE(copy.waitForFinished(120000));
    const std::string output = copy.readAll().toStdString();
    // Without a started test, unshare itself failed. This has to come before the exit code check,
    // which would turn a missing permission into a test failure.
    if (output.find("[ RUN") == std::string::npos) GTEST_SKIP() << "no mount namespace can be made: " << output;
    if (output.find("[  SKIPPED ]") != std::string::npos) GTEST_SKIP() << output;
    EXPECT_TRUE(copy.exitStatus() == QProcess::NormalExit && copy.exitCode() == 0) << output;
}

void FullDisk::Mount() {
    const QByteArray path = QFile::encodeName(folder_);
    if (::mount("tmpfs", path.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=256k,mode=0700") != 0)
        GTEST_SKIP() << "a tmpfs cannot be mounted: " << std::strerror(errno);
    entered_ = true;
}

void FullDisk::Fill() const {
    const QByteArray path = QFile::encodeName(QDir(folder_).filePath(QStringLiteral("fill")));
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0) << std::strerror(errno);
    const std::string block(4096, 'x');
    std::size_t size = block.size();
    // Whole blocks first, then what is left of the last page, byte by byte.
    for (;;) {
        // A short write counts as progress too. Only a refused block changes the size to one byte,
        // and only a refused byte ends the loop.
        const ssize_t written = ::write(fd, block.data(), size);
        if (written > 0) continue;
        if (size == 1) break;
        size = 1;
    }
    ::close(fd);
}

QStringList FullDisk::Files() const {
    QStringList names = QDir(folder_).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    names.removeAll(QStringLiteral("fill"));
    return names;
}

}  // namespace faults
