/*
 * Renders the word tip off screen and checks its size, its lines and its painted pixels, then its
 * placing and visibility. The corpus decides which attributes get a line and so how tall the tip
 * is; the word then fills those lines.
 */
#include <QImage>

#include <gtest/gtest.h>

#include "engine/model/AttributeNames.h"
#include "widgets/CWordTip.h"

namespace widgets {
namespace {

int InkRows(const QImage& image) {
    // Lines of the tip with any dark pixel inside its border.
    int rows = 0;
    // The two outermost pixels on each side are skipped, so the frame does not count as ink.
    for (int y = 2; y < image.height() - 2; ++y) {
        for (int x = 2; x < image.width() - 2; ++x) {
            if (qGray(image.pixel(x, y)) < 100) {
                ++rows;
                break;
            }
        }
    }
    return rows;
}

TEST(CWordTip, SizeAndLinesFollowTheCorpusSelection) {
    QWidget owner;
    CWordTip tip(&owner);
    // The height is 12 per line plus 4: seven lines give 88, and the three below give 40.
    EXPECT_EQ(tip.size(), QSize(100, 88));
    EXPECT_EQ(tip.Lines().size(), 7U);

    engine::Corpus corpus;
    corpus.attributes = {engine::Morph, engine::Pos, engine::Base};
    tip.SetAttributes(&corpus);
    EXPECT_EQ(tip.size(), QSize(100, 40));
    tip.SetAttributes(nullptr);  // keeps the list it has
    EXPECT_EQ(tip.Lines(), (std::vector<int>{engine::Morph, engine::Pos, engine::Base}));

    const QImage empty = tip.grab().toImage();
    engine::KwicProperty word;
    word.SetValue(engine::Morph, QString::fromUtf8("日本"));
    word.SetValue(engine::Base, QStringLiteral("base"));
    tip.SetWord(word);
    const QImage shown = tip.grab().toImage();
    EXPECT_EQ(InkRows(empty), 0);
    EXPECT_GT(InkRows(shown), 10);  // two lines of text: the morph and, after an empty pos line, the base
    // Lines start at 2 and are 12 high, so the second one, pos, covers 14 to 25, and 14 + 6 is its
    // middle.
    EXPECT_EQ(shown.pixelColor(50, 14 + 6), QColor(255, 255, 210)) << "the pos line stays empty";
}

TEST(CWordTip, ShowMovesToThePositionEvenWhenHiding) {
    QWidget owner;
    CWordTip tip(&owner);
    tip.SetPosition({30, 40});
    tip.Show(false);
    EXPECT_EQ(tip.pos(), QPoint(30, 40));
    EXPECT_FALSE(tip.IsShown());
    tip.Show(true);
    // Qt reports a child of a hidden widget as not visible, and the owner is never shown, so this
    // also proves that the tip is a window of its own.
    EXPECT_TRUE(tip.isVisible());
    EXPECT_TRUE(tip.IsShown());
    tip.Show(false);
    EXPECT_FALSE(tip.isVisible());
}

}  // namespace
}  // namespace widgets
