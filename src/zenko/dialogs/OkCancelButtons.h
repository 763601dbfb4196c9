#pragma once

class QDialog;
class QDialogButtonBox;

namespace zenko {

// OK and Cancel for the settings dialogs, which accept and reject the dialog that owns them.
QDialogButtonBox* OkCancelButtons(QDialog& dialog);

}  // namespace zenko
