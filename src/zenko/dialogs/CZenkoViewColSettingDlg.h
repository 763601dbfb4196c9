#pragma once

#include <QDialog>

namespace zenko {

class CZenkoView;
class ZenkoViewSettingGrid;

// "KWIC Display Column Settings": the title and width of each of the nine KWIC columns. A width of 0 hides the
// column; a width that is no number counts as 0. OK applies them to the view at once.
class CZenkoViewColSettingDlg : public QDialog {
    Q_OBJECT

public:
    // Takes the view's widths as they are now.
    CZenkoViewColSettingDlg(CZenkoView& view, QWidget* parent = nullptr);

    ZenkoViewSettingGrid* Grid() const { return grid_; }
    void accept() override;

private:
    CZenkoView& view_;
    ZenkoViewSettingGrid* grid_;
};

}  // namespace zenko
