#pragma once

#include <QLineEdit>

namespace pendra {

// An edit that takes letters and digits of Latin-1 only, as database names need; anything else, typed or pasted,
// beeps and changes nothing. A paste of 64 characters or more is refused too.
class CAlphaEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit CAlphaEdit(QWidget* parent = nullptr);
};

}  // namespace pendra
