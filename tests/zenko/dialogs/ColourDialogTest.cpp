/*
 * Tests the dialog that edits a corpus's colour rules, from mouse clicks to painted pixels. The
 * fixture writes a small definition into a temporary folder and reads it into a corpus; the dialog
 * works on that corpus, with queued colours in place of the picker and queued answers in place of
 * message boxes. After OK the tests look at the corpus in memory and at a second one read afresh
 * from the same folder, so both the immediate effect and the saved file are covered. One test also
 * counts pixels in the real list.
 */
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "engine/model/Corpus.h"
#include "kwicoption/AppSettings.h"
#include "kwicoption/CFontManager.h"
#include "kwicoption/ScopedSetting.h"
#include "platform/ui/QueuedAnswers.h"
#include "widgets/CPropertyBox.h"
#include "widgets/CPropertyDlg.h"
#include "widgets/Ids.h"
#include "zenko/dialogs/CZenkoPropertyColorDlg.h"
#include "zenko/ids/ControlIds.h"
#include "zenko/worksheet/CZenkoDoc.h"
#include "zenko/worksheet/CZenkoView.h"
#include "zenko/worksheet/WorksheetFixture.h"

namespace zenko {
namespace {

using platform::ui::PromptRequest;
using platform::ui::QueuedAnswers;

// Looks the control up by the object name that belongs to its number. A miss is recorded with that
// number before the null pointer goes back to the caller.
template <class T>
T* Control(QWidget& dialog, int id) {
    T* control = dialog.findChild<T*>(widgets::IdName(id));
    EXPECT_TRUE(control) << id;
    return control;
}

void Press(QDialog& dialog, QDialogButtonBox::StandardButton which) {
    QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(which), Qt::LeftButton);
}

// The folder is declared before the corpus and so outlives it, and a prompt that no test has
// queued an answer for counts as a failure.
class ColourDialogTest : public testing::Test {
protected:
    ColourDialogTest() {
        kwicoption::GetFontManager().CreateDefaultFonts();
        QFile definition(folder_.filePath("k.def"));
        EXPECT_TRUE(definition.open(QIODevice::WriteOnly));
        definition.write("corpusname=k\n");
        // Closing writes out what the file object still buffers; before that, the corpus could
        // read an empty or partial file.
        definition.close();
        EXPECT_TRUE(corpus_.ReadDefinition(definition.fileName()));
    }

    // The corpus as the next start reads it, with the rules from its file.
    std::unique_ptr<engine::Corpus> Restarted() const {
        // A new object shares no state with corpus_, so a rule found in it must have come from the
        // folder.
        auto corpus = std::make_unique<engine::Corpus>();
        EXPECT_TRUE(corpus->ReadDefinition(folder_.filePath("k.def")));
        return corpus;
    }

    // Stands in for the colour picker: the queued colours, in order.
    ColourButton::ColourChooser Chooser() {
        // Holds a pointer to the fixture, so the dialog using it must not outlive the test. Each
        // call takes one colour from the front of the queue; an empty queue fails the test and
        // answers as if nothing had been chosen.
        return [this](const QColor&, QWidget*) -> std::optional<QColor> {
            if (colours_.empty()) {
                ADD_FAILURE() << "Unexpected colour choice";
                return std::nullopt;
            }
            const QColor colour = colours_.front();
            colours_.pop_front();
            return colour;
        };
    }

    // Types the value into the condition dialog that a click on the box's row opens.
    static void EditRow(widgets::CPropertyBox& box, int row, const QString& value) {
        // Has to be queued before the click, since it acts on the pop-up which that click opens.
        // The value is copied because the timer runs after this point.
        QTimer::singleShot(0, [value] {
            auto* dialog = qobject_cast<widgets::CPropertyDlg*>(QApplication::activePopupWidget());
            ASSERT_TRUE(dialog);
            dialog->findChild<QLineEdit*>(widgets::IdName(widgets::ids::property_dialog::kText))->insert(value);
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
        });
        QTest::mouseClick(&box, Qt::LeftButton, {}, box.RowRect(row).center());
    }

    QTemporaryDir folder_;
    engine::Corpus corpus_;
    std::deque<QColor> colours_;
    QueuedAnswers answers_{
        [](const PromptRequest& request) { ADD_FAILURE() << "Unexpected prompt: " << request.text.toStdString(); }};
};

// How many pixels of the centre cell of the row pass the test.
int PixelsWhere(CZenkoView& view, int row, const std::function<bool(const QColor&)>& test) {
    // The picture is of the viewport and visualRect() uses viewport coordinates, so the cell's
    // corners serve directly as pixel positions. This needs a screen scale of 1.
    const QImage image = view.viewport()->grab().toImage();
    const QRect cell = view.visualRect(view.model()->index(row, CentreColumn));
    int count = 0;
    // The last row and column are included, because bottom() and right() of a QRect still lie
    // inside it.
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x) count += test(image.pixelColor(x, y));
    }
    return count;
}

TEST_F(ColourDialogTest, ARuleSetInTheDialogColoursItsWordsInTheListAlsoAfterARestart) {
    CZenkoPropertyColorDlg dialog(corpus_, nullptr, Chooser());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(Control<QLineEdit>(dialog, zenko::ids::colour_rule::kName)->text(), "k");
    auto* box = Control<widgets::CPropertyBox>(dialog, zenko::ids::colour_rule::kBoxFirst + 1);
    // The definition lists no attributes, and the box then has seven rows.
    EXPECT_EQ(box->RowCount(), 7);
    EditRow(*box, 0, QStringLiteral("c1"));
    // The click goes near the left edge, onto the check mark's square, rather than to the middle
    // of the control.
    QTest::mouseClick(Control<QCheckBox>(dialog, zenko::ids::colour_rule::kEnableFirst + 1), Qt::LeftButton, {},
                      QPoint(6, 8));
    // The picker hands these out in order, so the text colour button must be pressed before the
    // background one.
    colours_ = {QColor(0, 0, 255), QColor(255, 255, 0)};
    QTest::mouseClick(Control<QPushButton>(dialog, zenko::ids::colour_rule::kTextColourFirst + 1), Qt::LeftButton);
    QTest::mouseClick(Control<QPushButton>(dialog, zenko::ids::colour_rule::kBackColourFirst + 1), Qt::LeftButton);
    if (const QByteArray shots = qgetenv("TAVIK_SCREENSHOTS"); !shots.isEmpty()) {
        dialog.grab().save(QString::fromUtf8(shots) + QStringLiteral("/colour-rules.png"));
    }
    Press(dialog, QDialogButtonBox::Ok);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    const std::unique_ptr<engine::Corpus> restarted = Restarted();
    // The same checks run on the edited corpus and on the one read again, which shows that OK both
    // applies and saves the rule.
    for (const engine::Corpus* corpus : {&corpus_, restarted.get()}) {
        const engine::AttributeColorRule& rule = corpus->colorRules[1];
        EXPECT_TRUE(rule.Enabled());
        EXPECT_EQ(rule.PatternText(), "(0 0 morph \"c1\" ) ");
        // The numbers hold blue in the high byte and red in the low one: pure blue is 0xFF0000,
        // and yellow, red plus green, is 0x00FFFF.
        EXPECT_EQ(rule.TextColour(), 0xFF0000u);
        EXPECT_EQ(rule.BackColour(), 0x00FFFFu);
        // The neighbouring rules stay off, so the edit reached the rule with index 1 and not those
        // beside it.
        EXPECT_FALSE(corpus->colorRules[0].Enabled());
        EXPECT_FALSE(corpus->colorRules[2].Enabled());
    }

    // Painted by the real list: the centre word "c1" of row 1 only, blue on yellow.
    CZenkoDoc document;
    test::Corpora corpora;
    // The list gets the corpus that was read again, so the colours painted below come from the
    // saved rule.
    corpora.current = restarted.get();
    const kwicoption::ScopedSetting widths(kwicoption::setting::ColWidths, {50, 20, 0, 70, 0, 200, 60, 200, 0});
    CZenkoView view(&document, &corpora, nullptr);
    view.resize(700, 300);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.AddItems(test::Items(3));
    const auto yellow = [](const QColor& pixel) { return pixel == Qt::yellow; };
    // The text's edges blend into the background, so ink is where blue outweighs red.
    const auto blueInk = [](const QColor& pixel) { return pixel.blue() > pixel.red() + 60; };
    // Loose lower limits, since the exact number of pixels depends on the font.
    EXPECT_GT(PixelsWhere(view, 1, yellow), 50);
    EXPECT_GT(PixelsWhere(view, 1, blueInk), 10);
    // The words of the other rows do not match "c1", so not one pixel of theirs may have the
    // rule's colours.
    for (const int row : {0, 2}) {
        EXPECT_EQ(PixelsWhere(view, row, yellow), 0) << row;
        EXPECT_EQ(PixelsWhere(view, row, blueInk), 0) << row;
    }
}

TEST_F(ColourDialogTest, ResetTakesEffectOnlyOnOk) {
    // The text of a rule is a flag for enabled, two colours in hexadecimal and then the pattern.
    corpus_.colorRules[0].Parse(QStringLiteral("1 000000FF 0000ff00 (0 0 pos \"N\" ) "));
    corpus_.colorRules[0].Compile();
    {
        CZenkoPropertyColorDlg dialog(corpus_);
        dialog.show();
        EXPECT_TRUE(Control<QCheckBox>(dialog, zenko::ids::colour_rule::kEnableFirst)->isChecked());
        EXPECT_EQ(Control<widgets::CPropertyBox>(dialog, zenko::ids::colour_rule::kBoxFirst)->GetValue(engine::Pos),
                  "N");
        // Reset clears the controls at once, but the corpus keeps its rule until OK; the checks
        // after Cancel rest on that.
        QTest::mouseClick(Control<QPushButton>(dialog, zenko::ids::colour_rule::kResetFirst), Qt::LeftButton);
        EXPECT_FALSE(Control<QCheckBox>(dialog, zenko::ids::colour_rule::kEnableFirst)->isChecked());
        EXPECT_EQ(Control<widgets::CPropertyBox>(dialog, zenko::ids::colour_rule::kBoxFirst)->GetValue(engine::Pos),
                  "");
        Press(dialog, QDialogButtonBox::Cancel);
    }
    EXPECT_TRUE(corpus_.colorRules[0].Enabled());
    EXPECT_EQ(corpus_.colorRules[0].PatternText(), "(0 0 pos \"N\" ) ");
    // No rule file existed before, so its absence shows that Cancel wrote nothing.
    EXPECT_FALSE(QFile::exists(corpus_.ColorRulePath()));

    CZenkoPropertyColorDlg dialog(corpus_);
    dialog.show();
    QTest::mouseClick(Control<QPushButton>(dialog, zenko::ids::colour_rule::kResetFirst), Qt::LeftButton);
    Press(dialog, QDialogButtonBox::Ok);
    // Read again from the folder, to show that the cleared rule was saved as well and does not
    // return at the next start.
    const std::unique_ptr<engine::Corpus> restarted = Restarted();
    for (const engine::Corpus* corpus : {&corpus_, restarted.get()}) {
        const engine::AttributeColorRule& rule = corpus->colorRules[0];
        EXPECT_FALSE(rule.Enabled());
        EXPECT_EQ(rule.PatternText(), "");
        EXPECT_EQ(rule.TextColour(), 0u);
        EXPECT_EQ(rule.BackColour(), engine::AttributeColorRule::kDefaultBackColour);
    }
}

TEST_F(ColourDialogTest, AnUnreadablePatternIsToldAndKeepsWhatWasReadBeforeIt) {
    // The second item lacks its closing bracket.
    corpus_.colorRules[2].Parse(QStringLiteral("1 00000000 00e6f0fa (0 0 base \"b\" ) (0 0 pos \"N\" "));
    // The answer must be queued before the dialog is made, because the constructor itself reads
    // the pattern and shows the message.
    answers_.AnswerMessage(QMessageBox::Ok);
    CZenkoPropertyColorDlg dialog(corpus_);
    ASSERT_EQ(answers_.Asked().size(), 1u);
    EXPECT_EQ(answers_.Asked()[0].text, "Bad Format: str=(0 0 base \"b\" ) (0 0 pos \"N\" ");
    auto* box = Control<widgets::CPropertyBox>(dialog, zenko::ids::colour_rule::kBoxFirst + 2);
    EXPECT_EQ(box->GetValue(engine::Base), "b");
    // The value stood before the missing bracket, so it is kept although its item never ended.
    EXPECT_EQ(box->GetValue(engine::Pos), "N");
    // A word rule has no use for the sentence mark: it would make the rule match nothing.
    EXPECT_FALSE(box->Command(widgets::ids::kBoxUseRid)->isEnabled());
}

TEST_F(ColourDialogTest, ARuleFileThatCannotBeWrittenIsToldAndTheRulesStillHold) {
    // A folder in the place of the rule file makes opening that file for writing fail.
    ASSERT_TRUE(QDir(folder_.path()).mkdir("k.clr"));
    answers_.AnswerMessage(QMessageBox::Ok);
    CZenkoPropertyColorDlg dialog(corpus_);
    dialog.show();
    QTest::mouseClick(Control<QCheckBox>(dialog, zenko::ids::colour_rule::kEnableFirst), Qt::LeftButton, {},
                      QPoint(6, 8));
    Press(dialog, QDialogButtonBox::Ok);
    ASSERT_EQ(answers_.Asked().size(), 1u);
    // Only the start of the message is compared; what follows the path is left open.
    EXPECT_TRUE(answers_.Asked()[0].text.startsWith(
        QStringLiteral("The color rules could not be saved to %1.").arg(corpus_.ColorRulePath())));
    // The failed save does not hold the dialog open, and the rule just switched on applies in the
    // corpus.
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(corpus_.colorRules[0].Enabled());
}

}  // namespace
}  // namespace zenko
