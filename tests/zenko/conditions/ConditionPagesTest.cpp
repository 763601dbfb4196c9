/*
 * Checks the condition pages of a search bar as a whole: the text each page writes, how the bar
 * hands a condition file's lines to its pages, and the signals and status text it gives out. Every
 * test starts with a new bar on one corpus named a. Text goes in through Read and comes out
 * through Page for one page or File for the full set, so many checks are round trips. The pages
 * share state, since the result range set on the filter page is also written into the lines of
 * other searches. Reading changes just the pages whose lines occur in the text, so earlier state
 * remains unless a test resets it.
 */
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <vector>

#include "widgets/CPropertyBox.h"
#include "widgets/Ids.h"
#include "zenko/conditions/CKwicSearchDependencyPane.h"
#include "zenko/conditions/CKwicSearchDlg.h"
#include "zenko/conditions/CKwicSearchDlgDependency.h"
#include "zenko/conditions/CKwicSearchDlgFilter.h"
#include "zenko/conditions/CKwicSearchDlgGraph.h"
#include "zenko/conditions/CKwicSearchGraphPane.h"
#include "zenko/conditions/CKwicSearchPhrasePane.h"
#include "zenko/conditions/SearchBarFixture.h"
#include "zenko/conditions/UnencodableCondition.h"
#include "zenko/ids/CommandIds.h"
#include "zenko/ids/ControlIds.h"

namespace zenko {
namespace {

class ConditionPagesTest : public SearchBarFixture {
protected:
    // The override replaces the base version for the test runner, so the base setup has to be
    // called by hand, and before the bar is made.
    void SetUp() override {
        SearchBarFixture::SetUp();
        MakeBar(Definition("a.def", "a"));
    }
    // The search is limited to one page and gives null when that page has no control with this id
    // or it is of another class.
    template <class Control>
    Control* Find(SearchPage page, int id) {
        return bar_->GetPage(page)->findChild<Control*>(widgets::IdName(id));
    }
    QLineEdit* Field(SearchPage page, int id) { return Find<QLineEdit>(page, id); }
    // Uses the common base class, so that check boxes and radio buttons can be reached alike.
    QAbstractButton* Check(SearchPage page, int id) { return Find<QAbstractButton>(page, id); }
    std::string Page(SearchPage page, ConditionMode mode = ConditionMode::Search) {
        return Written([&](auto& r) { bar_->GetPage(page)->WriteCondition(r, mode); });
    }
    void Read(std::string_view text) { bar_->ReadConditions(text, engine::Encoding::Utf8()); }
    std::string File() {
        std::string text;
        bar_->WriteConditions(text, engine::Encoding::Utf8());
        return text;
    }
    static constexpr SearchPage kFilter = SearchPage::Filter;
    static constexpr SearchPage kString = SearchPage::String;
};

TEST_F(ConditionPagesTest, TheFilterLineFollowsTheControls) {
    // The fields are the text filter in quotes, the result range, and the auto-increment flag.
    EXPECT_EQ(Page(kFilter), "F (\"\" B0:0 0 )\n");
    struct Case {
        const char *maximum, *from, *to;
        const char* text;
    };
    // The range is a letter, the maximum and the start, as in B10:5. An end is added when it
    // differs from the start, so 5 to 5 stays B10:5 and 5 to 20 gives B10:5:20. A maximum of -1
    // drops the range altogether and leaves 0, while empty fields count as 0.
    for (const Case& c : {Case{"10", "5", "5", "B10:5"}, Case{"10", "5", "20", "B10:5:20"},
                          Case{"10", "5", "", "B10:5"}, Case{"-1", "5", "20", "0"}, Case{"", "", "", "B0:0"}}) {
        Field(kFilter, zenko::ids::filter_page::kMaximum)->setText(c.maximum);
        Field(kFilter, zenko::ids::filter_page::kFrom)->setText(c.from);
        Field(kFilter, zenko::ids::filter_page::kTo)->setText(c.to);
        EXPECT_EQ(bar_->GetResultsetFilter().ToText(), c.text) << c.text;
    }
    bar_->ShowPage(kFilter);
    QTest::mouseClick(Check(kFilter, zenko::ids::filter_page::kFromEnd), Qt::LeftButton);
    Field(kFilter, zenko::ids::filter_page::kMaximum)->setText("25");
    Field(kFilter, zenko::ids::filter_page::kTextFilter)->setText("src \"x\"");
    // A quote inside the text is written as an entity, since a bare one would end the quoted
    // field. Counting from the end gives the letter E and the maximum, without a start.
    EXPECT_EQ(Page(kFilter), "F (\"src &quot;x&quot;\" E25 0 )\n");
    // Only From Begining pages through a result.
    EXPECT_FALSE(Field(kFilter, zenko::ids::filter_page::kFrom)->isEnabled());
    EXPECT_FALSE(Check(kFilter, zenko::ids::filter_page::kAutoIncrement)->isEnabled());
    QTest::mouseClick(Check(kFilter, zenko::ids::filter_page::kFromBeginning), Qt::LeftButton);
    EXPECT_TRUE(Field(kFilter, zenko::ids::filter_page::kFrom)->isEnabled());

    bar_->AutoIncrementFrom(41);
    // The start field is still empty from the last case above, and the call leaves it so while the
    // auto-increment box is not checked.
    EXPECT_EQ(Field(kFilter, zenko::ids::filter_page::kFrom)->text(), "");
    Check(kFilter, zenko::ids::filter_page::kAutoIncrement)->setChecked(true);
    bar_->AutoIncrementFrom(41);
    EXPECT_EQ(Field(kFilter, zenko::ids::filter_page::kFrom)->text(), "41");
    // The new start shows up in the written range as well, and the last field is now 1.
    EXPECT_EQ(Page(kFilter), "F (\"src &quot;x&quot;\" B25:41 1 )\n");
}

TEST_F(ConditionPagesTest, TheStringLineFollowsTheControls) {
    // The fields are the corpus name, the result range, the expression and a list of named
    // options.
    EXPECT_EQ(Page(kString), "S (\"a\" B0:0 \"\" ((IgnoreCase 0) (UseRegExp 0) ))\n");
    Field(kString, zenko::ids::string_page::kExpression)->setText("(本)");
    // The written option is the reverse of this box: unchecked gives IgnoreCase 1.
    Check(kString, zenko::ids::string_page::kCaseSensitive)->setChecked(false);
    Check(kString, zenko::ids::string_page::kRegularExpression)->setChecked(true);
    // This is a field of another page. The string line takes its range from there, so it changes
    // from B0:0 to B5:0.
    Field(kFilter, zenko::ids::filter_page::kMaximum)->setText("5");
    // Parentheses in the expression become entities, because the line uses bare ones for its own
    // structure.
    EXPECT_EQ(Page(kString, ConditionMode::WordCount),
              "S (\"a\" B5:0 \"&lpar;本&rpar;\" ((IgnoreCase 1) (UseRegExp 1) ))\n");
}

TEST_F(ConditionPagesTest, AConditionFileComesBackWhole) {
    Field(kFilter, zenko::ids::filter_page::kTextFilter)->setText("新聞");
    bar_->ShowPage(kFilter);
    QTest::mouseClick(Check(kFilter, zenko::ids::filter_page::kRandom), Qt::LeftButton);
    Field(kFilter, zenko::ids::filter_page::kMaximum)->setText("10");
    Field(kString, zenko::ids::string_page::kExpression)->setText("a\"b");
    Check(kString, zenko::ids::string_page::kCaseSensitive)->setChecked(false);
    const std::string file = File();
    // R10 was set once on the filter page and comes back in the simple, advanced and dependency
    // lines. Pages that were not touched are written too, with their defaults.
    EXPECT_EQ(file,
              "[Filter]\nF (\"新聞\" R10 0 )\n\n"
              "[Simple]\nS (\"a\" R10 \"a&quot;b\" ((IgnoreCase 1) (UseRegExp 0) ))\n\n"
              "[Advanced]\nG (\"a\" R10 ())\n\n"
              "[Collocation]\nQ (0 7 (1 0 0 0 0 0 0 ) 5 5 1 1 0 0 1 )\n\n"
              "[Dependency]\nD (\"a\" R10 1 2 0 1 1 )\nH (* () *)\nE (0 1 *)\nE (1 2 *)\n\n\n");

    // Both changed pages go back to their defaults first, so an equal file afterwards has to come
    // from reading and not from leftover state.
    bar_->GetPage(kFilter)->ResetCondition();
    bar_->GetPage(kString)->ResetCondition();
    Read(file);
    EXPECT_EQ(File(), file);
    EXPECT_FALSE(Check(kString, zenko::ids::string_page::kCaseSensitive)->isChecked());
}

// The visible widgets in the parent, each with its class and place, in order of place rather than of making; a word
// box says whether it is the centre.
std::vector<QString> Placed(const QWidget& parent) {
    std::vector<QString> placed;
    for (const QObject* child : parent.children()) {
        const auto* widget = qobject_cast<const QWidget*>(child);
        // isHidden asks whether the widget itself was hidden. isVisible would also be false for
        // widgets on a page that is not in front, and the comparison would then have nothing to
        // compare.
        if (!widget || widget->isHidden()) continue;
        const auto* box = qobject_cast<const widgets::CPropertyBox*>(widget);
        const QRect g = widget->geometry();
        placed.push_back(QStringLiteral("%1,%2 %3x%4 %5%6")
                             .arg(g.x())
                             .arg(g.y())
                             .arg(g.width())
                             .arg(g.height())
                             .arg(QString::fromLatin1(widget->metaObject()->className()))
                             .arg(box && box->IsCenter() ? QStringLiteral(" centre") : QString()));
    }
    // Child order depends on when a widget was made, which differs between a reused page and a new
    // one. The sort is by text, so 10 comes before 9, which is enough since both sides are sorted
    // alike.
    std::sort(placed.begin(), placed.end());
    return placed;
}

// What the tag and dependency pages show, widget by widget.
std::vector<QString> Shown(CKwicSearchBar& bar) {
    std::vector<QString> shown;
    const auto add = [&](const QWidget& parent) {
        shown.push_back(QStringLiteral("%1x%2").arg(parent.width()).arg(parent.height()));
        for (const QString& each : Placed(parent)) shown.push_back(each);
    };
    add(*static_cast<CKwicSearchDlgGraph*>(bar.GetPage(SearchPage::Tag))->Pane());
    auto& dependency = static_cast<CKwicSearchDlgDependency*>(bar.GetPage(SearchPage::Dependency))->Pane();
    add(dependency);
    for (int p = 0; p < dependency.PhraseCount(); ++p) add(*dependency.Phrase(p));
    return shown;
}

// A condition read over the pages of another leaves them as a bar that read only it, also when it has fewer words
// or its centre stands elsewhere.
TEST_F(ConditionPagesTest, AConditionReadOverAnotherShowsAsOnNewPages) {
    const std::string large =
        "[Advanced]\nG (\"a\" B0:0 ((-1 -1 pos \"N\" ) (0 0 morph \"x\" ) (1 2 pos \"V\" ) ))\n\n"
        "[Dependency]\nD (\"a\" B0:0 3 5 0 2 1 )\nH (* ((0 0 morph \"a\")) *)\n"
        "H (* ((0 0 pos \"N\")) - [ ((0 0 morph \"b\")) ] *)\nH (* () $)\n"
        "E (0 1 *)\nE (1 2 *)\nE (2 3 *)\nE (3 4 $)\nE (1 2 D)\nE (3 2 d)\n\n\n";
    const std::string small =
        "[Advanced]\nG (\"a\" B0:0 ((0 0 morph \"y\" ) ))\n\n"
        "[Dependency]\nD (\"a\" B0:0 2 3 0 1 1 )\nH (* ((0 0 morph \"c\")) *)\nH (* () *)\nE (0 1 *)\nE (1 2 *)\n\n\n";
    // The bar from the fixture is kept through the loop, so the second round has to remove words
    // and phrases and the third has to add them again.
    for (const std::string& text : {large, small, large}) {
        Read(text);
        // The frame lives for one round and, as the parent, deletes its bar at the end of it.
        StatusFrame frame;
        auto* fresh = new CKwicSearchBar(&frame);
        frame.addDockWidget(Qt::TopDockWidgetArea, fresh);
        // Sizes and places are compared below, so the new bar must not be laid out in a frame of
        // arbitrary size.
        frame.resize(900, 400);
        fresh->ReadConditions(text, engine::Encoding::Utf8());
        std::string freshFile;
        fresh->WriteConditions(freshFile, engine::Encoding::Utf8());
        EXPECT_EQ(File(), freshFile);
        EXPECT_EQ(Shown(*bar_), Shown(*fresh));
    }
    // The text gave 5 as the second number but has six E lines, and the line written back says 6,
    // so the number follows the links held and not the one read. A plain inequality with npos is
    // used because other sections surround these lines.
    EXPECT_NE(File().find("D (\"a\" B0:0 3 6 0 2 1 )\nH (* ((0 0 morph \"a\" ) ) *)\nH (* ((0 0 pos \"N\" ) ) - [ ((0 "
                          "0 morph \"b\" ) ) ] *)\n"),
              std::string::npos)
        << File();
}

TEST_F(ConditionPagesTest, LinesAreRoutedByTheirFirstLetterOnly) {
    // The section heading does not decide the target: the F and Q lines take effect under
    // [Simple]. The unknown letter W and the unknown option Other are passed over, and the last
    // line needs no line end.
    Read(
        "[Simple]\nF (\"t\" E3 0 )\n S (\"\" B0:0 \"skipped\" ())\nQ (1 2 (0 1 ) 3 4 )\nW (x)\n"
        "S (\"\" B0:0 \"x\" ((UseRegExp 1) (Other 5) (IgnoreCase 0)))");
    EXPECT_EQ(bar_->GetTextFilter(), "t");
    EXPECT_EQ(Field(kString, zenko::ids::string_page::kExpression)->text(), "x");
    EXPECT_TRUE(Check(kString, zenko::ids::string_page::kRegularExpression)->isChecked());
    // IgnoreCase 0 in the text means that the case-sensitive box is checked.
    EXPECT_TRUE(Check(kString, zenko::ids::string_page::kCaseSensitive)->isChecked());
    EXPECT_EQ(bar_->GetCollocationParams().windowRight, 4);

    const std::string before = File();
    // Neither an empty text nor a heading without lines resets a page, so a condition file may
    // hold part of the sections.
    Read("");
    Read("[Filter]\n\n");
    EXPECT_EQ(File(), before);
}

TEST_F(ConditionPagesTest, ABadLineNamesItsSectionAndLeavesItsPageReset) {
    struct Case {
        const char* text;
        const char* message;
    };
    // No text here has a heading, so the section in the message follows from the letter of the bad
    // line. The cases cover a missing end, a word in place of a number, a letter alone, and a list
    // that stops after its opening parenthesis.
    const Case cases[] = {
        {"F (\"kept\" E3 1 )\nS (\"\" B0:0 \"x\" ((IgnoreCase 0)", "Format error in [Simple] section."},
        {"F (\"\" B0:0 x )", "Format error in [Filter] section."},
        {"F", "Format error in [Filter] section."},
        {"K (", "Format error in [Corpus] section."},
    };
    for (const Case& c : cases) {
        Field(kString, zenko::ids::string_page::kExpression)->setText("before");
        try {
            Read(c.text);
            ADD_FAILURE() << c.text;
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
    // The lines before the bad one stay read.
    EXPECT_THROW(Read("F (\"kept\" E3 1 )\nS (\"\" B0:0 \"x\" x)"), std::runtime_error);
    EXPECT_EQ(bar_->GetTextFilter(), "kept");
    // Before this read the field held the text set in the loop. It is now empty, neither that text
    // nor the x from the bad line, so the page was reset and the values read so far were not
    // applied. The collocation page differs and keeps what came before the error.
    EXPECT_EQ(Field(kString, zenko::ids::string_page::kExpression)->text(), "");
}

TEST_F(ConditionPagesTest, AKLineReplacesTheCorpusList) {
    const QString b = Definition("b.def", "b");
    // The same definition is named twice on purpose: the list then has two entries, so duplicates
    // are kept, and corpus a from the setup is gone.
    const std::string line = "K (\"" + b.toStdString() + "\" \"" + b.toStdString() + "\" )";
    Read(line);
    ASSERT_EQ(bar_->GetCorpusList().size(), 2u);
    EXPECT_EQ(bar_->GetCurrentCorpus()->corpusName, "b");

    // Made after the first read, so it counts the change to the empty list alone.
    QSignalSpy changes(bar_, &CKwicSearchBar::currentCorpusChanged);
    Read("K ( )");
    EXPECT_TRUE(bar_->GetCorpusList().empty());
    ASSERT_EQ(changes.size(), 1);
    // Listeners get a null corpus when the list becomes empty and have to be ready for it.
    EXPECT_EQ(changes[0][0].value<engine::Corpus*>(), nullptr);
}

TEST_F(ConditionPagesTest, ACharacterTheEncodingLacksIsRefused) {
    Field(kString, zenko::ids::string_page::kExpression)->setText("한국");
    try {
        Page(kString, ConditionMode::Search);
    } catch (const UnencodableCondition&) {
        ADD_FAILURE() << "UTF-8 carries every character";
    }
    try {
        Written([&](auto& r) { bar_->GetPage(kString)->WriteCondition(r, ConditionMode::Search); }, "Shift_JIS");
        ADD_FAILURE() << "not refused";
    } catch (const UnencodableCondition& refusal) {
        EXPECT_TRUE(refusal.Message().contains("Shift_JIS"));
        // The message names the characters that cannot be written, separated by a space, so the
        // expression as typed would not be found in it.
        EXPECT_TRUE(refusal.Message().contains("한 국"));
    }
    Field(kString, zenko::ids::string_page::kExpression)->setText("日本");
    // The page writes in the target encoding: 日 is 93 FA and 本 is 96 7B in Shift_JIS. The last of
    // these bytes is also the ASCII code of an opening brace, so written text must not be searched
    // byte by byte for such signs.
    EXPECT_EQ(Written([&](auto& r) { bar_->GetPage(kString)->WriteCondition(r, ConditionMode::Search); }, "Shift_JIS"),
              "S (\"a\" B0:0 \"\x93\xfa\x96\x7b\" ((IgnoreCase 0) (UseRegExp 0) ))\n");

    Field(kFilter, zenko::ids::filter_page::kTextFilter)->setText("丂");  // not in Shift_JIS
    EXPECT_THROW(
        Written([&](auto& r) { bar_->GetPage(kFilter)->WriteCondition(r, ConditionMode::Search); }, "Shift_JIS"),
        UnencodableCondition);
    // The expression can be encoded by now, so it is not the cause of this refusal.
    EXPECT_THROW(Written([&](auto& r) { bar_->WriteCorpusLines(r, ConditionMode::SearchOpen); }, "Shift_JIS"),
                 UnencodableCondition);
    // The page's own state is kept as it stands.
    EXPECT_TRUE(bar_->GetPage(kFilter)->SaveState());
}

TEST_F(ConditionPagesTest, TheBarReportsTabsAndCorpora) {
    // One signal is expected from the three calls below: showing the page that is already in front
    // gives none, and a number past the last page is ignored.
    QSignalSpy pages(bar_, &CKwicSearchBar::activePageChanged);
    bar_->ShowPage(kString);
    bar_->ShowPage(kString);
    bar_->ShowPage(static_cast<SearchPage>(kSearchPageCount));  // no such page
    EXPECT_EQ(bar_->GetPage(static_cast<SearchPage>(kSearchPageCount)), nullptr);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(bar_->GetActivePage(), kString);
    bar_->ShowPage(kFilter);
    EXPECT_EQ(pages.size(), 2);
    // Writes the line of the page in front, which is the filter page at this point.
    EXPECT_EQ(Written([&](auto& r) { bar_->WriteActiveCondition(r, ConditionMode::WordCount); }), "F (\"\" B0:0 0 )\n");
    Field(kFilter, zenko::ids::filter_page::kTextFilter)->setText("x");
    bar_->ResetActiveCondition();
    EXPECT_EQ(bar_->GetTextFilter(), "");

    bar_->AppendInfoText("I 3");
    bar_->AppendInfoText("I 4");
    // Each call adds its own line end, so callers pass the text without one.
    EXPECT_EQ(bar_->GetPage(kFilter)->findChild<QPlainTextEdit*>("info")->toPlainText(), "I 3\nI 4\n");

    QSignalSpy corpora(bar_, &CKwicSearchBar::currentCorpusChanged);
    // Null is accepted as a corpus and announced like any other change.
    EXPECT_TRUE(bar_->SetCurrentCorpus(nullptr));
    EXPECT_EQ(corpora.size(), 1);
}

TEST_F(ConditionPagesTest, ReturnOnTheStringPageStartsTheSearchOnce) {
    // The action carries the object name made from the command id and is added to the frame, so
    // that the page can reach it without being handed a pointer.
    auto* search = new QAction(frame_.get());
    search->setObjectName(widgets::IdName(zenko::ids::kBeginSearch));
    frame_->addAction(search);
    QSignalSpy searches(search, &QAction::triggered);
    bar_->ShowPage(kString);
    for (QWidget* target :
         std::initializer_list<QWidget*>{Field(kString, zenko::ids::string_page::kExpression),
                                         Check(kString, zenko::ids::string_page::kRegularExpression)}) {
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Return);
        // wait counts a signal that arrives after it begins, so this holds when the search starts
        // from the event loop and not inside the key press itself.
        EXPECT_TRUE(searches.wait(5000));
        // Gives a second start that is still queued the chance to arrive, since without this the
        // check for exactly one could pass too early.
        QCoreApplication::processEvents();
        EXPECT_EQ(searches.size(), 1);  // also with an empty expression
        searches.clear();
    }
    // An ordinary letter must not start a search, so the events are run once more before counting.
    QTest::keyClick(Field(kString, zenko::ids::string_page::kExpression), Qt::Key_A);
    QCoreApplication::processEvents();
    EXPECT_EQ(searches.size(), 0);
}

TEST_F(ConditionPagesTest, AWordBoxOfEitherSearchNamesTheRowUnderTheMouseInTheFrame) {
    auto* tag = static_cast<CKwicSearchDlgGraph*>(bar_->GetPage(SearchPage::Tag));
    auto* dependency = static_cast<CKwicSearchDlgDependency*>(bar_->GetPage(SearchPage::Dependency));
    const std::pair<SearchPage, widgets::CPropertyBox*> boxes[] = {
        {SearchPage::Tag, tag->Pane()->Box(0)},
        {SearchPage::Dependency, dependency->Pane().Phrase(0)->GetBox(0)},
    };
    const auto moveTo = [](QWidget* box, QPoint point) {
        // The event carries both the place in the box and the same place on the screen, with no
        // button held, as in plain hovering. sendEvent returns after delivery, so the status can
        // be checked at once.
        QMouseEvent move(QEvent::MouseMove, point, box->mapToGlobal(point), Qt::NoButton, Qt::NoButton, {});
        QApplication::sendEvent(box, &move);
    };
    for (const auto& [page, box] : boxes) {
        bar_->ShowPage(page);
        box->SetValue(engine::Pos, QStringLiteral("名詞"));
        // Both boxes should give the same text, so without this the status left by the first box
        // could satisfy the check for the second.
        frame_->status.clear();
        // Row 4 belongs to pos, which was just given a value, and row 0 to morph, which has none.
        // An empty row still names its attribute, followed by a space.
        moveTo(box, box->RowRect(4).center());
        EXPECT_EQ(frame_->status, "[pos] 名詞") << static_cast<int>(page);
        moveTo(box, box->RowRect(0).center());
        EXPECT_EQ(frame_->status, "[morph] ") << static_cast<int>(page);
    }
}

}  // namespace
}  // namespace zenko
