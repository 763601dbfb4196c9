#pragma once

#include <QDialog>

class QComboBox;

namespace zenko {

// "KWIC Sort-key Settings": the two attributes that the next sort of a KWIC list compares. The boxes can be typed
// in; a text that names no attribute leaves that key as it was, so the keys always name an attribute.
class CKwicSortKeySettingDlg : public QDialog {
    Q_OBJECT

public:
    explicit CKwicSortKeySettingDlg(QWidget* parent = nullptr);

    void accept() override;

private:
    QComboBox* primary_;
    QComboBox* secondary_;
};

}  // namespace zenko
