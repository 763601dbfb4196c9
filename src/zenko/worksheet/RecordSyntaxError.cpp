/*
 * Shows a parse error as a warning and turns the button pressed into a decision to go on or stop.
 */
#include "zenko/worksheet/RecordSyntaxError.h"

#include "platform/ui/Prompt.h"

namespace zenko {

bool ConfirmSyntaxError(const engine::ListFormatException& error, int line) {
    const QString text =
        QString::fromUtf8("構文エラー: %1\n行: %2, 位置: %3").arg(error.Message()).arg(line).arg(error.Position());
    // Any answer but OK counts as a stop.
    return platform::ui::Prompt::Message(QMessageBox::Warning, text, QMessageBox::Ok | QMessageBox::Cancel) ==
           QMessageBox::Ok;
}

}  // namespace zenko
