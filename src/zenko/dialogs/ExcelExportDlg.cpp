/*
 * Builds the export dialog and turns the state of its buttons into an ExportOptions. The
 * constructor makes the controls, sets the defaults and lays them out, then links the controls
 * that shape the columns to UpdateEnabling, which greys the two tick boxes to suit the current
 * choice. Options reads the controls and changes nothing, so it can be called after the dialog has
 * been accepted, as long as the object lives.
 */
#include "zenko/dialogs/ExcelExportDlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include "platform/ui/Widths.h"
#include "widgets/Ids.h"
#include "zenko/dialogs/OkCancelButtons.h"
#include "zenko/ids/ControlIds.h"

namespace zenko {
namespace {

QRadioButton* Radio(const char* text, int id, QWidget* parent) {
    auto* button = new QRadioButton(QString::fromUtf8(text), parent);
    button->setObjectName(widgets::IdName(id));
    return button;
}

}  // namespace

ExcelExportDlg::ExcelExportDlg(QWidget* parent)
    : QDialog(parent),
      excel_(Radio("To Excel", ids::export_dialog::kExcel, this)),
      csv_(Radio("To CSV", ids::export_dialog::kCsv, this)),
      sentenceWise_(Radio("Sentence-wise", ids::export_dialog::kSentenceWise, this)),
      contextWise_(Radio("Context (Left, Center, Right) -wise", ids::export_dialog::kContextWise, this)),
      wordWise_(Radio("Word-wise", ids::export_dialog::kWordWise, this)),
      mixPos_(new QCheckBox(QStringLiteral("Mix POS attributes (eg. \"Word / POS\")"), this)),
      wordSpacing_(new QCheckBox(QStringLiteral("Use word spacing"), this)) {
    setWindowTitle(QStringLiteral("Export KWIC to Excel/CSV"));
    platform::ui::FitTitle(*this);
    mixPos_->setObjectName(widgets::IdName(ids::export_dialog::kMixPos));
    wordSpacing_->setObjectName(widgets::IdName(ids::export_dialog::kWordSpacing));
    excel_->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    csv_->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    for (QRadioButton* button : {excel_, csv_}) button->setIconSize(QSize(32, 32));
    // Radio buttons under one parent exclude each other, and at this point all five still have the
    // dialog as parent. The group takes these two out of that set; without it, checking
    // sentenceWise_ below would clear excel_.
    auto* destinations = new QButtonGroup(this);
    destinations->addButton(excel_);
    destinations->addButton(csv_);
    // The workbook is written here, so it is always on offer.
    excel_->setChecked(true);
    sentenceWise_->setChecked(true);

    auto* columns = new QGroupBox(QStringLiteral("Column contents:"), this);
    auto* columnLayout = new QVBoxLayout(columns);
    for (QWidget* control :
         std::initializer_list<QWidget*>{sentenceWise_, contextWise_, wordWise_, mixPos_, wordSpacing_}) {
        columnLayout->addWidget(control);
    }
    auto* destinationRow = new QHBoxLayout;
    destinationRow->addWidget(excel_);
    destinationRow->addWidget(csv_);
    QDialogButtonBox* buttons = OkCancelButtons(*this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(destinationRow);
    layout->addWidget(columns);
    layout->addWidget(buttons);
    // The signal is clicked, which setChecked does not emit: code that sets one of these buttons
    // has to call UpdateEnabling itself, as the constructor does below. The destination has no
    // bearing on the boxes, so its two buttons are left out.
    for (QAbstractButton* control :
         std::initializer_list<QAbstractButton*>{sentenceWise_, contextWise_, wordWise_, mixPos_, wordSpacing_}) {
        connect(control, &QAbstractButton::clicked, this, &ExcelExportDlg::UpdateEnabling);
    }
    UpdateEnabling();
}

void ExcelExportDlg::UpdateEnabling() {
    wordSpacing_->setEnabled(!wordWise_->isChecked());
    // Sentence-wise without word spacing greys this box; ticking word spacing frees it. Going on
    // to word-wise greys word spacing, but this box stays free.
    mixPos_->setEnabled(wordWise_->isChecked() || wordSpacing_->isChecked());
}

// A box that is off keeps its tick, and the tick is read.
ExportOptions ExcelExportDlg::Options() const {
    ExportOptions options;
    options.destination = csv_->isChecked() ? ExportOptions::Csv : ExportOptions::Excel;
    options.layout = wordWise_->isChecked()      ? ExportOptions::WordWise
                     : contextWise_->isChecked() ? ExportOptions::ContextWise
                                                 : ExportOptions::SentenceWise;
    // Ticking both boxes and then clearing word spacing gives mixPos true with wordSpacing false,
    // so a reader of the options has to expect that pair.
    options.mixPos = mixPos_->isChecked();
    options.wordSpacing = wordSpacing_->isChecked();
    return options;
}

}  // namespace zenko
