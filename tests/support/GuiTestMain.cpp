#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/ui/QueuedAnswers.h"

// Windows are real, on the screen that DISPLAY names (Xvfb in the test runs), else on Qt's offscreen platform.
// No real prompt ever opens: a prompt that a test did not queue an answer for fails the test.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    // The engines that a test starts keep their corpus images in a cache folder of the test's own.
    const QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
    testing::InitGoogleTest(&argc, argv);
    const platform::ui::QueuedAnswers unexpected([](const platform::ui::PromptRequest& request) {
        ADD_FAILURE() << "Unexpected prompt: " << request.text.toStdString();
    });
    return RUN_ALL_TESTS();
}
