#pragma once

#include <QLineEdit>

namespace zenko {

// A field for a number: while it has the focus the input method is off, so digits are typed directly.
class CNumEdit : public QLineEdit {
public:
    explicit CNumEdit(QWidget* parent = nullptr);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace zenko
