/*
 * Switches the input method off before the base class handles gained focus and back on after lost
 * focus; entering selects the text, so typing replaces it.
 */
#include "zenko/conditions/CNumEdit.h"

namespace zenko {

CNumEdit::CNumEdit(QWidget* parent) : QLineEdit(parent) {
    setInputMethodHints(Qt::ImhFormattedNumbersOnly);
}

void CNumEdit::focusInEvent(QFocusEvent* event) {
    setAttribute(Qt::WA_InputMethodEnabled, false);
    QLineEdit::focusInEvent(event);
    selectAll();
}

void CNumEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    setAttribute(Qt::WA_InputMethodEnabled, true);
}

}  // namespace zenko
