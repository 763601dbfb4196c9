/*
 * Tests that the fonts survive a save and load through the UserFonts part of the profile, that
 * stored values of another size or type are passed over, and that listeners hear of updates. Fonts
 * are found by name and handed out as references, so a caller changes them in place and may hold
 * them across a load.
 */
#include <gtest/gtest.h>

#include "ProfileFixture.h"
#include "kwicoption/CFontManager.h"

namespace kwicoption {
namespace {

using CFontManagerTest = ProfileFixture;

TEST_F(CFontManagerTest, FontsRoundTripAndKeepTheirObjects) {
    CFontManager fonts;
    fonts.CreateDefaultFonts();
    FontRecord& primary = fonts.GetFont("KwicColumnPrimary");
    EXPECT_EQ(primary.Face(), QString::fromUtf8("ＭＳ Ｐゴシック"));
    EXPECT_EQ(GetFontHeight(fonts.GetFont("KwicRowDummy")), 40);
    EXPECT_TRUE(fonts.GetFont("KwicColumnPrimaryBI").italic);
    primary = FontRecord::Make(QString::fromUtf8("IPAゴシック"), 20, 700, true);
    // Forty characters do not fit into the record: the face keeps 31 of them, and the stored value
    // stays at 92 bytes.
    fonts.GetFont("Grid").SetFace(QString(40, u'x'));
    {
        const auto profile = platform::OpenProfile();
        fonts.SaveToRegistry(*profile);
        EXPECT_EQ(profile->value("UserFonts/Grid").toByteArray().size(), 92);
    }
    CFontManager loaded;
    loaded.CreateDefaultFonts();
    // Load must fill the existing record, or references taken before it would no longer show the
    // manager's font.
    FontRecord* kept = &loaded.GetFont("KwicColumnPrimary");
    loaded.LoadFromRegistry(*platform::OpenProfile());
    EXPECT_EQ(&loaded.GetFont("KwicColumnPrimary"), kept);
    EXPECT_EQ(kept->Face(), QString::fromUtf8("IPAゴシック"));
    EXPECT_EQ(kept->height, 20);
    EXPECT_EQ(kept->weight, 700);
    EXPECT_TRUE(kept->italic);
    EXPECT_EQ(loaded.GetFont("Grid").Face(), QString(31, u'x'));
}

TEST_F(CFontManagerTest, ValuesThatAreNotRecordsAreIgnored) {
    {
        const auto profile = platform::OpenProfile();
        // These two are one byte short of and one byte over the record's 92. The third, 46 UTF-16
        // units, has the right size but is a string and not bytes.
        profile->setValue("UserFonts/Grid", QByteArray(91, 'a'));
        profile->setValue("UserFonts/KwicColumnTitle", QByteArray(93, 'a'));
        profile->setValue("UserFonts/SmallAlphaNumeric", QString(46, u'a'));
    }
    CFontManager fonts;
    fonts.CreateDefaultFonts();
    fonts.LoadFromRegistry(*platform::OpenProfile());
    EXPECT_EQ(fonts.GetFont("Grid").height, 12);
    EXPECT_EQ(fonts.GetFont("KwicColumnTitle").Face(), "Arial");
    EXPECT_EQ(fonts.GetFont("SmallAlphaNumeric").height, 11);
}

TEST_F(CFontManagerTest, UnknownNamesAndListeners) {
    CFontManager fonts;
    FontRecord& fallback = fonts.GetFont("Nothing");
    // An unknown name gives the same lasting record each time, not a new one for each call.
    EXPECT_EQ(&fonts.GetFont("Nothing"), &fallback);
    EXPECT_EQ(fallback.height, 12);

    struct Counter final : CFontUpdateListener {
        void OnFontUpdate() override { ++count; }
        int count = 0;
    };
    fonts.NotifyListeners();
    Counter a;
    Counter b;
    fonts.AddListener(&a);
    fonts.AddListener(&b);
    // A listener added twice is called twice, and one removal takes out both entries. So `a`
    // counts 2 in the first round and none in the second, while `b` counts 1 in each.
    fonts.AddListener(&a);
    fonts.NotifyListeners();
    fonts.RemoveListener(&a);
    fonts.NotifyListeners();
    EXPECT_EQ(a.count, 2);
    EXPECT_EQ(b.count, 2);
}

}  // namespace
}  // namespace kwicoption
