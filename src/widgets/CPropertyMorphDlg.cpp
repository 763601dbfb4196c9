#include "widgets/CPropertyMorphDlg.h"

#include <QCheckBox>
#include <QHBoxLayout>

#include "widgets/Ids.h"

namespace widgets {

CPropertyMorphDlg::CPropertyMorphDlg(QWidget* anchor, QPoint offset, QWidget* owner)
    : CPropertyDlg(anchor, offset, owner), caseSensitive_(new QCheckBox(QStringLiteral("C"))) {
    caseSensitive_->setObjectName(IdName(ids::property_dialog::kCaseSensitive));
    caseSensitive_->setToolTip(QStringLiteral("Case sensitive"));
    Controls()->addWidget(caseSensitive_);
}

void CPropertyMorphDlg::SetCaseSensitive(bool on) {
    caseSensitive_->setChecked(on);
}

bool CPropertyMorphDlg::CaseSensitive() const {
    return caseSensitive_->isChecked();
}

}  // namespace widgets
