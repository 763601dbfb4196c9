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
#include "zenko/dialogs/OkCancelButtons.h"

namespace zenko {
namespace {

QRadioButton* Radio(const char* text, const char* id, QWidget* parent) {
    auto* button = new QRadioButton(QString::fromUtf8(text), parent);
    button->setObjectName(QString::fromLatin1(id));
    return button;
}

}  // namespace

ExcelExportDlg::ExcelExportDlg(QWidget* parent)
    : QDialog(parent),
      excel_(Radio("To Excel", "1015", this)),
      csv_(Radio("To CSV", "1016", this)),
      sentenceWise_(Radio("Sentence-wise", "1012", this)),
      contextWise_(Radio("Context (Left, Center, Right) -wise", "1013", this)),
      wordWise_(Radio("Word-wise", "1014", this)),
      mixPos_(new QCheckBox(QStringLiteral("Mix POS attributes (eg. \"Word / POS\")"), this)),
      wordSpacing_(new QCheckBox(QStringLiteral("Use word spacing"), this)) {
    setWindowTitle(QStringLiteral("Export KWIC to Excel/CSV"));
    platform::ui::FitTitle(*this);
    mixPos_->setObjectName(QStringLiteral("1006"));
    wordSpacing_->setObjectName(QStringLiteral("1007"));
    excel_->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    csv_->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    for (QRadioButton* button : {excel_, csv_}) button->setIconSize(QSize(32, 32));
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
    for (QAbstractButton* control :
         std::initializer_list<QAbstractButton*>{sentenceWise_, contextWise_, wordWise_, mixPos_, wordSpacing_}) {
        connect(control, &QAbstractButton::clicked, this, &ExcelExportDlg::UpdateEnabling);
    }
    UpdateEnabling();
}

void ExcelExportDlg::UpdateEnabling() {
    wordSpacing_->setEnabled(!wordWise_->isChecked());
    mixPos_->setEnabled(wordWise_->isChecked() || wordSpacing_->isChecked());
}

// A box that is off keeps its tick, and the tick is read.
ExportOptions ExcelExportDlg::Options() const {
    ExportOptions options;
    options.destination = csv_->isChecked() ? ExportOptions::Csv : ExportOptions::Excel;
    options.layout = wordWise_->isChecked()      ? ExportOptions::WordWise
                     : contextWise_->isChecked() ? ExportOptions::ContextWise
                                                 : ExportOptions::SentenceWise;
    options.mixPos = mixPos_->isChecked();
    options.wordSpacing = wordSpacing_->isChecked();
    return options;
}

}  // namespace zenko
