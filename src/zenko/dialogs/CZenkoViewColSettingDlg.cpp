/*
 * Shows the titles and widths of the KWIC columns in a grid and applies the edits to a view. The
 * constructor copies the view's widths into the settings, then fills one grid row per column from
 * them; accept() reads the rows back in the same order, saves the settings and has the view set up
 * its columns again. The view is held by reference and must outlive the dialog.
 */
#include "zenko/dialogs/CZenkoViewColSettingDlg.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

#include <array>
#include <tuple>

#include "kwicoption/AppSettings.h"
#include "platform/ui/Widths.h"
#include "zenko/dialogs/OkCancelButtons.h"
#include "zenko/dialogs/ZenkoViewSettingGrid.h"
#include "zenko/worksheet/CZenkoView.h"

namespace zenko {
namespace {

using Titles = std::array<QString, 9>;
using Widths = std::array<int, 9>;
// A row for each column of the list; the braces refuse a count that would not fit.
constexpr int kRows{std::tuple_size_v<Titles>};

}  // namespace

CZenkoViewColSettingDlg::CZenkoViewColSettingDlg(CZenkoView& view, QWidget* parent)
    : QDialog(parent), view_(view), grid_(nullptr) {
    setWindowTitle(QStringLiteral("KWIC Display Column Settings"));
    platform::ui::FitTitle(*this);
    kwicoption::AppSettings& settings = kwicoption::GetAppSettings();
    // This comes before the read below, so a column that is now 120 wide shows 120 even if 80 was
    // stored.
    settings.Set(kwicoption::setting::ColWidths, view.Widths());
    const Titles titles = settings.Get(kwicoption::setting::ColTitles);
    const Widths widths = settings.Get(kwicoption::setting::ColWidths);
    grid_ = new ZenkoViewSettingGrid(kRows, this);
    int row = 0;
    for (std::size_t column = 0; column < titles.size(); ++column, ++row) {
        grid_->setItem(row, 0, new QTableWidgetItem(titles[column]));
        grid_->setItem(row, 1, new QTableWidgetItem(QString::number(widths[column])));
    }
    grid_->setMinimumSize(240, 300);
    QDialogButtonBox* buttons = OkCancelButtons(*this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_);
    layout->addWidget(buttons);
}

void CZenkoViewColSettingDlg::accept() {
    kwicoption::AppSettings& settings = kwicoption::GetAppSettings();
    Titles titles = settings.Get(kwicoption::setting::ColTitles);
    Widths widths = settings.Get(kwicoption::setting::ColWidths);
    int row = 0;
    for (std::size_t column = 0; column < titles.size(); ++column, ++row) {
        // item() returns null for a cell without an item; the constructor has put one in both
        // cells of every row read here.
        titles[column] = grid_->item(row, 0)->text();
        widths[column] = grid_->item(row, 1)->text().trimmed().toInt();
    }
    settings.Set(kwicoption::setting::ColTitles, titles);
    settings.Set(kwicoption::setting::ColWidths, widths);
    settings.Save();
    // SetupColumns takes no arguments, so the new titles and widths have to be in the settings
    // before it runs.
    view_.SetupColumns();
    view_.Refresh();
    QDialog::accept();
}

}  // namespace zenko
