/*
 * Lets the user choose the first two entries of the SortKeys array. The constructor selects the
 * stored attributes in two editable boxes; accept() turns each box back into an attribute index,
 * stores the array and saves the settings. No list is sorted here.
 */
#include "zenko/dialogs/CKwicSortKeySettingDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QVBoxLayout>

#include "kwicoption/AppSettings.h"
#include "platform/ui/Widths.h"
#include "widgets/Ids.h"
#include "zenko/dialogs/AttributeCombo.h"
#include "zenko/dialogs/OkCancelButtons.h"
#include "zenko/ids/ControlIds.h"

namespace zenko {

CKwicSortKeySettingDlg::CKwicSortKeySettingDlg(QWidget* parent)
    : QDialog(parent),
      primary_(AttributeCombo(true, ids::sort_key::kPrimary, this)),
      secondary_(AttributeCombo(true, ids::sort_key::kSecondary, this)) {
    setWindowTitle(QStringLiteral("KWIC Sort-key Settings"));
    platform::ui::FitTitle(*this);
    const auto& keys = kwicoption::GetAppSettings().Get(kwicoption::setting::SortKeys);
    primary_->setCurrentIndex(keys[0]);
    secondary_->setCurrentIndex(keys[1]);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Primary Key:"), primary_);
    form->addRow(QStringLiteral("&Secondary Key:"), secondary_);
    QDialogButtonBox* buttons = OkCancelButtons(*this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

void CKwicSortKeySettingDlg::accept() {
    kwicoption::AppSettings& settings = kwicoption::GetAppSettings();
    const QComboBox* boxes[] = {primary_, secondary_};
    // A copy of all seven entries is changed and set back, so entries 2 to 6 keep their values.
    std::array<int, 7> keys = settings.Get(kwicoption::setting::SortKeys);
    for (std::size_t key = 0; key < 2; ++key) {
        const int attribute = AttributeIndex(*boxes[key]);
        // With keys 0 and 3 stored, an unknown name in the first box gives -1 and leaves the 0;
        // picking entry 5 in the second makes the pair 0 and 5.
        if (attribute >= 0) keys[key] = attribute;
    }
    settings.Set(kwicoption::setting::SortKeys, keys);
    settings.Save();
    QDialog::accept();
}

}  // namespace zenko
