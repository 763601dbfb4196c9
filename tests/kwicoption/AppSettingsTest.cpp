/*
 * Tests the settings object: its values before and after a load, the round trip through the stored
 * profile, the check on the engine's encoding, scoped overrides and change watchers. Where saving
 * matters, one AppSettings writes and another reads, so the profile is the only link between them.
 * Raw profile reads and writes pin the stored key names and formats. Scoped overrides act on the
 * object that GetAppSettings returns, not on a local one.
 */
#include <gtest/gtest.h>

#include "ProfileFixture.h"
#include "kwicoption/AppSettings.h"
#include "kwicoption/ScopedSetting.h"
#include "platform/Profile.h"

namespace kwicoption {
namespace {

using AppSettingsTest = ProfileFixture;

TEST_F(AppSettingsTest, InitialValuesThenDefaultsFromAnEmptyProfile) {
    AppSettings settings;
    // A new object holds initial values that are not the defaults: Load on an empty profile turns
    // "ShiftJIS" into "Shift_JIS" and the splitter height from 0 into 2147483647. Code that reads
    // a setting before Load sees the first set.
    EXPECT_EQ(settings.Get(setting::EngineEncode), "ShiftJIS");
    EXPECT_EQ(settings.Get(setting::SplitterHeightKwic), 0);
    EXPECT_EQ(settings.GetContextQueryText(), "-0S +0S");
    settings.Load();
    EXPECT_EQ(settings.Get(setting::EngineEncode), "Shift_JIS");
    EXPECT_EQ(settings.Get(setting::SplitterHeightKwic), 2147483647);
    EXPECT_EQ(settings.Get(setting::PropertyBoxRowHeight), 14);
    EXPECT_TRUE(settings.Get(setting::DetailMode));
    EXPECT_EQ(settings.Get(setting::ColTitles)[6], "Center");
    EXPECT_EQ(settings.Get(setting::SortKeys)[1], 4);
    EXPECT_EQ(settings.GetContextQueryText(), "-1S +1S");
    EXPECT_EQ(settings.GetCompoundWordModes(), "w w");
}

TEST_F(AppSettingsTest, ValuesRoundTripUnderTheirNames) {
    // Each name must come back in the spelling that was set: "ShiftJIS" stays so and does not
    // become the default's "Shift_JIS". From the second round on, Load finds what the round before
    // saved.
    for (const char* encoding : {"ShiftJIS", "EUC_JP", "UTF-8"}) {
        AppSettings settings;
        settings.Load();
        settings.Set(setting::EngineEncode, encoding);
        settings.Set(setting::WindowLeft, 17);
        settings.Set(setting::EngineLastCorpus, QString::fromUtf8("/コーパス/a.def;"));
        std::array<int, 9> widths = settings.Get(setting::ColWidths);
        widths[8] = 99;
        settings.Set(setting::ColWidths, widths);
        settings.Set(setting::CompoundWordQueryMode, true);
        // The length is given because the state begins with a zero byte; without it the array
        // would end there and hold nothing. The eight bytes are 0, 1 and the six letters.
        settings.SetDockState(QByteArray("\0\1layout", 8));
        settings.Save();
        AppSettings back;
        back.Load();
        EXPECT_EQ(back.Get(setting::EngineEncode), encoding);
        EXPECT_EQ(back.Get(setting::WindowLeft), 17);
        EXPECT_EQ(back.Get(setting::EngineLastCorpus), settings.Get(setting::EngineLastCorpus));
        EXPECT_EQ(back.Get(setting::ColWidths)[8], 99);
        EXPECT_EQ(back.DockState(), settings.DockState());
        // Only the query's mode was changed, so the default "w w" becomes "c w".
        EXPECT_EQ(back.GetCompoundWordModes(), "c w");
    }
    // The keys are read directly, since a wrong key name used by both Save and Load would pass the
    // round trip above. The encoding is that of the last round, and a list entry carries its
    // index, so widths[8] lies under ColWidth-8.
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
        // True when the name is accepted; it then keeps the spelling it was stored in, so "utf8"
        // is not rewritten as "UTF-8".
        bool kept;
    };
    const Case cases[] = {{"shift-jis", true}, {"eucjp", true}, {"utf8", true},   {"Bogus-9", false},
                          {"UTF-16", false},   {"", false},     {"latin1", false}};
    for (const Case& c : cases) {
        // Written straight into the profile, because Set would refuse the bad names and they would
        // never reach Load.
        platform::OpenProfile()->setValue("Settings/Engine.Encode", QString::fromLatin1(c.stored));
        AppSettings settings;
        settings.Load();
        EXPECT_EQ(settings.Get(setting::EngineEncode),
                  c.kept ? QString::fromLatin1(c.stored) : QStringLiteral("Shift_JIS"))
            << c.stored;
        // Taking the rejected name also clears it, which is why the second call below finds none.
        const std::optional<QString> rejected = settings.TakeRejectedEngineEncode();
        EXPECT_EQ(rejected.has_value(), !c.kept) << c.stored;
        if (rejected) {
            EXPECT_EQ(*rejected, QString::fromLatin1(c.stored));
        }
        EXPECT_FALSE(settings.TakeRejectedEngineEncode()) << "told once only";
        EXPECT_FALSE(settings.Set(setting::EngineEncode, QStringLiteral("nonsense")));
        EXPECT_EQ(settings.Get(setting::EngineEncode),
                  c.kept ? QString::fromLatin1(c.stored) : QStringLiteral("Shift_JIS"));
    }
}

TEST_F(AppSettingsTest, TheMainSaveLeavesTheEditorsSections) {
    AppSettings editor;
    editor.Load();
    editor.Set(setting::DetailMode, false);
    std::array<int, 7> widths = editor.Get(setting::CandidatesColWidths);
    widths[3] = 5;
    editor.Set(setting::CandidatesColWidths, widths);
    editor.Set(setting::DispMode, 1);
    // DetailMode is stored in the Lunet section and DispMode in the Borvo section, so both saves
    // are needed before the main object comes in.
    editor.SaveLunetSettings();
    editor.SaveBorvoSettings();
    AppSettings main;
    main.Load();
    // The main object now holds the opposite values. If its Save wrote them, the last writer would
    // win and `back` would read true and 0 instead of the editors' false and 1.
    main.Set(setting::DetailMode, true);
    main.Set(setting::DispMode, 0);
    main.Save();
    AppSettings back;
    back.Load();
    EXPECT_FALSE(back.Get(setting::DetailMode));
    EXPECT_EQ(back.Get(setting::CandidatesColWidths)[3], 5);
    EXPECT_EQ(back.Get(setting::DispMode), 1);
}

TEST_F(AppSettingsTest, ContextTextAndTheEncodingName) {
    AppSettings settings;
    // The unit picks the letter, 1 for W and 2 for S, while the two counts keep their signs: 2
    // before and 3 after give "-2W +3W".
    settings.Set(setting::ContextQueryUnit, 1);
    settings.Set(setting::ContextQueryPre, 2);
    settings.Set(setting::ContextQueryPost, 3);
    EXPECT_EQ(settings.GetContextQueryText(), "-2W +3W");
    settings.Set(setting::ContextQueryUnit, 2);
    EXPECT_EQ(settings.GetContextQueryText(), "-2S +3S");
    // GetEngineEncoding does not look at the local `settings`, so the value has to be put in place
    // by an override.
    const ScopedSetting encoding(setting::EngineEncode, "EUC_JP");
    EXPECT_EQ(GetEngineEncoding(), "EUC_JP");
}

// An override holds for its scope and then gives back what it found; one that the check refuses changes nothing.
TEST_F(AppSettingsTest, AScopedOverrideGivesBackTheValueItFound) {
    AppSettings& settings = GetAppSettings();
    settings.Set(setting::EngineEncode, "UTF-8");
    settings.Set(setting::SortKeys, {1, 2, 3, 4, 5, 6, 7});
    {
        const ScopedSetting encoding(setting::EngineEncode, "EUC_JP");
        const ScopedSetting keys(setting::SortKeys, {0, 4, 0, 0, 0, 0, 0});
        EXPECT_EQ(settings.Get(setting::EngineEncode), "EUC_JP");
        EXPECT_EQ(settings.Get(setting::SortKeys)[0], 0);
        // Locals go in reverse order, so this one ends first. It must give back nothing of its
        // own, and the outer override then restores "UTF-8".
        const ScopedSetting refused(setting::EngineEncode, "Bogus-9");
        EXPECT_EQ(settings.Get(setting::EngineEncode), "EUC_JP");
    }
    EXPECT_EQ(settings.Get(setting::EngineEncode), "UTF-8");
    EXPECT_EQ(settings.Get(setting::SortKeys), (std::array<int, 7>{1, 2, 3, 4, 5, 6, 7}));
}

// A watcher hears each new value of its own key, not a value set again nor a refused one, and nothing once its
// window is gone.
TEST_F(AppSettingsTest, WatchersHearTheChangesOfTheirKey) {
    AppSettings settings;
    int heard = 0;
    {
        // The watches are tied to this object's life. It goes at the end of the block, so the Set
        // after the block must not be heard.
        QObject window;
        settings.Watch(setting::LineTags, &window, [&] { ++heard; });
        settings.Set(setting::LineTags, {4, 0, 1, 2, 3, 5, 6});
        EXPECT_EQ(heard, 1);
        settings.Set(setting::LineTags, {4, 0, 1, 2, 3, 5, 6});
        settings.Set(setting::ShowShortPOSCat, false);
        EXPECT_EQ(heard, 1) << "the same value again, or another key";
        settings.Watch(setting::EngineEncode, &window, [&] { ++heard; });
        settings.Set(setting::EngineEncode, "Bogus-9");
        EXPECT_EQ(heard, 1) << "a refused value";
        // Both watched keys change here: LineTags goes from the list set above to its default, and
        // EngineEncode from its initial "ShiftJIS" to "Shift_JIS". That takes the count from 1 to
        // 3.
        settings.Load();
        EXPECT_EQ(heard, 3) << "the values that Load brings";
    }
    settings.Set(setting::LineTags, {0, 4, 1, 2, 3, 5, 6});
    EXPECT_EQ(heard, 3);
}

// Flags are stored as the numbers 0 and 1, lists as one numbered value an entry, as profiles have always held them.
TEST_F(AppSettingsTest, StoredProfilesLoadAsBefore) {
    {
        // The block lets this profile object go before the settings open the profile themselves.
        const auto profile = platform::OpenProfile();
        profile->setValue("Settings/View.ShowWordTip", 0);
        profile->setValue("Settings/Engine.PreEraseFlag", 1);
        profile->setValue("Settings/Engine.SortKey-1", 6);
        profile->setValue("Lunet/DetailMode", 0);
        profile->setValue("Borvo/DispMode", 1);
    }
    AppSettings settings;
    settings.Load();
    EXPECT_FALSE(settings.Get(setting::ShowWordTip));
    EXPECT_TRUE(settings.Get(setting::EnginePreEraseFlag));
    EXPECT_EQ(settings.Get(setting::SortKeys)[1], 6);
    EXPECT_FALSE(settings.Get(setting::DetailMode));
    EXPECT_EQ(settings.Get(setting::DispMode), 1);
    settings.Set(setting::ShowWordTip, true);
    settings.Save();
    const auto profile = platform::OpenProfile();
    // Compared as text, because a flag stored as a bool would read "true" here. The sort key was
    // loaded and not touched, and Save must write it back as it was.
    EXPECT_EQ(profile->value("Settings/View.ShowWordTip").toString(), "1");
    EXPECT_EQ(profile->value("Settings/Engine.SortKey-1").toString(), "6");
}

}  // namespace
}  // namespace kwicoption
