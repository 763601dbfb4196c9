#pragma once

#include "widgets/CPropertyDlg.h"

namespace widgets {

// Edits the pattern of an attribute other than "morph" and "pos": the value and "R".
class CPropertyTextDlg : public CPropertyDlg {
public:
    using CPropertyDlg::CPropertyDlg;
};

}  // namespace widgets
