#include "zenko/dialogs/CZenkoViewColSettingDlg.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

#include "kwicoption/AppSettings.h"
#include "platform/ui/Widths.h"
#include "zenko/dialogs/OkCancelButtons.h"
#include "zenko/dialogs/ZenkoViewSettingGrid.h"
#include "zenko/worksheet/CZenkoView.h"

namespace zenko {

CZenkoViewColSettingDlg::CZenkoViewColSettingDlg(CZenkoView& view, QWidget* parent)
    : QDialog(parent), view_(view), grid_(nullptr) {
    setWindowTitle(QStringLiteral("KWIC Display Column Settings"));
    platform::ui::FitTitle(*this);
    kwicoption::AppSettings& settings = kwicoption::GetAppSettings();
    settings.Set(kwicoption::setting::ColWidths, view.Widths());
    grid_ = new ZenkoViewSettingGrid(static_cast<int>(settings.Get(kwicoption::setting::ColTitles).size()), this);
    for (int row = 0; row < grid_->rowCount(); ++row) {
        const auto column = static_cast<std::size_t>(row);
        grid_->setItem(row, 0, new QTableWidgetItem(settings.Get(kwicoption::setting::ColTitles)[column]));
        grid_->setItem(row, 1,
                       new QTableWidgetItem(QString::number(settings.Get(kwicoption::setting::ColWidths)[column])));
    }
    grid_->setMinimumSize(240, 300);
    QDialogButtonBox* buttons = OkCancelButtons(*this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_);
    layout->addWidget(buttons);
}

void CZenkoViewColSettingDlg::accept() {
    kwicoption::AppSettings& settings = kwicoption::GetAppSettings();
    std::array<QString, 9> titles = settings.Get(kwicoption::setting::ColTitles);
    std::array<int, 9> widths = settings.Get(kwicoption::setting::ColWidths);
    for (int row = 0; row < grid_->rowCount(); ++row) {
        const auto column = static_cast<std::size_t>(row);
        titles[column] = grid_->item(row, 0)->text();
        widths[column] = grid_->item(row, 1)->text().trimmed().toInt();
    }
    settings.Set(kwicoption::setting::ColTitles, titles);
    settings.Set(kwicoption::setting::ColWidths, widths);
    settings.Save();
    view_.SetupColumns();
    view_.Refresh();
    QDialog::accept();
}

}  // namespace zenko
