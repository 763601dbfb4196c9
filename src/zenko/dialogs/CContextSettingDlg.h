#pragma once

#include <QDialog>

class QComboBox;
class QSpinBox;

namespace zenko {

// "Context Window Options": how many units of context the context window asks for on each side, and the unit.
class CContextSettingDlg : public QDialog {
    Q_OBJECT

public:
    explicit CContextSettingDlg(QWidget* parent = nullptr);

    // Copies the settings in, runs the dialog and, on OK only, copies them back. True on OK.
    static bool Edit(QWidget* parent);

private:
    QSpinBox* previous_;
    QSpinBox* next_;
    QComboBox* unit_;
};

}  // namespace zenko
