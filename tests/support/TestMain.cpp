#include <QCoreApplication>

#include <gtest/gtest.h>

// Tests that need windows link gui_test_main instead, which makes a QApplication.
int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
