/*
 * Lists fonts of the font manager's table and lets the user replace them one at a time. The Edit
 * button and a double click on an entry both lead to EditSelected, which asks the chooser for a
 * font, writes it into the table, notifies the listeners and saves. Each edit is thus final when
 * made, and Close has nothing to confirm.
 */
#include "zenko/dialogs/CZenkoFontManagerDlg.h"

#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "kwicoption/AppSettings.h"
#include "kwicoption/CFontManager.h"
#include "platform/ui/Widths.h"
#include "widgets/Ids.h"
#include "widgets/RecordFont.h"
#include "zenko/ids/ControlIds.h"

namespace zenko {
namespace {

// The KWIC list makes these from the others.
bool IsDerived(const QString& name) {
    static const QStringList derived = {"KwicColumnPrimaryB", "KwicColumnPrimaryI", "KwicColumnPrimaryBI",
                                        "KwicColumnSecondaryB", "KwicRowDummy"};
    return derived.contains(name);
}

std::optional<QFont> AskFont(const QFont& current, QWidget* parent) {
    bool ok = false;
    // getFont returns a font after Cancel too, so only ok tells a choice from a cancel.
    const QFont font = QFontDialog::getFont(&ok, current, parent, QStringLiteral("Font"));
    return ok ? std::optional<QFont>(font) : std::nullopt;
}

// The record of a chosen window font, by its height in pixels.
kwicoption::FontRecord RecordOf(const QFont& font) {
    // A font sized in points reports -1 from QFont::pixelSize; QFontInfo gives the height in
    // pixels for it as well.
    return kwicoption::FontRecord::Make(font.family(), QFontInfo(font).pixelSize(), font.weight(), font.italic());
}

}  // namespace

// An empty chooser, the default argument, is replaced by the font dialog, so EditSelected can call
// chooser_ without a test.
CZenkoFontManagerDlg::CZenkoFontManagerDlg(QWidget* parent, FontChooser chooser)
    : QDialog(parent), list_(new QListWidget(this)), chooser_(chooser ? std::move(chooser) : FontChooser(AskFont)) {
    setWindowTitle(QStringLiteral("Font Settings"));
    platform::ui::FitTitle(*this);
    list_->setObjectName(widgets::IdName(ids::font_manager::kList));
    for (const QString& name : kwicoption::GetFontManager().Names()) {
        if (!IsDerived(name)) list_->addItem(name);
    }
    auto* edit = new QPushButton(QStringLiteral("&Edit"), this);
    edit->setObjectName(widgets::IdName(ids::font_manager::kEdit));
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(widgets::IdName(ids::font_manager::kClose));
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(edit);
    buttons->addWidget(close);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(list_);
    layout->addLayout(buttons);
    connect(edit, &QPushButton::clicked, this, &CZenkoFontManagerDlg::EditSelected);
    connect(list_, &QListWidget::itemDoubleClicked, this, &CZenkoFontManagerDlg::EditSelected);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

void CZenkoFontManagerDlg::EditSelected() {
    const QListWidgetItem* item = list_->currentItem();
    // A list can have a current item that is not selected, so both are tested.
    if (!item || !item->isSelected()) return;
    kwicoption::FontRecord& record = kwicoption::GetFontManager().GetFont(item->text());
    const std::optional<QFont> chosen = chooser_(widgets::MakeFont(record), this);
    if (!chosen) return;
    // The reference leads to the manager's own entry, so this assignment changes the table. It has
    // to come before the listeners are told and the settings saved.
    record = RecordOf(*chosen);
    kwicoption::GetFontManager().NotifyListeners();
    kwicoption::GetAppSettings().Save();
}

}  // namespace zenko
