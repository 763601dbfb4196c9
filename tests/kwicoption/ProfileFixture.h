#pragma once

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/Profile.h"

namespace kwicoption {

// Each test gets a profile of its own in a throw-away folder, never the user's.
class ProfileFixture : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        qputenv("XDG_CONFIG_HOME", folder_.path().toUtf8());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder_.path());
    }
    QTemporaryDir folder_;
};

}  // namespace kwicoption
