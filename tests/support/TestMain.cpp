#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Tests that need windows link gui_test_main instead, which makes a QApplication.
int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    // The engines that a test starts keep their corpus images in a cache folder of the test's own.
    const QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
