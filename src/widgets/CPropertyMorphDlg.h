#pragma once

#include "widgets/CPropertyDlg.h"

class QCheckBox;

namespace widgets {

// Edits the "morph" pattern: the value, "R" and "C", case sensitivity.
class CPropertyMorphDlg : public CPropertyDlg {
public:
    CPropertyMorphDlg(QWidget* anchor, QPoint offset, QWidget* owner);

    void SetCaseSensitive(bool on);
    bool CaseSensitive() const;

private:
    QCheckBox* caseSensitive_;
};

}  // namespace widgets
