#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;

namespace zenko {

// "General Settings": whether grid windows ask before closing, and the row margin of the word condition boxes.
class CGeneralSettingDlg : public QDialog {
    Q_OBJECT

public:
    explicit CGeneralSettingDlg(QWidget* parent = nullptr);

    // Copies the settings in, runs the dialog and, on OK, copies them back and stores them.
    static bool Edit(QWidget* parent);

    void accept() override;

private:
    QCheckBox* confirm_;
    QLineEdit* rowMargin_;
};

}  // namespace zenko
