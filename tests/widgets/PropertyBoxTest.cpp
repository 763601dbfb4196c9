/*
 * Covers the property box from its data to its user interface: the text form of a
 * PropertyCondition, the box's rows and size, the pop-up that edits a row, the part-of-speech
 * menus and the clipboard commands. Editing runs from a click on a row, through a dialog with its
 * own event loop, back into the box's condition. Copy and paste use the same item text that the
 * condition reads and writes. The part-of-speech lists are shared state keyed by corpus name, so
 * tests that fill them clear them at the end.
 */
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

#include "engine/model/Corpus.h"
#include "engine/text/ListFormatException.h"
#include "engine/text/StreamReader.h"
#include "engine/text/StreamWriter.h"
#include "kwicoption/ScopedSetting.h"
#include "platform/SafeFile.h"
#include "platform/ui/QueuedAnswers.h"
#include "widgets/CPropertyBox.h"
#include "widgets/CPropertyPOSDlg.h"
#include "widgets/Ids.h"
#include "widgets/POSMenus.h"

namespace widgets {
namespace {

std::string Written(const PropertyCondition& condition) {
    std::string bytes;
    engine::StreamWriter writer(bytes, engine::Encoding::Utf8());
    condition.Write(writer);
    return bytes;
}

// The position comes back through the two pointers, and null means that the caller does not want
// it.
PropertyCondition Read(std::string_view text, int* x = nullptr, int* y = nullptr) {
    PropertyCondition condition;
    engine::StreamReader reader(text, engine::Encoding::Utf8());
    condition.Read(reader, x, y);
    return condition;
}

TEST(PropertyCondition, WritesOneItemPerValueWithItsOptions) {
    PropertyCondition condition;
    // A condition with no value and no rid writes nothing at all, not even its position.
    EXPECT_EQ(Written(condition), "");
    condition.rid = true;
    condition.x = -2;
    condition.y = 3;
    EXPECT_EQ(Written(condition), "(-2 3 rid ) ");

    condition.rid = false;
    condition.x = condition.y = 0;
    // The bracket and the quote have a meaning in the list format, so they must come out as &lpar;
    // and &quot; and turn back into themselves on reading.
    condition.SetValue(engine::Morph, "A(\"");
    condition.SetValue(engine::Reading, "ア");
    condition.caseSensitive[engine::Reading] = false;
    condition.SetValue(engine::Pos, "名詞.*");
    condition.regularExpression[engine::Pos] = true;
    condition.SetValue(engine::CForm, "x");
    condition.regularExpression[engine::CForm] = true;
    condition.caseSensitive[engine::CForm] = false;
    // Options are written only where they differ from the default, which is case-sensitive plain
    // text. The stored flag is caseSensitive but the text says IgnoreCase, so false becomes 1.
    // Each item repeats the position.
    EXPECT_EQ(Written(condition),
              "(0 0 morph \"A&lpar;&quot;\" ) (0 0 reading \"ア\"  (IgnoreCase 1) ) "
              "(0 0 pos \"名詞.*\" (UseRegExp 1) ) (0 0 cform \"x\" (UseRegExp 1) (IgnoreCase 1) ) ");

    // Written and read back, every value and flag returns.
    int x = 9, y = 9;
    const PropertyCondition back = Read(Written(condition), &x, &y);
    EXPECT_EQ(back.values, condition.values);
    EXPECT_EQ(back.regularExpression, condition.regularExpression);
    EXPECT_EQ(back.caseSensitive, condition.caseSensitive);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
}

TEST(PropertyCondition, ReadingSkipsWhatItDoesNotKnowAndStopsWhereNoItemFollows) {
    int x = 0, y = 0;
    // The unknown option Other and the unknown attribute color are passed over. The position comes
    // from the last item, 4 5, and the unmatched bracket after it ends the reading before "tail".
    const PropertyCondition condition =
        Read("(1 1 base \"b\" (UseRegExp 0) (IgnoreCase 0) (Other 1)) (1 1 color \"red\") (4 5 rid ) ) tail", &x, &y);
    EXPECT_EQ(condition.values[engine::Base], "b");
    EXPECT_FALSE(condition.regularExpression[engine::Base]);
    EXPECT_TRUE(condition.caseSensitive[engine::Base]);
    EXPECT_TRUE(condition.rid);
    EXPECT_EQ(x, 4);
    EXPECT_EQ(y, 5);

    // The three faults are an item that is never closed, a position that is not a number and an
    // option value that is not a number.
    for (const char* bad : {"(0 0 morph \"a\"", "(0 x morph \"a\")", "(0 0 morph \"a\" (UseRegExp one))"}) {
        PropertyCondition damaged;
        engine::StreamReader reader(bad, engine::Encoding::Utf8());
        EXPECT_THROW(damaged.Read(reader, nullptr, nullptr), engine::ListFormatException) << bad;
    }
}

class PropertyBoxTest : public testing::Test {
protected:
    // Runs `act` on the pop-up that the next step opens, once it shows.
    void OnPopup(const std::function<void(CPropertyDlg&)>& act) {
        // This has to be called before the click, since the click does not return until the pop-up
        // closes. The zero timer fires inside the pop-up's own event loop, when it is the active
        // one.
        QTimer::singleShot(0, [act] {
            auto* dialog = qobject_cast<CPropertyDlg*>(QApplication::activePopupWidget());
            ASSERT_TRUE(dialog);
            act(*dialog);
        });
    }
    // A box near the top left corner of a shown window.
    static CPropertyBox* ShowBox(QWidget& window) {
        window.resize(300, 200);
        // The window owns the box as its Qt parent and deletes it, so the tests keep only a plain
        // pointer.
        auto* box = new CPropertyBox(&window);
        box->move(10, 10);
        window.show();
        return box;
    }
    void ClickRow(CPropertyBox& box, int row) {
        QTest::mouseClick(&box, Qt::LeftButton, {}, box.RowRect(row).center());
    }

    // As a fixture member this covers each test of the class: a message box without a queued
    // answer fails the test.
    platform::ui::QueuedAnswers answers_{[](const platform::ui::PromptRequest& request) {
        ADD_FAILURE() << "Unexpected prompt: " << request.text.toStdString();
    }};
};

TEST_F(PropertyBoxTest, RowsFollowTheCorpusAndKeepHiddenValues) {
    // The height depends on this setting, so it is fixed here: 14 gives rows of 15, and 7 * 15 + 5
    // = 110. With two rows it is 2 * 15 + 5 = 35.
    const kwicoption::ScopedSetting margin(kwicoption::setting::PropertyBoxRowHeight, 14);
    CPropertyBox box;
    EXPECT_EQ(box.RowCount(), 7);
    EXPECT_EQ(box.GetHeight(), 110);
    EXPECT_EQ(box.ToString(), "[Properties]");

    engine::Corpus corpus;
    corpus.corpusName = "k";
    corpus.attributes = {engine::Pos, engine::Morph};
    box.SetAttributes(&corpus);
    EXPECT_EQ(box.RowCount(), 2);
    // The corpus lists pos first, yet morph is the upper row: the box orders rows by attribute,
    // and the corpus only selects them.
    EXPECT_EQ(box.RowAttribute(0), engine::Morph);
    EXPECT_EQ(box.RowAttribute(1), engine::Pos);
    EXPECT_EQ(box.GetHeight(), 35);
    EXPECT_EQ(box.CorpusName(), "k");

    // Base has no row for this corpus, but its value must still be read, kept and written, or it
    // would be lost on the way through the box.
    engine::StreamReader reader("(0 0 base \"b\" )", engine::Encoding::Utf8());
    box.ReadConditions(reader, nullptr, nullptr);
    EXPECT_EQ(box.GetValue(engine::Base), "b");
    std::string bytes;
    engine::StreamWriter writer(bytes, engine::Encoding::Utf8());
    box.WriteConditions(writer);
    EXPECT_EQ(bytes, "(0 0 base \"b\" ) ");
}

// General Settings' Row Margin sizes the rows of the boxes made after it, and each box fits its rows.
TEST_F(PropertyBoxTest, TheRowMarginSettingSizesTheRows) {
    // A positive setting gives a row one pixel higher, so 20 gives 21 and a box of 7 * 21 + 5 =
    // 152. Both 0 and -3 give 13 instead.
    const struct { int setting, row; } cases[] = {{14, 15}, {20, 21}, {0, 13}, {-3, 13}};
    for (const auto& c : cases) {
        const kwicoption::ScopedSetting margin(kwicoption::setting::PropertyBoxRowHeight, c.setting);
        CPropertyBox box;
        EXPECT_EQ(box.RowHeight(), c.row) << c.setting;
        EXPECT_EQ(box.GetHeight(), 7 * c.row + 5) << c.setting;
    }
}

// Text that reaches the inner edge of the frame was cut there.
TEST_F(PropertyBoxTest, EveryHintFitsInsideTheBox) {
    CPropertyBox box;
    const QImage image = box.grab().toImage();
    const int edge = image.width() - 3;
    // The top and bottom pixel lines belong to the frame and are left out. Dividing y by the row
    // height names the offending row in the message.
    for (int y = 1; y < image.height() - 1; ++y) {
        const QColor pixel = image.pixelColor(edge, y);
        EXPECT_GT(pixel.lightness(), 240) << "row " << y / box.RowHeight() << " reaches the edge";
    }
}

TEST_F(PropertyBoxTest, AClickEditsTheRowAndAClickOutsideConfirms) {
    QWidget window;
    CPropertyBox* box = ShowBox(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QSignalSpy changed(box, &CPropertyBox::changed);

    OnPopup([](CPropertyDlg& dialog) {
        QTest::keyClicks(dialog.focusWidget(), "web");
        dialog.findChild<QCheckBox*>(widgets::IdName(widgets::ids::property_dialog::kCaseSensitive))->setChecked(false);
        // The point is relative to the dialog, so negative coordinates lie outside it, above and
        // to the left.
        QTest::mouseClick(&dialog, Qt::LeftButton, {}, QPoint(-20, -20));
    });
    ClickRow(*box, 0);
    EXPECT_EQ(box->GetValue(engine::Morph), "web");
    EXPECT_FALSE(box->Condition().caseSensitive[engine::Morph]);
    // The edit altered both the text and the case flag, but the box announces it once.
    EXPECT_EQ(changed.count(), 1);

    // Esc leaves the row as it was.
    OnPopup([](CPropertyDlg& dialog) {
        QTest::keyClicks(dialog.focusWidget(), "x");
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    ClickRow(*box, 3);
    EXPECT_EQ(box->GetValue(engine::Base), "");

    OnPopup([](CPropertyDlg& dialog) {
        // Typed through an input method, as Japanese is.
        dialog.findChild<QLineEdit*>(widgets::IdName(widgets::ids::property_dialog::kText))->insert("読む");
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
    });
    ClickRow(*box, 3);
    EXPECT_EQ(box->GetValue(engine::Base), "読む");
}

// A click on "R" or "C" moves the focus to that box; Return there confirms the edit as it does in the value.
TEST_F(PropertyBoxTest, ReturnConfirmsAfterAClickOnAnOption) {
    QWidget window;
    CPropertyBox* box = ShowBox(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const struct {
        int row;
        int option;
        Qt::Key key;
    } cases[] = {{0, widgets::ids::property_dialog::kRegularExpression, Qt::Key_Return},
                 {0, widgets::ids::property_dialog::kCaseSensitive, Qt::Key_Enter},
                 {3, widgets::ids::property_dialog::kRegularExpression, Qt::Key_Return}};
    for (const auto& [row, option, key] : cases) {
        bool open = false;
        // Before C++20 a lambda cannot capture a structured binding directly, so option and key
        // are copied into captures of the same name.
        OnPopup([&, option = option, key = key](CPropertyDlg& dialog) {
            QTest::keyClicks(dialog.focusWidget(), "a.");
            auto* check = dialog.findChild<QCheckBox*>(IdName(option));
            ASSERT_TRUE(check);
            // Six pixels from the left edge lands on the check box's mark rather than in the empty
            // space that may follow its label.
            QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
            EXPECT_EQ(dialog.focusWidget(), check);
            QTest::keyClick(dialog.focusWidget(), key);
            open = dialog.isVisible();
            // If the key did not confirm, the dialog is closed here so that its event loop ends
            // and the test fails instead of hanging.
            if (open) dialog.reject();
        });
        ClickRow(*box, row);
        EXPECT_FALSE(open) << option;
        const int attribute = box->RowAttribute(row);
        EXPECT_EQ(box->GetValue(attribute), "a.") << option;
        if (option == widgets::ids::property_dialog::kRegularExpression) {
            EXPECT_TRUE(box->Condition().regularExpression[engine::AttributeSlot(attribute)]) << row;
        } else {
            EXPECT_FALSE(box->Condition().caseSensitive[engine::AttributeSlot(attribute)]);
        }
        // The first two cases share row 0, so the value is emptied before the next one types its
        // own.
        box->SetValue(attribute, QString());
    }
}

TEST_F(PropertyBoxTest, ThePartOfSpeechListPutsAPathIntoTheValue) {
    SetPOSList("k", {"名詞", ",一般", ",*", ",,人名", "動詞"}, 0);
    // Only entries without children are leaves: 一般, 人名 and 動詞. 名詞 and * merely hold others.
    EXPECT_EQ(POSLeafCount("k"), 3);
    EXPECT_EQ(POSListText("k"), "名詞\n\t一般\n\t*\n\t\t人名\n動詞\n");

    QWidget window;
    auto* box = new CPropertyBox(&window);
    engine::Corpus corpus;
    corpus.corpusName = "k";
    box->SetAttributes(&corpus);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    OnPopup([](CPropertyDlg& dialog) {
        // The cast relies on the click below opening the pos row, whose pop-up is this derived
        // dialog.
        auto& pos = static_cast<CPropertyPOSDlg&>(dialog);
        pos.ShowList();
        auto* menu = pos.findChild<QMenu*>("POSMenu");
        ASSERT_TRUE(menu);
        ASSERT_EQ(menu->actions().size(), 2);
        QMenu* nouns = menu->actions()[0]->menu();
        ASSERT_TRUE(nouns);
        // Action 1 under 名詞 is the * submenu, and its first entry is 人名. Choosing it gives the
        // path 名詞-*-人名, which the dialog stores with a leading ^ and with the regular expression
        // flag on.
        nouns->actions()[1]->menu()->actions()[0]->trigger();
        menu->close();
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
    });
    ClickRow(*box, engine::Pos);
    EXPECT_EQ(box->GetValue(engine::Pos), "^名詞-*-人名");
    EXPECT_TRUE(box->Condition().regularExpression[engine::Pos]);

    // Without a menu of the corpus or of "POSList", List says so and the dialog stays open.
    answers_.AnswerMessage(QMessageBox::Ok);
    CPropertyPOSDlg lonely(box, {}, &window, "none");
    lonely.ShowList();
    ASSERT_EQ(answers_.Asked().size(), 1u);
    EXPECT_EQ(answers_.Asked()[0].text, "POSList not defined for \"none\"");
    // The menus outlive the box and the dialogs, so they are removed before another test looks one
    // up.
    ClearPOSMenus();
}

TEST(POSNode, LevelsComeFromLeadingCommas) {
    struct Case {
        QStringList lines;
        int posType;
        QStringList paths;
    };
    // With type 1 the first two leaves lose the leading Noun, while Verb, which has no parent,
    // keeps its name. In the case with a*b, the whole label is reduced to * in the path.
    const Case cases[] = {
        {{"Noun", ",common", ",proper", "Verb"}, 0, {"Noun-common", "Noun-proper", "Verb"}},
        {{"Noun", ",common", ",proper", "Verb"}, 1, {"common", "proper", "Verb"}},
        // Back two levels at once lands at the top; a jump of two is one level deeper; going back past the top
        // stays at the top.
        {{"A", ",B", ",,C", "D", ",,,E", "F"}, 0, {"A-B-C", "D-E", "F"}},
        {{",,x", "y"}, 0, {"x", "y"}},
        {{"a*b", ",c"}, 0, {"*-c"}},
        {{}, 0, {}},
    };
    for (const Case& c : cases) {
        // Each case reuses the name "t", so this also shows that a new list replaces the old one:
        // the empty case must find no leaves from the case before it.
        SetPOSList("t", c.lines, c.posType);
        QStringList paths;
        for (int leaf = 0; leaf < POSLeafCount("t"); ++leaf) paths << POSPath("t", leaf);
        EXPECT_EQ(paths, c.paths) << c.lines.join('|').toStdString();
    }
    // Every leaf can be chosen, however many there are.
    QStringList many{"N"};
    for (int i = 0; i < 2000; ++i) many << QStringLiteral(",n%1").arg(i);
    SetPOSList("t", many, 0);
    // Built without a parent, so the test deletes the menu itself. Each leaf's action carries its
    // number as data, and that number is what POSPath takes: 2000 leaves run from 0 to 1999.
    QMenu* menu = BuildPOSMenu("t", nullptr);
    EXPECT_EQ(menu->actions()[0]->menu()->actions().size(), 2000);
    EXPECT_EQ(menu->actions()[0]->menu()->actions()[1999]->data().toInt(), 1999);
    EXPECT_EQ(POSPath("t", 1999), "N-n1999");
    delete menu;

    // The list file is in code page 932; one that is missing gives an empty menu.
    QTemporaryDir folder;
    engine::Corpus corpus;
    corpus.corpusName = "file";
    corpus.posListPath = folder.filePath("poslist.txt");
    const std::string bytes = engine::ConvertToMS932(u"名詞\r\n,一般\r\n動詞\r\n");
    ASSERT_TRUE(platform::SaveFile(corpus.posListPath, QByteArray::fromStdString(bytes)));
    ReadPOSList(corpus);
    EXPECT_EQ(POSPath("file", 0), "名詞-一般");
    EXPECT_EQ(POSPath("file", 1), "動詞");
    corpus.posListPath = folder.filePath("missing.txt");
    // Reading under the same name drops the two leaves loaded before, although the file is
    // missing; the menu exists but is empty.
    ReadPOSList(corpus);
    EXPECT_TRUE(HasPOSMenu("file"));
    EXPECT_EQ(POSLeafCount("file"), 0);
    ClearPOSMenus();
    EXPECT_FALSE(HasPOSMenu("t"));
}

TEST_F(PropertyBoxTest, TheContextMenuCopiesPastesDeletesAndCentres) {
    CPropertyBox source;
    source.SetPosition(2, 4);
    source.SetValue(engine::Morph, "本");
    source.SetValue(engine::Pos, "名詞.*");
    PropertyCondition condition = source.Condition();
    condition.regularExpression[engine::Pos] = true;
    condition.caseSensitive[engine::Morph] = false;
    source.SetCondition(condition);
    source.ToggleRID();

    CPropertyBox target;
    target.SetPosition(-1, -1);
    source.Command(widgets::ids::kBoxCopy)->trigger();
    target.Command(widgets::ids::kBoxPaste)->trigger();
    EXPECT_EQ(target.Condition().values, source.Condition().values);
    EXPECT_EQ(target.Condition().regularExpression, source.Condition().regularExpression);
    EXPECT_EQ(target.Condition().caseSensitive, source.Condition().caseSensitive);
    EXPECT_TRUE(target.Condition().rid);
    // The copied text carries the source's position, 2 4, but pasting takes over only the
    // conditions and leaves the target where it was.
    EXPECT_EQ(target.GetPosition(), QPoint(-1, -1));

    // A clipboard that is not items keeps what was read before the fault; an empty one changes nothing.
    QApplication::clipboard()->setText("(0 0 base \"b\" ) (0 0 pos");
    target.Paste();
    EXPECT_EQ(target.GetValue(engine::Base), "b");
    QApplication::clipboard()->clear();
    target.Paste();
    EXPECT_EQ(target.GetValue(engine::Base), "b");

    QSignalSpy deleted(&source, &CPropertyBox::deleteRequested);
    QSignalSpy centred(&source, &CPropertyBox::centerRequested);
    source.Command(widgets::ids::kBoxCentre)->trigger();
    EXPECT_TRUE(source.IsCenter());
    // Cut copies the box and then only asks for its deletion by signal, so source is still valid
    // for the checks after it. The clipboard was emptied above, so the text found there comes from
    // this command. It still begins with 2 4, so centring has not altered the position.
    source.Command(widgets::ids::kBoxCut)->trigger();
    EXPECT_EQ(centred.count(), 1);
    EXPECT_EQ(deleted.count(), 1);
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith("(2 4 morph \"本\"  (IgnoreCase 1) ) "));
}

}  // namespace
}  // namespace widgets
