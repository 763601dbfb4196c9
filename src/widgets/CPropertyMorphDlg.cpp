#include "widgets/CPropertyMorphDlg.h"

#include <QCheckBox>
#include <QHBoxLayout>

namespace widgets {

CPropertyMorphDlg::CPropertyMorphDlg(QWidget* anchor, QPoint offset, QWidget* owner)
    : CPropertyDlg(anchor, offset, owner), caseSensitive_(new QCheckBox(QStringLiteral("C"))) {
    caseSensitive_->setObjectName(QStringLiteral("1007"));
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
