#include <gtest/gtest.h>

#include "ProfileFixture.h"
#include "kwicoption/AppSettings.h"
#include "platform/Profile.h"

namespace kwicoption {
namespace {

using AppSettingsTest = ProfileFixture;

TEST_F(AppSettingsTest, InitialValuesThenDefaultsFromAnEmptyProfile) {
    AppSettings settings;
    EXPECT_EQ(settings.EngineEncode(), "ShiftJIS");
    EXPECT_EQ(settings.splitterHeightKwic, 0);
    EXPECT_EQ(settings.GetContextQueryText(), "-0S +0S");
    settings.Load();
    EXPECT_EQ(settings.EngineEncode(), "Shift_JIS");
    EXPECT_EQ(settings.splitterHeightKwic, 2147483647);
    EXPECT_EQ(settings.propertyBoxRowHeight, 14);
    EXPECT_EQ(settings.detailMode, 1);
    EXPECT_EQ(settings.colTitle[6], "Center");
    EXPECT_EQ(settings.sortKey[1], 4);
    EXPECT_EQ(settings.GetContextQueryText(), "-1S +1S");
    EXPECT_EQ(settings.GetCompoundWordModes(), "w w");
}

TEST_F(AppSettingsTest, ValuesRoundTripUnderTheirNames) {
    for (const char* encoding : {"ShiftJIS", "EUC_JP", "UTF-8"}) {
        AppSettings settings;
        settings.Load();
        settings.SetEngineEncode(encoding);
        settings.windowLeft = 17;
        settings.engineLastCorpus = QString::fromUtf8("/コーパス/a.def;");
        settings.colWidth[8] = 99;
        settings.compoundWordQueryMode = 1;
        settings.dockState = QByteArray("\0\1layout", 8);
        settings.Save();
        AppSettings back;
        back.Load();
        EXPECT_EQ(back.EngineEncode(), encoding);
        EXPECT_EQ(back.windowLeft, 17);
        EXPECT_EQ(back.engineLastCorpus, settings.engineLastCorpus);
        EXPECT_EQ(back.colWidth[8], 99);
        EXPECT_EQ(back.dockState, settings.dockState);
        EXPECT_EQ(back.GetCompoundWordModes(), "c w");
    }
    const auto profile = platform::OpenProfile();
    EXPECT_EQ(profile->value("Settings/Engine.Encode").toString(), "UTF-8");
    EXPECT_EQ(profile->value("Window/WindowLeft").toInt(), 17);
    EXPECT_EQ(profile->value("Settings/KwicView.ColWidth-8").toInt(), 99);
}

// A name that the engine does not speak, stored by an older dialog or typed into the profile, gives way to the
// default once, and is told once; the setter refuses one and keeps what was there.
TEST_F(AppSettingsTest, AnEncodingTheEngineDoesNotSpeakGivesWayToTheDefault) {
    struct Case {
        const char* stored;
        bool kept;
    };
    const Case cases[] = {{"shift-jis", true}, {"eucjp", true}, {"utf8", true},   {"Bogus-9", false},
                          {"UTF-16", false},   {"", false},     {"latin1", false}};
    for (const Case& c : cases) {
        platform::OpenProfile()->setValue("Settings/Engine.Encode", QString::fromLatin1(c.stored));
        AppSettings settings;
        settings.Load();
        EXPECT_EQ(settings.EngineEncode(), c.kept ? QString::fromLatin1(c.stored) : QStringLiteral("Shift_JIS"))
            << c.stored;
        const std::optional<QString> rejected = settings.TakeRejectedEngineEncode();
        EXPECT_EQ(rejected.has_value(), !c.kept) << c.stored;
        if (rejected) {
            EXPECT_EQ(*rejected, QString::fromLatin1(c.stored));
        }
        EXPECT_FALSE(settings.TakeRejectedEngineEncode()) << "told once only";
        EXPECT_FALSE(settings.SetEngineEncode(QStringLiteral("nonsense")));
        EXPECT_EQ(settings.EngineEncode(), c.kept ? QString::fromLatin1(c.stored) : QStringLiteral("Shift_JIS"));
    }
}

TEST_F(AppSettingsTest, TheMainSaveLeavesTheEditorsSections) {
    AppSettings editor;
    editor.Load();
    editor.detailMode = 0;
    editor.candidatesColWidth[3] = 5;
    editor.dispMode = 1;
    editor.SaveLunetSettings();
    editor.SaveBorvoSettings();
    AppSettings main;
    main.Load();
    main.detailMode = 1;
    main.dispMode = 0;
    main.Save();
    AppSettings back;
    back.Load();
    EXPECT_EQ(back.detailMode, 0);
    EXPECT_EQ(back.candidatesColWidth[3], 5);
    EXPECT_EQ(back.dispMode, 1);
}

TEST_F(AppSettingsTest, ContextTextAndTheEncodingName) {
    AppSettings settings;
    settings.contextQueryUnit = 1;
    settings.contextQueryPre = 2;
    settings.contextQueryPost = 3;
    EXPECT_EQ(settings.GetContextQueryText(), "-2W +3W");
    settings.contextQueryUnit = 2;
    EXPECT_EQ(settings.GetContextQueryText(), "-2S +3S");
    GetAppSettings().SetEngineEncode("EUC_JP");
    EXPECT_EQ(GetEngineEncoding(), "EUC_JP");
}

}  // namespace
}  // namespace kwicoption
