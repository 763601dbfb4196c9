#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;

namespace zenko {

class CZenkoView;

// "KWIC Display Row Settings": the attributes of the two rows of a multi-row display, whether the list shows the
// second row, and whether parts of speech show their top category only. OK applies them to the view at once.
class CZenkoViewRowSettingDlg : public QDialog {
    Q_OBJECT

public:
    CZenkoViewRowSettingDlg(CZenkoView& view, QWidget* parent = nullptr);

    void accept() override;

private:
    CZenkoView& view_;
    QComboBox* rows_[2];
    QCheckBox* secondRow_;
    QCheckBox* shortPos_;
};

}  // namespace zenko
