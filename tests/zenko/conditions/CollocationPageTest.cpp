/*
 * Drives the collocation page of a search bar with simulated clicks and keys and compares three
 * views of the same state: the settings struct, the text line the page writes, and the enabled or
 * visible state of its controls. Each test calls Make first, which builds the bar on a small
 * corpus definition and brings the page to the front. Changes then go in through the widget
 * helpers, or as condition text through the bar, which hands a line starting with Q to this page.
 * Expected lines are compared as exact text, so a change to the order or spacing of the fields
 * breaks them.
 */
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QTest>

#include <stdexcept>

#include "widgets/Ids.h"
#include "zenko/conditions/CKwicSearchDlgCollocation.h"
#include "zenko/conditions/SearchBarFixture.h"
#include "zenko/ids/ControlIds.h"

namespace zenko {
namespace {

// Until Make has run, page_ is null and the helpers have nothing to search, so a test that skips
// it would fail on its first lookup.
class CollocationPageTest : public SearchBarFixture {
protected:
    // The extra text goes into the corpus definition, which is how a test chooses its own
    // attribute list. The page is brought to the front because the tests ask isVisible, which in
    // Qt is true for a control only when its ancestors are shown too.
    void Make(const QString& more = QString()) {
        MakeBar(Definition("a.def", "a", more));
        bar_->ShowPage(SearchPage::Collocation);
        page_ = static_cast<CKwicSearchDlgCollocation*>(bar_->GetPage(SearchPage::Collocation));
    }
    template <class Control = QLineEdit>
    Control* Find(int id) {
        // A missing control is reported with its id and null is returned. The check is an EXPECT
        // because the ASSERT macros need a function that returns void.
        Control* control = page_->findChild<Control*>(widgets::IdName(id));
        EXPECT_TRUE(control) << id;
        return control;
    }
    QListWidget* List() { return Find<QListWidget>(zenko::ids::collocation_page::kAttributes); }
    // Plain clicks add up in this list, and a click on a selected row takes it out again. Row 0 is
    // selected by default, so without the clearing Select({0, 4}) would leave row 4 alone.
    void Select(std::initializer_list<int> rows) {
        List()->clearSelection();
        // An item view gets its mouse events through its viewport, and visualItemRect is in
        // viewport coordinates as well, so the two fit together.
        for (int row : rows) QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, RowCenter(row));
    }
    QPoint RowCenter(int row) { return List()->visualItemRect(List()->item(row)).center(); }
    // Takes the box index to be the same number as the statistic. One arrow key moves one entry,
    // so going from 4 to 2 passes through 3 and the page sees each change on the way, as it would
    // from a user.
    void Choose(int statistic) {
        QComboBox* box = Find<QComboBox>(zenko::ids::collocation_page::kStatistic);
        box->setFocus();
        while (box->currentIndex() < statistic) QTest::keyClick(box, Qt::Key_Down);
        while (box->currentIndex() > statistic) QTest::keyClick(box, Qt::Key_Up);
    }
    // Empties the field first, since keyClicks would otherwise add to the default text. Keys pass
    // through the field's own input handling, which setText would skip in part.
    void Type(int id, const QString& text) {
        QLineEdit* field = Find(id);
        field->clear();
        QTest::keyClicks(field, text);
    }
    std::string Line() {
        return Written([&](auto& r) { page_->WriteCondition(r, ConditionMode::Search); });
    }
    void Read(std::string_view text) { bar_->ReadConditions(text, engine::Encoding::Utf8()); }

    CKwicSearchDlgCollocation* page_ = nullptr;
};

TEST_F(CollocationPageTest, DefaultsGiveTheDefaultLineAndSettings) {
    Make();
    // In order: statistic, number of listed attributes, one flag per attribute, window left and
    // right, minimum frequency, minimum length, maximum gap width, maximum gaps, exact match.
    EXPECT_EQ(Line(), "Q (0 7 (1 0 0 0 0 0 0 ) 5 5 1 1 0 0 1 )\n");
    const CollocationParams params = bar_->GetCollocationParams();
    EXPECT_EQ(params.statistic, CollocationParams::RawFrequency);
    EXPECT_EQ(params.attributes, (std::array<bool, 7>{true, false, false, false, false, false, false}));
    EXPECT_EQ(params.windowLeft, 5);
    EXPECT_EQ(params.minFrequency, 1);
    EXPECT_EQ(params.maxGapWidth, 0);  // no gaps allowed
    EXPECT_TRUE(params.exactMatch);
    EXPECT_TRUE(Find<QLabel>(zenko::ids::collocation_page::kGapsLabel)->isVisible());
    EXPECT_FALSE(Find<QLabel>(zenko::ids::collocation_page::kMaxGapsLabel)->isVisible());
}

TEST_F(CollocationPageTest, SettingsFollowTheControls) {
    Make();
    Select({1, 3});
    Choose(CollocationParams::SequenceMining);
    Type(zenko::ids::collocation_page::kMinFrequency, "10");
    // Type has already removed the default 1, so no number is left and the setting becomes 0
    // instead of falling back to the default.
    Type(zenko::ids::collocation_page::kMinLength, "x");  // not a number
    Type(zenko::ids::collocation_page::kMaxGaps, "2");
    Type(zenko::ids::collocation_page::kStopWords, "a, b;;c d");
    CollocationParams params = page_->GetParams();
    EXPECT_EQ(params.attributes, (std::array<bool, 7>{false, true, false, true, false, false, false}));
    EXPECT_EQ(params.minFrequency, 10);
    EXPECT_EQ(params.minLength, 0);
    // The width field has not been filled in. Empty means no limit here because gaps are allowed;
    // with the default of 0 gaps the same empty field gives 0.
    EXPECT_EQ(params.maxGapWidth, CollocationParams::kNoGapLimit);
    EXPECT_EQ(params.maxGaps, 2);
    // Commas, semicolons and spaces all separate words, and the empty piece between the two
    // semicolons is dropped.
    EXPECT_EQ(params.stopWords, (QStringList{"a", "b", "c", "d"}));
    Type(zenko::ids::collocation_page::kMaxGapWidth, " 3 ");
    EXPECT_EQ(page_->GetParams().maxGapWidth, 3);
    Type(zenko::ids::collocation_page::kMaxGaps, "0");
    // The width field still holds 3, but with no gaps allowed the setting is 0 whatever the field
    // says.
    EXPECT_EQ(page_->GetParams().maxGapWidth, 0);

    Choose(CollocationParams::NgramLeft);
    // For an n-gram the settings name the first attribute alone, although rows 1 and 3 are still
    // selected in the list. The selection is kept for when a statistic that uses it comes back.
    EXPECT_EQ(page_->GetParams().attributes, (std::array<bool, 7>{true, false, false, false, false, false, false}));
    QTest::mouseClick(Find<QAbstractButton>(zenko::ids::collocation_page::kSelectAll), Qt::LeftButton);
    EXPECT_EQ(List()->selectedItems().size(), 2) << "the list is disabled for n-grams";
    Choose(CollocationParams::MIScore);
    QTest::mouseClick(Find<QAbstractButton>(zenko::ids::collocation_page::kSelectAll), Qt::LeftButton);
    EXPECT_EQ(List()->selectedItems().size(), 7);
    QTest::mouseClick(Find<QAbstractButton>(zenko::ids::collocation_page::kClearAll), Qt::LeftButton);
    EXPECT_EQ(List()->selectedItems().size(), 0);

    // The arrows step the window between 0 and 5; a typed number stands.
    auto* left = Find<QSpinBox>(zenko::ids::collocation_page::kWindowLeft);
    QTest::keyClick(left, Qt::Key_Up);
    // The window is already at the upper limit for stepping, so the key leaves it there.
    EXPECT_EQ(left->value(), 5);
    left->setValue(8);
    EXPECT_EQ(page_->GetParams().windowLeft, 8);
    QTest::keyClick(left, Qt::Key_Down);
    // One step down from 8 would be 7, which is still above the limit for stepping, so the value
    // lands on 5.
    EXPECT_EQ(left->value(), 5);
}

TEST_F(CollocationPageTest, ControlsAreEnabledByStatistic) {
    Make();
    // attributes, window, stop words, minimum frequency, minimum length, gaps
    const int groups[][2] = {
        {zenko::ids::collocation_page::kAttributes, zenko::ids::collocation_page::kSelectAll},
        {zenko::ids::collocation_page::kWindowLeft, zenko::ids::collocation_page::kWindowLabel},
        {zenko::ids::collocation_page::kStopWords, zenko::ids::collocation_page::kStopWordsLabel},
        {zenko::ids::collocation_page::kMinFrequency, zenko::ids::collocation_page::kMinFrequencyLabel},
        {zenko::ids::collocation_page::kMinLength, zenko::ids::collocation_page::kMinLengthLabel},
        {zenko::ids::collocation_page::kMaxGaps, zenko::ids::collocation_page::kExactMatch}};
    // Rows are indexed by statistic and columns by group, in the order of the groups above. Row 4,
    // sequence mining, for example turns off the window alone. A new statistic needs a row here
    // and a place in the loop below.
    const bool expected[5][6] = {{true, true, false, false, false, false},
                                 {true, true, false, false, false, false},
                                 {false, true, false, true, true, false},
                                 {false, true, false, true, true, false},
                                 {true, false, true, true, true, true}};
    // The order goes up and down the box, so that a control left in the state of the statistic
    // before it would show.
    for (int statistic : {4, 2, 0, 3, 1}) {
        Choose(statistic);
        for (int group = 0; group < 6; ++group) {
            for (int id : groups[group]) {
                EXPECT_EQ(Find<QWidget>(id)->isEnabled(), expected[statistic][group]) << statistic << " " << id;
            }
        }
    }
}

// The flags follow the names, whatever order the corpus lists its attributes in.
TEST_F(CollocationPageTest, ACorpusListsItsAttributesInItsOwnOrder) {
    // These lines make the list show pos, morph, base in that order, with rows 0 to 2.
    Make("attrs=pos\nattrs=morph\nattrs=base\n");
    ASSERT_EQ(List()->count(), 3);
    EXPECT_EQ(List()->item(0)->text(), "pos");
    Select({1, 2});
    // Rows 1 and 2 are morph and base. In the settings an attribute has a fixed slot, here 0 and
    // 3, whatever its row in the list.
    EXPECT_EQ(page_->GetParams().attributes, (std::array<bool, 7>{true, false, false, true, false, false, false}));
    // The written line counts and flags the rows of the list instead: three rows, the last two
    // selected. Its flags therefore have a meaning only together with the corpus that was current.
    EXPECT_EQ(Line(), "Q (0 3 (0 1 1 ) 5 5 1 1 0 0 1 )\n");

    // A corpus change keeps the numbers and the statistic, and a real corpus empties the stop words.
    Choose(CollocationParams::SequenceMining);
    Type(zenko::ids::collocation_page::kMinFrequency, "7");
    Find(zenko::ids::collocation_page::kStopWords)->setText("の");
    bar_->SetCurrentCorpus(nullptr);
    // Without a corpus the list falls back to its full seven attributes with one selected, so the
    // earlier choice of two rows is gone.
    EXPECT_EQ(List()->count(), 7);
    EXPECT_EQ(List()->selectedItems().size(), 1);
    EXPECT_EQ(Find(zenko::ids::collocation_page::kStopWords)->text(), "の");
    bar_->SetCurrentCorpus(bar_->GetCurrentCorpus());
    EXPECT_EQ(Find(zenko::ids::collocation_page::kStopWords)->text(), "");
    EXPECT_EQ(Find(zenko::ids::collocation_page::kMinFrequency)->text(), "7");
    EXPECT_EQ(page_->GetParams().statistic, CollocationParams::SequenceMining);
}

TEST_F(CollocationPageTest, TheConditionFileKeepsTheSettings) {
    Make();
    Choose(CollocationParams::SequenceMining);
    Select({0, 4});
    Type(zenko::ids::collocation_page::kMinFrequency, "3");
    Type(zenko::ids::collocation_page::kMaxGaps, "2");
    QTest::mouseClick(Find<QAbstractButton>(zenko::ids::collocation_page::kExactMatch), Qt::LeftButton);
    std::string file;
    bar_->WriteConditions(file, engine::Encoding::Utf8());
    // An empty width with gaps allowed is written as unlimited and reads back empty.
    EXPECT_NE(file.find("[Collocation]\nQ (4 7 (1 0 0 0 1 0 0 ) 5 5 3 1 2147483647 2 0 )\n\n"), std::string::npos);

    // Other values are put in first, so that the checks after the second read cannot pass on state
    // left from before the file was written.
    Read("Q (0 1 (1 ) 1 1 9 9 9 9 1 )\n");
    EXPECT_EQ(Find(zenko::ids::collocation_page::kMaxGapWidth)->text(), "9");
    Read(file);
    EXPECT_EQ(Find(zenko::ids::collocation_page::kMaxGapWidth)->text(), "");
    EXPECT_EQ(page_->GetParams().maxGapWidth, CollocationParams::kNoGapLimit);
    EXPECT_FALSE(Find<QAbstractButton>(zenko::ids::collocation_page::kExactMatch)->isChecked());
    EXPECT_TRUE(Find<QLabel>(zenko::ids::collocation_page::kMaxGapsLabel)->isVisible());
    EXPECT_FALSE(Find<QLabel>(zenko::ids::collocation_page::kGapsLabel)->isVisible());
    EXPECT_TRUE(Find(zenko::ids::collocation_page::kMaxGaps)->isEnabled());
    EXPECT_EQ(page_->GetParams().attributes, (std::array<bool, 7>{true, false, false, false, true, false, false}));

    // A written 0 stays 0; a line that stops after the window leaves the rest; extra states are ignored.
    Read("Q (1 9 (0 1 0 0 0 0 0 1 1 ) 2 3 4 5 0 1 1 )\n");
    // This line also sets minimum frequency 4 and maximum gaps 1, which the next, shorter line
    // must leave alone.
    EXPECT_EQ(Find(zenko::ids::collocation_page::kMaxGapWidth)->text(), "0");
    Read("Q (2 2 (1 1 ) 0 1 )\n");
    const CollocationParams params = page_->GetParams();
    EXPECT_EQ(params.windowLeft, 0);
    // The short line ended after window 0 and 1, so the 4 and the 1 gap still come from the line
    // before it.
    EXPECT_EQ(params.minFrequency, 4);
    EXPECT_EQ(params.maxGaps, 1);
    EXPECT_EQ(List()->selectedItems().size(), 2);

    // A bad number leaves what was read before it.
    try {
        Read("Q (3 7 (1 1 1 0 0 0 0 ) 4 x )\n");
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Format error in [Collocation] section.");
    }
    // Values take effect as they are read: statistic 3 and window left 4 were stored before the x
    // stopped the line. A caller that catches the error is left with a partly changed page.
    EXPECT_EQ(page_->GetParams().statistic, CollocationParams::NgramLeft);
    EXPECT_EQ(Find<QSpinBox>(zenko::ids::collocation_page::kWindowLeft)->value(), 4);
    EXPECT_THROW(Read("Q (7 7 (1 ) 4 4 )\n"), std::runtime_error);
}

}  // namespace
}  // namespace zenko
