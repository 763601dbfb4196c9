/*
 * Edits which attributes the rows of a KWIC list show. The constructor takes the attributes and
 * the short category flag from the settings, but the state of the second row from the view itself.
 * accept() sends them back the same way: the settings are set and saved first, then the view gets
 * its display mode and a refresh. The view is held by reference and must outlive the dialog.
 */
#include "zenko/dialogs/CZenkoViewRowSettingDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "kwicoption/AppSettings.h"
#include "platform/ui/Widths.h"
#include "widgets/Ids.h"
#include "zenko/dialogs/AttributeCombo.h"
#include "zenko/dialogs/OkCancelButtons.h"
#include "zenko/ids/ControlIds.h"
#include "zenko/worksheet/CZenkoView.h"

namespace zenko {

CZenkoViewRowSettingDlg::CZenkoViewRowSettingDlg(CZenkoView& view, QWidget* parent)
    : QDialog(parent),
      view_(view),
      rows_{AttributeCombo(false, ids::row_setting::kFirstRowAttribute, this),
            AttributeCombo(false, ids::row_setting::kSecondRowAttribute, this)},
      secondRow_(new QCheckBox(this)),
      shortPos_(new QCheckBox(QStringLiteral("Display top category only in POS information display."), this)) {
    setWindowTitle(QStringLiteral("KWIC Display Row Settings"));
    platform::ui::FitTitle(*this);
    secondRow_->setObjectName(widgets::IdName(ids::row_setting::kSecondRow));
    shortPos_->setObjectName(widgets::IdName(ids::row_setting::kShortPos));
    auto* firstRow = new QCheckBox(this);
    firstRow->setObjectName(widgets::IdName(ids::row_setting::kFirstRow));
    firstRow->setChecked(true);
    // The first row cannot be switched off, so this box stays ticked and accept() does not read
    // it.
    firstRow->setEnabled(false);
    const kwicoption::AppSettings& settings = kwicoption::GetAppSettings();
    rows_[0]->setCurrentIndex(settings.Get(kwicoption::setting::LineTags)[0]);
    rows_[1]->setCurrentIndex(settings.Get(kwicoption::setting::LineTags)[1]);
    secondRow_->setChecked(view.IsTwoRows());
    shortPos_->setChecked(settings.Get(kwicoption::setting::ShowShortPOSCat));

    auto* grid = new QGridLayout;
    grid->addWidget(firstRow, 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Row 1:"), this), 0, 1);
    grid->addWidget(rows_[0], 0, 2);
    grid->addWidget(secondRow_, 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("Row 2:"), this), 1, 1);
    grid->addWidget(rows_[1], 1, 2);
    grid->setColumnStretch(2, 1);
    QDialogButtonBox* buttons = OkCancelButtons(*this);
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(
        QStringLiteral("Select information to display in the individual rows of a multi-row display."), this);
    text->setWordWrap(true);
    layout->addWidget(text);
    layout->addLayout(grid);
    layout->addWidget(shortPos_);
    layout->addWidget(buttons);
}

void CZenkoViewRowSettingDlg::accept() {
    kwicoption::AppSettings& settings = kwicoption::GetAppSettings();
    std::array<int, 7> tags = settings.Get(kwicoption::setting::LineTags);
    // The boxes are not editable, so currentIndex() is enough and no typed name has to be looked
    // up. Picking entry 3 for the second row puts 3 into tags[1]; tags[2] to tags[6] go back
    // unchanged.
    tags[0] = rows_[0]->currentIndex();
    tags[1] = rows_[1]->currentIndex();
    settings.Set(kwicoption::setting::LineTags, tags);
    settings.Set(kwicoption::setting::ShowShortPOSCat, shortPos_->isChecked());
    settings.Save();
    // The second row's state goes to the view and not into the settings set above. The refresh
    // comes last, when both the settings and the mode are in place.
    view_.SetDisplayMode(secondRow_->isChecked());
    view_.Refresh();
    QDialog::accept();
}

}  // namespace zenko
