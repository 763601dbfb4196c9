/*
 * Makes the OK and Cancel box as a child of the dialog, which then deletes it; the caller still
 * has to put it into a layout.
 */
#include "zenko/dialogs/OkCancelButtons.h"

#include <QDialog>
#include <QDialogButtonBox>

namespace zenko {

QDialogButtonBox* OkCancelButtons(QDialog& dialog) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return buttons;
}

}  // namespace zenko
