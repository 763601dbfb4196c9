#pragma once

#include <QDialog>

#include "zenko/worksheet/ExportOptions.h"

class QCheckBox;
class QRadioButton;

namespace zenko {

// "Send to Excel/CSV": the destination, the layout of the columns and how words are written. "Use word spacing"
// has no meaning word by word, and "Mix POS attributes" needs blanks between words unless words have a column each.
class ExcelExportDlg : public QDialog {
    Q_OBJECT

public:
    explicit ExcelExportDlg(QWidget* parent = nullptr);

    ExportOptions Options() const;

private:
    void UpdateEnabling();

    QRadioButton* excel_;
    QRadioButton* csv_;
    QRadioButton* sentenceWise_;
    QRadioButton* contextWise_;
    QRadioButton* wordWise_;
    QCheckBox* mixPos_;
    QCheckBox* wordSpacing_;
};

}  // namespace zenko
