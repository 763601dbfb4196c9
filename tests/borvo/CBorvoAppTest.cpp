#include <QAction>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "borvo/CBorvoApp.h"
#include "borvo/CBorvoMainFrame.h"
#include "borvo/Commands.h"
#include "kwicoption/CFontManager.h"
#include "platform/Profile.h"
#include "platform/ui/QueuedAnswers.h"

namespace borvo {
namespace {

// The editor's trees draw with the main program's fonts: the built-in ones where the user stored none, and the
// user's own, from the main program's profile, where they did. Its about box has its own caption.
TEST(CBorvoApp, StartsWithTheBuiltInFontsAndTheUsersStoredOverThemAndNamesItselfInItsAboutBox) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString usual = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());
    platform::OpenProfile()->setValue(QStringLiteral("UserFonts/SmallAlphaNumeric"),
                                      kwicoption::FontRecord::Make(QStringLiteral("Arial"), 20, 700, false).ToBytes());
    platform::ui::QueuedAnswers answers([](const platform::ui::PromptRequest& request) {
        ADD_FAILURE() << "Unexpected prompt: " << request.text.toStdString();
    });
    answers.AnswerMessage(QMessageBox::Ok);  // the usage message for an empty command line

    CBorvoApp app;
    ASSERT_TRUE(app.InitInstance({}));
    ASSERT_TRUE(app.MainFrame());
    kwicoption::CFontManager& fonts = kwicoption::GetFontManager();
    EXPECT_EQ(fonts.GetFont(QStringLiteral("KwicColumnPrimary")).height, 16);
    EXPECT_EQ(fonts.GetFont(QStringLiteral("KwicColumnTitle")).Face(), QStringLiteral("Arial"));
    EXPECT_EQ(fonts.GetFont(QStringLiteral("SmallAlphaNumeric")).height, 20);
    EXPECT_EQ(fonts.GetFont(QStringLiteral("SmallAlphaNumeric")).weight, 700);
    answers.AnswerMessage(QMessageBox::Ok);
    FindAction(app.MainFrame(), kAbout)->trigger();
    ASSERT_EQ(answers.Asked().size(), 2U);
    EXPECT_EQ(answers.Asked()[1].caption, QStringLiteral("バージョン情報 Borvo"));
    EXPECT_EQ(answers.Asked()[1].text, QStringLiteral("Borvo Version 1.0"));
    EXPECT_EQ(answers.Unused(), 0U);
    app.ExitInstance();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, usual);
}

}  // namespace
}  // namespace borvo
