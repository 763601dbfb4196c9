/*
 * Edits the search engine's settings in a modal dialog that checks its input before it closes.
 * Edit copies the shared settings into the controls, runs the dialog, and copies the controls back
 * once exec returns Accepted. The accept override stands between the two and tests the encoding
 * box, so a name that fails the test does not reach the settings. The constructor only builds the
 * controls; it reads no setting.
 */
#include "zenko/dialogs/CDevelopSetting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "kwicoption/AppSettings.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/Widths.h"
#include "widgets/Ids.h"
#include "zenko/dialogs/OkCancelButtons.h"
#include "zenko/ids/ControlIds.h"

namespace zenko {
namespace {

// Makes a path field at least 28 capital Ms wide in its own font: with an M of 10 pixels, 280
// pixels.
QLineEdit* PathEdit(int id, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(widgets::IdName(id));
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 28);
    return edit;
}

}  // namespace

CDevelopSetting::CDevelopSetting(QWidget* parent)
    : QDialog(parent),
      clear_(new QCheckBox(QStringLiteral("&Always Clear Previous Search Results"), this)),
      command_(PathEdit(ids::search_options::kCommand, this)),
      editorCommand_(PathEdit(ids::search_options::kEditorCommand, this)),
      workingFolder_(PathEdit(ids::search_options::kWorkingFolder, this)),
      encoding_(new QComboBox(this)),
      showLog_(new QCheckBox(QStringLiteral("&Show Log"), this)) {
    setWindowTitle(QStringLiteral("Search Options"));
    platform::ui::FitTitle(*this);
    clear_->setObjectName(widgets::IdName(ids::search_options::kClear));
    showLog_->setObjectName(widgets::IdName(ids::search_options::kShowLog));
    encoding_->setObjectName(widgets::IdName(ids::search_options::kEncoding));
    encoding_->setEditable(true);
    encoding_->addItems({QStringLiteral("ShiftJIS"), QStringLiteral("EUC_JP"), QStringLiteral("UTF-8")});

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Command Path:"), command_);
    auto* editorLabel = new QLabel(QStringLiteral("Command Path 2:\nfor &Lunet"), this);
    // addRow makes the field the label's buddy only when it creates the label from a string. This
    // label is made by hand, so its shortcut letter works only with the buddy set here.
    editorLabel->setBuddy(editorCommand_);
    form->addRow(editorLabel, editorCommand_);
    form->addRow(QStringLiteral("&Working Directory:"), workingFolder_);
    form->addRow(QStringLiteral("Character &Encoding:"), encoding_);
    auto* engine = new QGroupBox(QStringLiteral("Trelk"), this);
    // The fields were created as children of the dialog; setting the layout makes the group box
    // their parent. The member pointers stay valid.
    engine->setLayout(form);

    QDialogButtonBox* buttons = OkCancelButtons(*this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(clear_);
    layout->addWidget(engine);
    layout->addWidget(showLog_);
    layout->addWidget(buttons);
}

bool CDevelopSetting::Edit(QWidget* parent) {
    kwicoption::AppSettings& settings = kwicoption::GetAppSettings();
    CDevelopSetting dialog(parent);
    dialog.clear_->setChecked(settings.Get(kwicoption::setting::EnginePreEraseFlag));
    dialog.command_->setText(settings.Get(kwicoption::setting::EngineCmd));
    dialog.editorCommand_->setText(settings.Get(kwicoption::setting::EngineTagCmd));
    dialog.workingFolder_->setText(settings.Get(kwicoption::setting::EngineCmdWd));
    // The box is editable, so a stored name outside the three entries still shows as text;
    // accept() then decides whether it may pass.
    dialog.encoding_->setCurrentText(settings.Get(kwicoption::setting::EngineEncode));
    dialog.showLog_->setChecked(settings.Get(kwicoption::setting::EngineShowLog));
    if (dialog.exec() != QDialog::Accepted) return false;
    settings.Set(kwicoption::setting::EnginePreEraseFlag, dialog.clear_->isChecked());
    settings.Set(kwicoption::setting::EngineCmd, dialog.command_->text());
    settings.Set(kwicoption::setting::EngineTagCmd, dialog.editorCommand_->text());
    settings.Set(kwicoption::setting::EngineCmdWd, dialog.workingFolder_->text());
    settings.Set(kwicoption::setting::EngineEncode, dialog.encoding_->currentText());
    settings.Set(kwicoption::setting::EngineShowLog, dialog.showLog_->isChecked());
    return true;
}

void CDevelopSetting::accept() {
    const QString name = encoding_->currentText();
    if (!kwicoption::IsEngineEncoding(name)) {
        platform::ui::Prompt::Warning(
            QStringLiteral("\"%1\" is none of the engine's encodings: ShiftJIS, EUC_JP or UTF-8.").arg(name), this);
        encoding_->setFocus();
        // Without the call to QDialog::accept the dialog stays in exec, so the user can correct
        // the name, and Edit has copied nothing yet.
        return;
    }
    QDialog::accept();
}

}  // namespace zenko
