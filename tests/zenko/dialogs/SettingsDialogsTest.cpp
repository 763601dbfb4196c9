/*
 * Tests the export, general, sort key, list view, font, search and context dialogs by using their
 * controls as a person would. Most tests end by looking at the shared settings or at a second
 * settings object loaded from the profile, which shows whether a value was really stored. The
 * fixture gives the run a temporary profile and empties it before each test, and a derived fixture
 * adds a list for the dialogs that change one. Dialogs that block are handled by an action queued
 * before they open.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "kwicoption/AppSettings.h"
#include "kwicoption/CFontManager.h"
#include "platform/Positions.h"
#include "platform/Profile.h"
#include "platform/ui/QueuedAnswers.h"
#include "platform/ui/Widths.h"
#include "widgets/Ids.h"
#include "zenko/dialogs/CContextSettingDlg.h"
#include "zenko/dialogs/CDevelopSetting.h"
#include "zenko/dialogs/CGeneralSettingDlg.h"
#include "zenko/dialogs/CKwicSortKeySettingDlg.h"
#include "zenko/dialogs/CZenkoFontManagerDlg.h"
#include "zenko/dialogs/CZenkoViewColSettingDlg.h"
#include "zenko/dialogs/CZenkoViewRowSettingDlg.h"
#include "zenko/dialogs/ExcelExportDlg.h"
#include "zenko/dialogs/ZenkoViewSettingGrid.h"
#include "zenko/ids/ControlIds.h"
#include "zenko/worksheet/CZenkoDoc.h"
#include "zenko/worksheet/CZenkoView.h"

namespace zenko {
namespace {

// Finds a control by the object name made from its number. If there is none, the number is
// recorded as a failure and null is returned.
template <class T>
T* Control(QWidget& dialog, int id) {
    T* control = dialog.findChild<T*>(widgets::IdName(id));
    EXPECT_TRUE(control) << id;
    return control;
}

// On the box or the circle, where a click takes effect.
void Click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

// With TAVIK_SCREENSHOTS naming a folder, the dialog as it looks, for a person to judge.
void Shoot(QWidget& dialog, const char* name) {
    if (const QByteArray folder = qgetenv("TAVIK_SCREENSHOTS"); !folder.isEmpty()) {
        dialog.grab().save(QString::fromUtf8(folder) + u'/' + QString::fromLatin1(name) + QStringLiteral(".png"));
    }
}

// Finds the button by its standard role, so the text on it does not matter.
void Press(QDialog& dialog, QDialogButtonBox::StandardButton which) {
    QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(which), Qt::LeftButton);
}

// Runs `act` on the modal dialog that the next exec shows; it is the test's own way to use the dialog.
void WhileModal(const std::function<void(QDialog&)>& act) {
    // Must be set up before the call that opens the dialog, because that call does not return
    // until the dialog closes. The action therefore has to press a button that closes it. It is
    // copied into the timer, since this function has returned by the time it runs.
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        act(*dialog);
    });
}

// The settings as the next start reads them from the profile.
std::unique_ptr<kwicoption::AppSettings> Reloaded() {
    // A separate object, so changes made just in the memory of the shared settings do not show up
    // here.
    auto settings = std::make_unique<kwicoption::AppSettings>();
    settings->Load();
    return settings;
}

// Starts each test from default fonts and default settings, whatever the test before it stored.
class SettingsDialogsTest : public testing::Test {
protected:
    // The profile's place is fixed at its first use, so the whole run has one, and each test empties it.
    SettingsDialogsTest() {
        static QTemporaryDir folder;
        // Has to come before the profile is first opened, because later changes of the folder have
        // no effect. The folder is static, so it lasts until the run ends.
        qputenv("XDG_CONFIG_HOME", folder.path().toUtf8());
        // Must come before the settings are loaded below, or they would pick up values that an
        // earlier test saved.
        platform::OpenProfile()->clear();
        kwicoption::GetFontManager().CreateDefaultFonts();
        kwicoption::GetAppSettings().Load();  // the defaults
    }
};

// Mixing in parts of speech needs either word spacing or the word-wise layout, and the word-wise
// layout in turn switches the spacing box off. The test walks through these states one click at a
// time.
TEST(ExcelExportDlgTest, WordSpacingAndPartsOfSpeechFollowTheLayout) {
    ExcelExportDlg dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* spacing = Control<QCheckBox>(dialog, zenko::ids::export_dialog::kWordSpacing);
    auto* mix = Control<QCheckBox>(dialog, zenko::ids::export_dialog::kMixPos);
    EXPECT_TRUE(Control<QRadioButton>(dialog, zenko::ids::export_dialog::kExcel)->isEnabled());
    EXPECT_TRUE(Control<QRadioButton>(dialog, zenko::ids::export_dialog::kExcel)->isChecked());
    EXPECT_TRUE(spacing->isEnabled());
    EXPECT_FALSE(mix->isEnabled());
    Click(spacing);
    // Available as soon as word spacing is checked.
    EXPECT_TRUE(mix->isEnabled());
    Click(mix);
    Click(Control<QRadioButton>(dialog, zenko::ids::export_dialog::kWordWise));
    // The spacing box is now greyed but keeps its check mark, which is why wordSpacing is still
    // true in the options read at the end.
    EXPECT_FALSE(spacing->isEnabled());
    EXPECT_TRUE(mix->isEnabled());
    Click(Control<QRadioButton>(dialog, zenko::ids::export_dialog::kCsv));
    Shoot(dialog, "export");
    // A box that is off is still read.
    const ExportOptions options = dialog.Options();
    EXPECT_EQ(options.destination, ExportOptions::Csv);
    EXPECT_EQ(options.layout, ExportOptions::WordWise);
    EXPECT_TRUE(options.mixPos);
    EXPECT_TRUE(options.wordSpacing);
}

TEST_F(SettingsDialogsTest, GeneralSettingsTakeAnIntegerOnlyAndStayAfterARestart) {
    platform::ui::QueuedAnswers answers([](const platform::ui::PromptRequest& request) {
        ADD_FAILURE() << "Unexpected prompt: " << request.text.toStdString();
    });
    // One answer for the one refusal expected. If the second OK raised a message too, the test
    // would fail.
    answers.AnswerMessage(QMessageBox::Ok);
    CGeneralSettingDlg dialog;
    dialog.show();
    Click(Control<QCheckBox>(dialog, zenko::ids::general_setting::kConfirm));
    auto* margin = Control<QLineEdit>(dialog, zenko::ids::general_setting::kRowMargin);
    // Text that is no number: OK must complain and leave the dialog open.
    margin->setText(QStringLiteral("x"));
    Press(dialog, QDialogButtonBox::Ok);
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(answers.Asked().size(), 1u);
    // The check box was already cleared, yet the setting still holds its old value, so a refused
    // OK stores none of the fields.
    EXPECT_TRUE(kwicoption::GetAppSettings().Get(kwicoption::setting::SaveGridOnClose));
    // A negative margin passes: the entry is checked for being an integer, not for its sign.
    margin->setText(QStringLiteral("-3"));
    Press(dialog, QDialogButtonBox::Ok);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Taken from the profile rather than from memory, as a restart would see it.
    EXPECT_FALSE(Reloaded()->Get(kwicoption::setting::SaveGridOnClose));
    EXPECT_EQ(Reloaded()->Get(kwicoption::setting::PropertyBoxRowHeight), -3);
}

TEST_F(SettingsDialogsTest, ASortKeyThatNamesNoAttributeKeepsItsValue) {
    const struct {
        QString primary, secondary;
        int expectedPrimary, expectedSecondary;
    } cases[] = {
        {"base", "reading", 3, 1},
        {"nonsense", "cform", 0, 6},  // the primary key stays at morph
        {"", "pos", 0, 4},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.primary.toStdString());
        // Each round begins with morph (0) as the first key and pos (4) as the second, so nothing
        // carries over from the round before. Only the first two of the seven numbers are set in
        // this dialog.
        kwicoption::GetAppSettings().Set(kwicoption::setting::SortKeys, {0, 4, 0, 0, 0, 0, 0});
        CKwicSortKeySettingDlg dialog;
        dialog.show();
        auto* primary = Control<QComboBox>(dialog, zenko::ids::sort_key::kPrimary);
        EXPECT_EQ(primary->count(), 7);
        EXPECT_EQ(primary->currentText(), "morph");
        // Writes into the edit field of the combo box, which allows names that are not in its
        // list.
        primary->lineEdit()->setText(test.primary);
        Control<QComboBox>(dialog, zenko::ids::sort_key::kSecondary)->lineEdit()->setText(test.secondary);
        Press(dialog, QDialogButtonBox::Ok);
        // The stored key is the attribute's number, not its name: "base" is kept as 3. "nonsense"
        // and the empty text name no attribute and leave the 0 in place.
        EXPECT_EQ(Reloaded()->Get(kwicoption::setting::SortKeys)[0], test.expectedPrimary);
        EXPECT_EQ(Reloaded()->Get(kwicoption::setting::SortKeys)[1], test.expectedSecondary);
    }
}

// The document is declared before the list that points to it, so it is built first and destroyed
// last.
class ViewDialogsTest : public SettingsDialogsTest {
protected:
    // The base class has already loaded default fonts and settings when the list is built. The
    // list is shown because the dialogs read its widths and change it directly.
    ViewDialogsTest() : document_(nullptr), view_(&document_, nullptr, nullptr) {
        view_.resize(800, 300);
        view_.show();
    }

    CZenkoDoc document_;
    CZenkoView view_;
};

TEST_F(ViewDialogsTest, ColumnSettingsKeepTheListsWidthsAndAZeroHidesAColumn) {
    // Set on the list itself, as if a user had dragged the header, and not through the settings.
    view_.setColumnWidth(5, 123);
    {
        CZenkoViewColSettingDlg dialog(view_);
        dialog.show();
        // Each row of the grid stands for one column of the list, with the title in cell 0 and the
        // width in cell 1. The dialog must show the width the list has now.
        EXPECT_EQ(dialog.Grid()->item(5, 1)->text(), "123");
        Press(dialog, QDialogButtonBox::Ok);
    }
    // OK without an edit must leave the dragged width alone.
    EXPECT_EQ(view_.columnWidth(5), 123);
    CZenkoViewColSettingDlg dialog(view_);
    dialog.show();
    ZenkoViewSettingGrid* grid = dialog.Grid();
    // Three edits to follow: a width of zero, a width that is no number, and a new title.
    grid->item(6, 1)->setText(QStringLiteral("0"));
    grid->item(7, 1)->setText(QStringLiteral("wide"));
    grid->item(3, 0)->setText(QStringLiteral("位置"));
    // Enter goes down in the same column, and stays on the last row.
    Shoot(dialog, "columns");
    grid->setCurrentCell(7, 1);
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Return);
    QTest::keyClick(grid, Qt::Key_Return);
    // Row 8 is the last of nine. The first Return goes there from row 7 and the second has nowhere
    // further to go.
    EXPECT_EQ(grid->currentRow(), 8);
    EXPECT_EQ(grid->currentColumn(), 1);
    Press(dialog, QDialogButtonBox::Ok);
    EXPECT_TRUE(view_.isColumnHidden(6));
    // "wide" is treated like a width of 0, so this column is hidden as well.
    EXPECT_TRUE(view_.isColumnHidden(7));
    EXPECT_EQ(view_.columnWidth(5), 123);
    // The new title has to be in the open list at once, and below also in the profile for the next
    // start.
    EXPECT_EQ(view_.model()->headerData(3, Qt::Horizontal).toString(), "位置");
    EXPECT_EQ(Reloaded()->Get(kwicoption::setting::ColTitles)[3], "位置");
    EXPECT_EQ(Reloaded()->Get(kwicoption::setting::ColWidths)[6], 0);
}

// The window manager cuts a title that is wider than its window.
TEST_F(ViewDialogsTest, EveryDialogIsWideEnoughForItsTitle) {
    // Functions rather than finished dialogs, so that each one is built, shown and destroyed
    // before the next.
    const std::function<std::unique_ptr<QDialog>()> dialogs[] = {
        [&] { return std::make_unique<CZenkoViewColSettingDlg>(view_); },
        [&] { return std::make_unique<CKwicSortKeySettingDlg>(); },
        [&] { return std::make_unique<CContextSettingDlg>(); },
        [&] { return std::make_unique<CGeneralSettingDlg>(); },
    };
    for (const auto& make : dialogs) {
        const std::unique_ptr<QDialog> dialog = make();
        dialog->show();
        // Measured after show(), when the layout has given the window its size.
        EXPECT_GE(dialog->width(), platform::ui::TitleBarWidth(dialog->windowTitle()))
            << dialog->windowTitle().toStdString();
    }
}

TEST_F(ViewDialogsTest, RowSettingsTurnTheSecondRowOffWhateverTheBoxesSay) {
    // Two-row display must be on beforehand, so that the dialog opens with the second row checked
    // and the click switches it off.
    view_.SetDisplayMode(true);
    CZenkoViewRowSettingDlg dialog(view_);
    dialog.show();
    // The first row cannot be switched off, so its box is greyed.
    EXPECT_FALSE(Control<QCheckBox>(dialog, zenko::ids::row_setting::kFirstRow)->isEnabled());
    Shoot(dialog, "rows");
    auto* second = Control<QCheckBox>(dialog, zenko::ids::row_setting::kSecondRow);
    EXPECT_TRUE(second->isChecked());
    Click(second);
    // Chosen while the second row is already off. The choice is still saved, so it is there when
    // the row is switched on again.
    Control<QComboBox>(dialog, zenko::ids::row_setting::kSecondRowAttribute)->setCurrentIndex(3);
    Click(Control<QCheckBox>(dialog, zenko::ids::row_setting::kShortPos));
    Press(dialog, QDialogButtonBox::Ok);
    EXPECT_FALSE(view_.IsTwoRows());
    EXPECT_EQ(Reloaded()->Get(kwicoption::setting::LineTags)[1], 3);
    // The box starts checked by default, and the single click turned it off.
    EXPECT_FALSE(Reloaded()->Get(kwicoption::setting::ShowShortPOSCat));
}

TEST_F(ViewDialogsTest, AnEditedFontReachesTheOpenListsAtOnceAndTheProfile) {
    QFont chosen(QStringLiteral("IPAGothic"));
    // Larger than the default font, so that the row height visibly grows further down.
    chosen.setPixelSize(30);
    int asked = 0;
    // Replaces the system's font picker: it counts how often it was asked and always gives the
    // same font.
    CZenkoFontManagerDlg dialog(nullptr, [&](const QFont&, QWidget*) {
        ++asked;
        return std::optional<QFont>(chosen);
    });
    dialog.show();
    QListWidget* list = dialog.List();
    QStringList names;
    for (int row = 0; row < list->count(); ++row) names << list->item(row)->text();
    EXPECT_TRUE(names.contains("KwicColumnPrimary"));
    // Variants made from another font are not offered for editing, since they follow the font they
    // come from.
    for (const char* derived :
         {"KwicColumnPrimaryB", "KwicColumnPrimaryI", "KwicColumnPrimaryBI", "KwicColumnSecondaryB", "KwicRowDummy"}) {
        EXPECT_FALSE(names.contains(derived)) << derived;
    }
    QTest::mouseClick(Control<QPushButton>(dialog, zenko::ids::font_manager::kEdit), Qt::LeftButton);
    EXPECT_EQ(asked, 0);  // nothing selected
    const int heightBefore = view_.verticalHeader()->defaultSectionSize();
    // The row is looked up by name, so the test does not depend on the order of the list.
    list->setCurrentRow(platform::ToInt(names.indexOf("KwicColumnPrimary")));
    QTest::mouseClick(Control<QPushButton>(dialog, zenko::ids::font_manager::kEdit), Qt::LeftButton);
    EXPECT_EQ(asked, 1);
    // No button that closes the dialog has been pressed: the edit alone changes the open list.
    EXPECT_GT(view_.verticalHeader()->defaultSectionSize(), heightBefore);
    // The bold variant follows the font it derives from.
    EXPECT_EQ(kwicoption::GetFontHeight(kwicoption::GetFontManager().GetFont("KwicColumnPrimaryB")), 30);
    // A manager of its own starts from the default fonts and then takes the stored ones over them,
    // so a height of 30 can only have come from the profile.
    kwicoption::CFontManager stored;
    stored.CreateDefaultFonts();
    stored.LoadFromRegistry(*platform::OpenProfile());
    EXPECT_EQ(kwicoption::GetFontHeight(stored.GetFont("KwicColumnPrimary")), 30);
    EXPECT_TRUE(dialog.isVisible());
}

}  // namespace
}  // namespace zenko

namespace zenko {
namespace {

// Search Options shows the settings as they are, and only OK takes the edits back.
TEST_F(SettingsDialogsTest, SearchOptionsCopyTheEngineSettingsInAndBackOnOkOnly) {
    // Cancel comes first and must leave everything as it was; the same edits are then confirmed
    // with OK.
    for (const auto button : {QDialogButtonBox::Cancel, QDialogButtonBox::Ok}) {
        kwicoption::AppSettings& settings = kwicoption::GetAppSettings();
        // Brings the shared settings back to what the profile holds, so both rounds start from the
        // same values.
        settings.Load();
        // Switched on here so that both check boxes start checked, and one click on each makes a
        // change that can be seen.
        settings.Set(kwicoption::setting::EngineShowLog, true);
        // Queued first, because Edit() below blocks while the dialog is open.
        WhileModal([button](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Search Options"));
            EXPECT_TRUE(Control<QCheckBox>(dialog, zenko::ids::search_options::kClear)->isChecked());
            EXPECT_EQ(Control<QLineEdit>(dialog, zenko::ids::search_options::kCommand)->text(),
                      QStringLiteral("Trelk.exe"));
            EXPECT_EQ(Control<QLineEdit>(dialog, zenko::ids::search_options::kEditorCommand)->text(),
                      QStringLiteral("Trelk.exe"));
            EXPECT_EQ(Control<QLineEdit>(dialog, zenko::ids::search_options::kWorkingFolder)->text(),
                      QStringLiteral("."));
            EXPECT_EQ(Control<QComboBox>(dialog, zenko::ids::search_options::kEncoding)->currentText(),
                      QStringLiteral("Shift_JIS"));
            EXPECT_TRUE(Control<QCheckBox>(dialog, zenko::ids::search_options::kShowLog)->isChecked());
            Shoot(dialog, "search-options");
            Click(Control<QCheckBox>(dialog, zenko::ids::search_options::kClear));
            Click(Control<QCheckBox>(dialog, zenko::ids::search_options::kShowLog));
            Control<QLineEdit>(dialog, zenko::ids::search_options::kCommand)
                ->setText(QStringLiteral("/opt/engine/Trelk -v"));
            // Both commands start as the same text, so two different entries show that each field
            // reaches its own setting.
            Control<QLineEdit>(dialog, zenko::ids::search_options::kEditorCommand)->setText(QStringLiteral("Trelk2"));
            Control<QLineEdit>(dialog, zenko::ids::search_options::kWorkingFolder)->setText(QStringLiteral("/tmp"));
            // The third entry of the list, stored as "UTF-8" after OK.
            Control<QComboBox>(dialog, zenko::ids::search_options::kEncoding)->setCurrentIndex(2);
            Press(dialog, button);
        });
        const bool accepted = CDevelopSetting::Edit(nullptr);
        EXPECT_EQ(accepted, button == QDialogButtonBox::Ok);
        // The box started checked and was clicked once, so the setting stays true just when the
        // edit was cancelled.
        EXPECT_EQ(settings.Get(kwicoption::setting::EnginePreEraseFlag), !accepted);
        EXPECT_EQ(settings.Get(kwicoption::setting::EngineCmd),
                  accepted ? QStringLiteral("/opt/engine/Trelk -v") : QStringLiteral("Trelk.exe"));
        EXPECT_EQ(settings.Get(kwicoption::setting::EngineTagCmd),
                  accepted ? QStringLiteral("Trelk2") : QStringLiteral("Trelk.exe"));
        EXPECT_EQ(settings.Get(kwicoption::setting::EngineCmdWd),
                  accepted ? QStringLiteral("/tmp") : QStringLiteral("."));
        EXPECT_EQ(settings.Get(kwicoption::setting::EngineEncode),
                  accepted ? QStringLiteral("UTF-8") : QStringLiteral("Shift_JIS"));
        EXPECT_EQ(settings.Get(kwicoption::setting::EngineShowLog), !accepted);
    }
}

// A name typed into the combo that the engine does not speak is refused; the dialog stays until a sound one.
TEST_F(SettingsDialogsTest, SearchOptionsTakeOnlyTheEnginesEncodings) {
    kwicoption::AppSettings& settings = kwicoption::GetAppSettings();
    settings.Load();
    platform::ui::QueuedAnswers answers(
        [](const platform::ui::PromptRequest& request) { ADD_FAILURE() << request.text.toStdString(); });
    // Two answers for the two refused names. A third message, for the last name, would count as a
    // failure.
    answers.AnswerMessage(QMessageBox::Ok);
    answers.AnswerMessage(QMessageBox::Ok);
    WhileModal([&answers](QDialog& dialog) {
        auto* encoding = Control<QComboBox>(dialog, zenko::ids::search_options::kEncoding);
        // The first names no encoding at all; the second is a real one, but not one that the
        // engine takes.
        for (const char* refused : {"Shift-JISX", "UTF-16"}) {
            encoding->lineEdit()->setText(QString::fromLatin1(refused));
            Press(dialog, QDialogButtonBox::Ok);
            EXPECT_TRUE(dialog.isVisible()) << refused;
        }
        // Lower case is accepted, and the setting keeps the spelling as typed.
        encoding->lineEdit()->setText(QStringLiteral("euc-jp"));
        Press(dialog, QDialogButtonBox::Ok);
        EXPECT_EQ(answers.Asked().size(), 2u);
    });
    // Returns only after the third OK, since the two refusals keep the dialog open.
    EXPECT_TRUE(CDevelopSetting::Edit(nullptr));
    ASSERT_EQ(answers.Asked().size(), 2u);
    // The message must quote the name that was typed, so that the user sees what was wrong.
    EXPECT_TRUE(answers.Asked()[0].text.contains("\"Shift-JISX\" is none of the engine's encodings"))
        << answers.Asked()[0].text.toStdString();
    EXPECT_EQ(settings.Get(kwicoption::setting::EngineEncode), QStringLiteral("euc-jp"));
}

TEST_F(SettingsDialogsTest, ContextWindowOptionsKeepTheirRangeAndChangeOnOkOnly) {
    for (const auto button : {QDialogButtonBox::Cancel, QDialogButtonBox::Ok}) {
        kwicoption::AppSettings& settings = kwicoption::GetAppSettings();
        // Set again in each round, so the second does not depend on what the first left behind.
        settings.Set(kwicoption::setting::ContextQueryPre, 3);
        settings.Set(kwicoption::setting::ContextQueryPost, 7);
        settings.Set(kwicoption::setting::ContextQueryUnit, 0);
        WhileModal([button](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Context Window Options"));
            auto* previous = Control<QSpinBox>(dialog, zenko::ids::context_setting::kPrevious);
            auto* next = Control<QSpinBox>(dialog, zenko::ids::context_setting::kNext);
            EXPECT_EQ(previous->value(), 3);
            EXPECT_EQ(next->value(), 7);
            EXPECT_EQ(Control<QComboBox>(dialog, zenko::ids::context_setting::kUnit)->currentText(),
                      QStringLiteral("Sentence"));
            Shoot(dialog, "context-window-options");
            previous->setValue(250);  // beyond the range: held at 100
            next->setValue(0);
            Press(dialog, button);
        });
        const bool accepted = CContextSettingDlg::Edit(nullptr);
        // 250 is held at the upper limit of 100 as soon as it is entered, so that is what OK
        // stores. Zero is within the range and is kept as it is.
        EXPECT_EQ(settings.Get(kwicoption::setting::ContextQueryPre), accepted ? 100 : 3);
        EXPECT_EQ(settings.Get(kwicoption::setting::ContextQueryPost), accepted ? 0 : 7);
        EXPECT_EQ(settings.Get(kwicoption::setting::ContextQueryUnit), 0);
        // The unit numbered 0, "Sentence", is written as S. The count before carries a minus and
        // the count after a plus, which stays even for zero: 100 and 0 give "-100S +0S".
        EXPECT_EQ(settings.GetContextQueryText(), accepted ? "-100S +0S" : "-3S +7S");
    }
}

}  // namespace
}  // namespace zenko
