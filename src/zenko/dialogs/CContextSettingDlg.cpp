/*
 * Runs a small modal editor over the shared application settings. Edit builds the dialog on the
 * stack, fills the controls from the settings, waits in exec, and writes the controls back only
 * after OK. The constructor builds the controls but reads no setting, so Edit has to fill them
 * before exec.
 */
#include "zenko/dialogs/CContextSettingDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>
#include <QVBoxLayout>

#include "kwicoption/AppSettings.h"
#include "platform/ui/Widths.h"
#include "widgets/Ids.h"
#include "zenko/dialogs/OkCancelButtons.h"
#include "zenko/ids/ControlIds.h"

namespace zenko {
namespace {

// Makes a box limited to 0 to 100. QSpinBox clamps what is set, so a stored 250 shows as 100, and
// OK then stores 100.
QSpinBox* ContextSize(int id, QWidget* parent) {
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(widgets::IdName(id));
    spin->setRange(0, 100);
    return spin;
}

}  // namespace

CContextSettingDlg::CContextSettingDlg(QWidget* parent)
    : QDialog(parent),
      previous_(ContextSize(ids::context_setting::kPrevious, this)),
      next_(ContextSize(ids::context_setting::kNext, this)),
      unit_(new QComboBox(this)) {
    setWindowTitle(QStringLiteral("Context Window Options"));
    platform::ui::FitTitle(*this);
    unit_->setObjectName(widgets::IdName(ids::context_setting::kUnit));
    unit_->addItem(QStringLiteral("Sentence"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Previous Context:"), previous_);
    form->addRow(QStringLiteral("&Next Context:"), next_);
    form->addRow(QStringLiteral("Unit:"), unit_);
    QDialogButtonBox* buttons = OkCancelButtons(*this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

bool CContextSettingDlg::Edit(QWidget* parent) {
    kwicoption::AppSettings& settings = kwicoption::GetAppSettings();
    CContextSettingDlg dialog(parent);
    dialog.previous_->setValue(settings.Get(kwicoption::setting::ContextQueryPre));
    dialog.next_->setValue(settings.Get(kwicoption::setting::ContextQueryPost));
    // A stored unit that the list does not offer stays as it is unless the user picks one.
    dialog.unit_->setCurrentIndex(settings.Get(kwicoption::setting::ContextQueryUnit) < dialog.unit_->count()
                                      ? settings.Get(kwicoption::setting::ContextQueryUnit)
                                      : -1);
    // Cancel and closing the window both leave here, before the first Set.
    if (dialog.exec() != QDialog::Accepted) return false;
    settings.Set(kwicoption::setting::ContextQueryPre, dialog.previous_->value());
    settings.Set(kwicoption::setting::ContextQueryPost, dialog.next_->value());
    // The list has one entry, so a stored unit of 2 gives index -1 above; skipping the Set here
    // keeps the 2.
    if (dialog.unit_->currentIndex() >= 0)
        settings.Set(kwicoption::setting::ContextQueryUnit, dialog.unit_->currentIndex());
    return true;
}

}  // namespace zenko
