/*
 * Checks that a program is looked up beside the running one and on the PATH, and that an unknown
 * or empty name gives an empty path.
 */
#include <QCoreApplication>
#include <QFileInfo>

#include <gtest/gtest.h>

#include "platform/ProgramPaths.h"

namespace platform {
namespace {

TEST(ProgramPaths, FindsAProgramBesideThisOneThenOnThePath) {
    const QString self = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    EXPECT_EQ(FindProgram(self), QCoreApplication::applicationFilePath());
    // The suffix is ignored when the file exists without it.
    EXPECT_EQ(FindProgram(self + ".exe"), QCoreApplication::applicationFilePath());
    EXPECT_EQ(QFileInfo(FindProgram("sh")).fileName(), "sh");
    EXPECT_TRUE(FindProgram("no-such-program-anywhere").isEmpty());
    EXPECT_TRUE(FindProgram("").isEmpty());
}

}  // namespace
}  // namespace platform
