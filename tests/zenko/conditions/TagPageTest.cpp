/*
 * Drives the tag search page with mouse and keyboard inside a real search bar, and compares what
 * the pane shows with the condition line the page writes. The fixture makes a corpus with three
 * attributes and a part-of-speech list, opens the page and keeps pointers to it and its pane. Its
 * helpers click, type into the pop-up row editor and fill in ranges, while others pass text in and
 * out through the bar. The tests then check column ranges, the centre column, and how reading
 * copes with a damaged line.
 */
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "engine/text/Encoding.h"
#include "kwicoption/ScopedSetting.h"
#include "widgets/CPropertyBox.h"
#include "widgets/CPropertyDlg.h"
#include "widgets/Ids.h"
#include "widgets/POSMenus.h"
#include "zenko/conditions/CCenterizeButton.h"
#include "zenko/conditions/CKwicSearchDlgGraph.h"
#include "zenko/conditions/CKwicSearchGraphPane.h"
#include "zenko/conditions/CNumEdit.h"
#include "zenko/conditions/CRIDButton.h"
#include "zenko/conditions/PositionRangeEdit.h"
#include "zenko/conditions/SearchBarFixture.h"

namespace zenko {
namespace {

class TagPageTest : public SearchBarFixture {
protected:
    void SetUp() override {
        SearchBarFixture::SetUp();
        // The list file has to exist before the bar is made, because the definition names it by
        // its path. A line that starts with a comma is a sub-entry of the line above it.
        const QString poslist = folder_.filePath("poslist.txt");
        EXPECT_TRUE(
            platform::SaveFile(poslist, QByteArray::fromStdString(engine::ConvertToMS932(u"名詞\n,一般\n助詞\n"))));
        MakeBar(Definition("a.def", "a", "attrs=morph\nattrs=base\nattrs=pos\nposlist=" + poslist + "\n"));
        bar_->ShowPage(SearchPage::Tag);
        // The cast is unchecked, so it relies on the bar giving a CKwicSearchDlgGraph for the Tag
        // page.
        page_ = static_cast<CKwicSearchDlgGraph*>(bar_->GetPage(SearchPage::Tag));
        pane_ = page_->Pane();
    }
    // The call names no page, so the menus it clears are shared between tests, while each test has
    // a list file of its own.
    void TearDown() override { widgets::ClearPOSMenus(); }

    std::string Line(ConditionMode mode = ConditionMode::Search) {
        return Written([&](auto& r) { page_->WriteCondition(r, mode); });
    }
    // Takes a bare line without a section heading, whereas the text from File() has this page's
    // line under [Advanced]. A damaged line leaves here as an exception.
    void Read(std::string_view text) { bar_->ReadConditions(text, engine::Encoding::Utf8()); }
    std::string File() {
        std::string text;
        bar_->WriteConditions(text, engine::Encoding::Utf8());
        return text;
    }
    void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }
    // Types into the pop-up that a click on the row opens, and confirms with Return.
    void EditRow(int column, int row, const std::function<void(widgets::CPropertyDlg&)>& edit) {
        // Queued before the click below, so that it runs from the event loop once the pop-up is
        // open. The edit is captured by value and does not depend on the caller's object.
        QTimer::singleShot(0, [edit] {
            auto* dialog = qobject_cast<widgets::CPropertyDlg*>(QApplication::activePopupWidget());
            ASSERT_TRUE(dialog);
            edit(*dialog);
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
        });
        widgets::CPropertyBox* box = pane_->Box(column);
        QTest::mouseClick(box, Qt::LeftButton, {}, box->RowRect(row).center());
    }
    // Selecting the old text makes the typed text replace it, and Tab leaves the field as a user
    // would to finish the entry. The start is entered before the end.
    void SetRange(int column, const char* from, const char* to) {
        for (auto [field, text] :
             {std::pair{pane_->Range(column)->FromField(), from}, std::pair{pane_->Range(column)->ToField(), to}}) {
            field->setFocus();
            field->selectAll();
            QTest::keyClicks(field, text);
            QTest::keyClick(field, Qt::Key_Tab);
        }
    }

    CKwicSearchDlgGraph* page_ = nullptr;
    CKwicSearchGraphPane* pane_ = nullptr;
};

// A new row margin reaches the boxes on the page, old and new alike, and the pane grows to hold them.
TEST_F(TagPageTest, TheBoxesFollowTheRowMargin) {
    const kwicoption::ScopedSetting margin(kwicoption::setting::PropertyBoxRowHeight, 14);
    Click(pane_->AddRightButton());
    ASSERT_EQ(pane_->ColumnCount(), 2);
    kwicoption::GetAppSettings().Set(kwicoption::setting::PropertyBoxRowHeight, 22);
    for (int column = 0; column < 2; ++column) {
        // A setting of 22 gives rows of 23 pixels, so a box with three rows is 3 * 23 + 5 = 74
        // high.
        EXPECT_EQ(pane_->Box(column)->RowHeight(), 23) << column;
        EXPECT_EQ(pane_->Box(column)->GetHeight(), 3 * 23 + 5) << column;
    }
    EXPECT_GE(pane_->height(), pane_->Box(0)->geometry().bottom());
}

TEST_F(TagPageTest, ANounThenWoIsDrawnWithTheMouse) {
    // A new page has one column without values, and such a column writes no item.
    EXPECT_EQ(Line(), "G (\"a\" B0:0 ())\n");
    ASSERT_EQ(pane_->ColumnCount(), 1);
    // The corpus's three attributes, in their fixed order.
    EXPECT_EQ(pane_->Box(0)->RowCount(), 3);
    EXPECT_EQ(pane_->Box(0)->RowAttribute(2), engine::Pos);

    EditRow(0, 2, [](widgets::CPropertyDlg& dialog) {
        QTest::mouseClick(dialog.findChild<QPushButton*>(widgets::IdName(widgets::ids::property_dialog::kPosList)),
                          Qt::LeftButton);
        auto* menu = dialog.findChild<QMenu*>("POSMenu");
        ASSERT_TRUE(menu);
        // The first entry of the menu is the noun group and its first entry the sub-entry, which
        // together give the value "名詞-一般" expected below.
        QMenu* nouns = menu->actions()[0]->menu();
        nouns->actions()[0]->trigger();
        menu->close();
    });
    Click(pane_->AddRightButton());
    ASSERT_EQ(pane_->ColumnCount(), 2);
    EditRow(1, 0, [](widgets::CPropertyDlg& dialog) {
        dialog.findChild<QLineEdit*>(widgets::IdName(widgets::ids::property_dialog::kText))->insert("を");
    });
    EXPECT_EQ(Line(), "G (\"a\" B0:0 ((0 0 pos \"名詞-一般\" ) (1 1 morph \"を\" ) ))\n");
    // Counting words writes the same condition; just the leading letter changes from G to L.
    EXPECT_EQ(Line(ConditionMode::WordCount), "L (\"a\" B0:0 ((0 0 pos \"名詞-一般\" ) (1 1 morph \"を\" ) ))\n");

    // A column at the left of -1:2 starts at -2; the range typed counts, and text that is no number is 0.
    SetRange(0, "-1", "2");
    Click(pane_->AddLeftButton());
    // One less than the neighbour's start: -1 - 1 = -2.
    EXPECT_EQ(pane_->Range(0)->GetFrom(), -2);
    EXPECT_EQ(pane_->Range(0)->GetTo(), -2);
    // The column added at the left moved the others up by one, so index 2 is now the column with
    // "を".
    SetRange(2, "2", "x");
    EXPECT_EQ(pane_->Range(2)->GetTo(), 0);
    SetRange(2, "2", "4");
    // The ranges are now -2:-2, -1:2 and 2:4, and the second is the one that contains 0.
    EXPECT_EQ(pane_->CenterIndex(), 1);
    EXPECT_TRUE(pane_->Box(1)->IsCenter());

    if (const QByteArray shots = qgetenv("TAVIK_SCREENSHOTS"); !shots.isEmpty()) {
        QCoreApplication::processEvents();  // lay out what is pending before the picture
        frame_->grab().save(QString::fromUtf8(shots) + QStringLiteral("/tagpage.png"));
    }

    // Centerize on 2:4 shifts every range by -2; Shift Pivot Left adds 1 again.
    Click(pane_->CenterButton(2));
    EXPECT_EQ(pane_->Range(2)->GetFrom(), 0);
    EXPECT_EQ(pane_->Range(2)->GetTo(), 2);
    // The middle column went from -1:2 to -3:0. It still contains 0, yet the centre is column 2,
    // the one whose button was pressed.
    EXPECT_EQ(pane_->Range(1)->GetFrom(), -3);
    EXPECT_EQ(pane_->CenterIndex(), 2);
    pane_->ShiftPositions(1);
    // The first column started at -2, went to -4 with the centring, and comes to -3 with the
    // shift.
    EXPECT_EQ(pane_->Range(0)->GetFrom(), -3);
    EXPECT_EQ(pane_->CenterIndex(), 1);

    Click(pane_->RidButton(1));
    EXPECT_TRUE(pane_->Box(1)->Condition().rid);
    // Works on the centre column without naming it, which is column 1 after the shift.
    pane_->SetCenterWordValue(engine::Base, "本");
    EXPECT_EQ(pane_->GetCenterWordValue(engine::Base), "本");
}

TEST_F(TagPageTest, TheConditionFileCarriesTheColumnsAndADamagedLineLeavesAUsablePage) {
    Read("G (\"x\" 0 ((1 1 morph \"を\" ) (-1 -1 pos \"名詞\" (UseRegExp 1) ) ))");
    // Columns stay in the order read; the centre goes before the first that lies after it.
    ASSERT_EQ(pane_->ColumnCount(), 3);
    // Neither item covers 0, so an empty 0:0 column is put before 1:1, at index 0. Having no
    // values, it adds no item to the saved line below.
    EXPECT_EQ(pane_->CenterIndex(), 0);
    const std::string file = File();
    // The corpus "x" and the filter 0 of the line read do not come back: the page writes the bar's
    // own corpus "a" and its filter B0:0.
    EXPECT_NE(file.find("[Advanced]\nG (\"a\" B0:0 ((1 1 morph \"を\" ) (-1 -1 pos \"名詞\" (UseRegExp 1) ) ))\n\n"),
              std::string::npos)
        << file;

    // The columns read before the bad item stay, for the user to mend.
    try {
        Read("G (\"x\" 0 ((0 0 morph \"a\" ) (1 1 pos \"b\" ) (2 x");
        ADD_FAILURE();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Format error in [Advanced] section.");
    }
    // The first item already covers 0, so no centre column is added to the two.
    ASSERT_EQ(pane_->ColumnCount(), 2);
    EXPECT_EQ(Line(), "G (\"a\" B0:0 ((0 0 morph \"a\" ) (1 1 pos \"b\" ) ))\n");

    // Deleting the last column, then searching, saving and adding, does no harm.
    pane_->Box(1)->Command(widgets::ids::kBoxDelete)->trigger();
    pane_->Box(0)->Command(widgets::ids::kBoxDelete)->trigger();
    EXPECT_EQ(pane_->ColumnCount(), 0);
    EXPECT_EQ(Line(), "G (\"a\" B0:0 ())\n");
    EXPECT_NE(File().find("[Advanced]\nG (\"a\" B0:0 ())\n\n"), std::string::npos);
    Click(pane_->AddLeftButton());
    ASSERT_EQ(pane_->ColumnCount(), 1);
    // With no neighbour to count from, the new column starts at 0:0 and is at once the centre.
    EXPECT_EQ(pane_->Range(0)->GetFrom(), 0);
    EXPECT_EQ(pane_->CenterIndex(), 0);
}

}  // namespace
}  // namespace zenko
