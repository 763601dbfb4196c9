/*
 * Edits two shared settings, with the whole transfer inside the dialog object. The constructor
 * fills the controls from the settings, accept() checks the margin, writes both values and saves
 * them, and Edit merely runs the dialog and reports how it ended. Cancelling writes nothing, since
 * the Set calls are all in accept().
 */
#include "zenko/dialogs/CGeneralSettingDlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "kwicoption/AppSettings.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/Widths.h"
#include "widgets/Ids.h"
#include "zenko/dialogs/OkCancelButtons.h"
#include "zenko/ids/ControlIds.h"

namespace zenko {

CGeneralSettingDlg::CGeneralSettingDlg(QWidget* parent)
    : QDialog(parent),
      confirm_(new QCheckBox(QStringLiteral("&Confirm before closing Grid windows"), this)),
      rowMargin_(new QLineEdit(this)) {
    setWindowTitle(QStringLiteral("General Settings"));
    platform::ui::FitTitle(*this);
    confirm_->setObjectName(widgets::IdName(ids::general_setting::kConfirm));
    rowMargin_->setObjectName(widgets::IdName(ids::general_setting::kRowMargin));
    const kwicoption::AppSettings& settings = kwicoption::GetAppSettings();
    confirm_->setChecked(settings.Get(kwicoption::setting::SaveGridOnClose));
    rowMargin_->setText(QString::number(settings.Get(kwicoption::setting::PropertyBoxRowHeight)));
    auto* form = new QFormLayout;
    form->addRow(confirm_);
    form->addRow(QStringLiteral("Row Margin:"), rowMargin_);
    QDialogButtonBox* buttons = OkCancelButtons(*this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

// Text that is no integer keeps the dialog open, as the framework's integer exchange does.
void CGeneralSettingDlg::accept() {
    bool isNumber = false;
    // Spaces around the number are allowed: " 12 " gives 12. Empty text, "1.5" and a number too
    // large for int, such as 3000000000, leave isNumber false.
    const int margin = rowMargin_->text().trimmed().toInt(&isNumber);
    if (!isNumber) {
        platform::ui::Prompt::Warning(QStringLiteral("Please enter an integer."), this);
        rowMargin_->setFocus();
        return;
    }
    // The settings are written only past the check, so a refused margin does not store the check
    // box on its own.
    kwicoption::AppSettings& settings = kwicoption::GetAppSettings();
    settings.Set(kwicoption::setting::SaveGridOnClose, confirm_->isChecked());
    settings.Set(kwicoption::setting::PropertyBoxRowHeight, margin);
    settings.Save();
    QDialog::accept();
}

bool CGeneralSettingDlg::Edit(QWidget* parent) {
    CGeneralSettingDlg dialog(parent);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace zenko
