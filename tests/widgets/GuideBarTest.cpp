/*
 * Checks the guide table, whose first column names attributes and whose second shows the values of
 * the current word. The corpus chooses the rows and their order, and ShowWord then fills just
 * those rows.
 */
#include <QTableWidget>

#include <gtest/gtest.h>

#include "engine/model/AttributeNames.h"
#include "engine/model/Corpus.h"
#include "widgets/CPropertyGuideBar.h"

namespace widgets {
namespace {

QStringList Column(const CPropertyGuideBar& bar, int column) {
    QStringList texts;
    for (int row = 0; row < bar.List()->rowCount(); ++row) texts << bar.List()->item(row, column)->text();
    return texts;
}

engine::KwicProperty Word(const QString& morph, const QString& pos) {
    engine::KwicProperty word;
    word.SetValue(engine::Morph, morph);
    word.SetValue(engine::Pos, pos);
    // The base differs from the morph, so a value written to the wrong row shows up.
    word.SetValue(engine::Base, morph + "-base");
    return word;
}

TEST(GuideBar, ShowsTheCorpusAttributesOfTheWord) {
    CPropertyGuideBar bar(nullptr);
    EXPECT_EQ(bar.windowTitle(), "Guide");
    EXPECT_EQ(Column(bar, 0), (QStringList{"morph", "reading", "pronunciation", "base", "pos", "ctype", "cform"}));

    engine::Corpus corpus;
    corpus.attributes = {engine::Pos, engine::Morph, engine::Base};
    bar.SetAttributes(&corpus);
    // The rows keep the corpus order, pos before morph, and the table stays at seven rows with the
    // spare names blank.
    EXPECT_EQ(Column(bar, 0), (QStringList{"pos", "morph", "base", "", "", "", ""}));
    // Row 4 has no attribute now, so the text put there shows whether ShowWord touches rows beyond
    // the corpus's three.
    bar.List()->item(4, 1)->setText("left alone");
    bar.ShowWord(Word("本", "名詞"), true);
    EXPECT_EQ(Column(bar, 1), (QStringList{"名詞", "本", "本-base", "", "left alone", "", ""}));

    // The same word again is not rewritten with only-if-new, and is without it.
    bar.List()->item(0, 1)->setText("stale");
    bar.ShowWord(Word("本", "名詞"), true);
    EXPECT_EQ(bar.List()->item(0, 1)->text(), "stale");
    bar.ShowWord(Word("本", "名詞"), false);
    EXPECT_EQ(bar.List()->item(0, 1)->text(), "名詞");
    bar.ShowWord(Word("を", "助詞"), true);
    EXPECT_EQ(bar.List()->item(1, 1)->text(), "を");

    // A null corpus brings back the full list of seven and empties the values, including the text
    // left in row 4.
    bar.SetAttributes(nullptr);
    EXPECT_EQ(Column(bar, 0)[6], "cform");
    EXPECT_EQ(Column(bar, 1), QStringList(7, QString()));
}

}  // namespace
}  // namespace widgets
