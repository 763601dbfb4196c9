#include "widgets/CPropertyDlg.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "widgets/Ids.h"

namespace widgets {

CPropertyDlg::CPropertyDlg(QWidget* anchor, QPoint offset, QWidget* owner)
    : QDialog(owner, Qt::Popup), anchor_(anchor), offset_(offset) {
    edit_ = new QLineEdit;
    edit_->setObjectName(IdName(ids::property_dialog::kText));
    edit_->setMinimumWidth(140);
    regularExpression_ = new QCheckBox(QStringLiteral("R"));
    regularExpression_->setObjectName(IdName(ids::property_dialog::kRegularExpression));
    regularExpression_->setToolTip(QStringLiteral("Regular expression"));
    controls_ = new QHBoxLayout(this);
    controls_->setContentsMargins(4, 3, 4, 3);
    controls_->setSpacing(4);
    controls_->addWidget(edit_, 1);
    controls_->addWidget(regularExpression_);
    connect(edit_, &QLineEdit::returnPressed, this, &QDialog::accept);
    setFocusProxy(edit_);
}

void CPropertyDlg::SetValue(const QString& value) {
    edit_->setText(value);
    edit_->selectAll();
}

QString CPropertyDlg::Value() const {
    return edit_->text();
}

void CPropertyDlg::SetRegularExpression(bool on) {
    regularExpression_->setChecked(on);
}

bool CPropertyDlg::RegularExpression() const {
    return regularExpression_->isChecked();
}

void CPropertyDlg::showEvent(QShowEvent* event) {
    if (anchor_) move(anchor_->mapToGlobal(offset_));
    QDialog::showEvent(event);
    edit_->setFocus();
}

// A pop-up receives the press that falls outside it; that press confirms, as OK would.
void CPropertyDlg::mousePressEvent(QMouseEvent* event) {
    if (!rect().contains(event->position().toPoint())) {
        accept();
        return;
    }
    QDialog::mousePressEvent(event);
}

// After a click on "R" or "C" the focus is on that box, which lets Return pass: it still confirms, as it does in
// the value. A focused push button ("List") is pressed instead.
void CPropertyDlg::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QDialog::keyPressEvent(event);
        return;
    }
    if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
        button->click();
        return;
    }
    accept();
}

}  // namespace widgets
