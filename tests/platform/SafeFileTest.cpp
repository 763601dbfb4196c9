/*
 * Checks that a save replaces the whole file or, when it fails, leaves the former contents. Each
 * test starts from a file that holds "old".
 */
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "platform/SafeFile.h"

namespace platform {
namespace {

// The marker tells a file that cannot be opened from an empty one.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

class SafeFileTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        ASSERT_TRUE(SaveFile(path_, QByteArray("old")));
    }
    QTemporaryDir folder_;
    QString path_ = folder_.filePath("file.txt");
};

TEST_F(SafeFileTest, ReplacesTheFileWhole) {
    ASSERT_TRUE(SaveFile(path_, QByteArray("new contents")));
    EXPECT_EQ(Contents(path_), "new contents");
}

TEST_F(SafeFileTest, AFailedSaveLeavesTheOldFile) {
    QString error;
    EXPECT_FALSE(SaveFile(
        path_,
        [](QIODevice& file) {
            // These bytes are written before the failure is reported and must not reach the file.
            file.write("half");
            return false;
        },
        &error));
    EXPECT_EQ(Contents(path_), "old");
    // path_ is a file, so nothing can be created beneath it.
    EXPECT_FALSE(SaveFile(path_ + "/inside", QByteArray("x"), &error));
    EXPECT_FALSE(error.isEmpty());
}

// A file size limit makes the writes themselves fail part-way, as a full disk would.
TEST_F(SafeFileTest, AWriteThatFailsPartWayLeavesTheOldFile) {
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // With the signal ignored, a write beyond the limit returns an error instead of ending the
    // process.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved_ok = SaveFile(path_, QByteArray(1 << 20, 'x'));
    // Limit and handler are restored before the checks, so that later writes of the test program
    // are not affected.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(saved_ok);
    EXPECT_EQ(Contents(path_), "old");
}

}  // namespace
}  // namespace platform
