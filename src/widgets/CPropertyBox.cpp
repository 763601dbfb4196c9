/*
 * Draws the rows of a word box and edits the PropertyCondition behind them. A row index leads
 * through rows_ to an attribute, and AttributeSlot turns that into the index of its value and
 * flags in the condition; painting, hovering and editing all take this path. Changes to the rows
 * or their height go through Resize, which keeps the widget's size in step with them. Edits by the
 * user end in a repaint and the changed signal, while conditions set or read by the program only
 * repaint. Deleting and centring are requests to whoever holds the box.
 */
#include "widgets/CPropertyBox.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QMenu>
#include <QPainter>

#include <algorithm>

#include "engine/model/Corpus.h"
#include "engine/text/ListFormatException.h"
#include "engine/text/StreamReader.h"
#include "engine/text/StreamWriter.h"
#include "kwicoption/AppSettings.h"
#include "widgets/CPropertyMorphDlg.h"
#include "widgets/CPropertyPOSDlg.h"
#include "widgets/CPropertyTextDlg.h"
#include "widgets/Ids.h"

namespace widgets {
namespace {

const QColor kEmptyColor(128, 128, 255);
const QColor kRegularExpressionColor(255, 0, 0);
const QColor kRidBackground(234, 253, 130);

// A row is one pixel taller than the font that the setting sizes, which is 12 pixels where the setting gives none:
// 15 for the default of 14.
int RowHeightOfSetting() {
    const int font = kwicoption::GetAppSettings().Get(kwicoption::setting::PropertyBoxRowHeight);
    return (font > 0 ? font : 12) + 1;
}

QFont BoxFont(int pixels, bool italic) {
    QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
    font.setPixelSize(pixels);
    font.setItalic(italic);
    return font;
}

// The hints are drawn at 14 pixels where the widest one fits the box, and smaller where the face is wider.
QFont HintFont(const std::vector<int>& rows, int room) {
    QFont font = BoxFont(14, true);
    // Tries 14 down to 9 pixels and stays at 9 if even that is too wide. The metrics are made anew
    // in each round because they do not follow later changes of the font. The text measured must
    // match the hint that paintEvent draws.
    for (int pixels = 14; pixels > 8; --pixels) {
        font.setPixelSize(pixels);
        const QFontMetrics metrics(font);
        const bool fits = std::all_of(rows.begin(), rows.end(), [&](int attribute) {
            return metrics.horizontalAdvance(" <" + engine::AttributeName(attribute) + ">") <= room;
        });
        if (fits) break;
    }
    return font;
}

// One entry of the context menu. An id of 0 stands for a separator. A null run is connected by
// hand in CreateCommands: Copy is const and does not fit this pointer type, and Delete is no
// member.
struct CommandEntry {
    int id;
    const char* text;
    void (CPropertyBox::*run)();
};

void Delete(CPropertyBox* box) {
    emit box->deleteRequested(box);
}

}  // namespace

CPropertyBox::CPropertyBox(QWidget* parent)
    : QWidget(parent), rowHeight_(RowHeightOfSetting()), menu_(new QMenu(this)) {
    // Without tracking, move events would come only while a button is held, and hovering would
    // report nothing.
    setMouseTracking(true);
    setAttribute(Qt::WA_StyledBackground, false);
    setCursor(Qt::PointingHandCursor);
    CreateCommands();
    // Gives the box its first rows and size, for which rowHeight_ must already be set.
    SetAttributes(nullptr);
}

void CPropertyBox::CreateCommands() {
    const CommandEntry entries[] = {
        {ids::kBoxCut, "Cut", &CPropertyBox::Cut},
        {ids::kBoxCopy, "Copy", nullptr},
        {ids::kBoxPaste, "Paste", &CPropertyBox::Paste},
        {0, nullptr, nullptr},
        {ids::kBoxDelete, "Delete", nullptr},
        {ids::kBoxCentre, "Centerize", &CPropertyBox::Centerize},
        {ids::kBoxUseRid, "Use RID", &CPropertyBox::ToggleRID},
    };
    for (const CommandEntry& entry : entries) {
        if (!entry.id) {
            menu_->addSeparator();
            continue;
        }
        QAction* action = menu_->addAction(QString::fromUtf8(entry.text));
        // Command finds the action by this name, so it must be set before the lookups below.
        action->setObjectName(IdName(entry.id));
        if (entry.run) connect(action, &QAction::triggered, this, entry.run);
    }
    connect(Command(ids::kBoxCopy), &QAction::triggered, this, &CPropertyBox::Copy);
    connect(Command(ids::kBoxDelete), &QAction::triggered, this, [this] { Delete(this); });
    Command(ids::kBoxUseRid)->setCheckable(true);
}

// Null for an id that is not in the menu.
QAction* CPropertyBox::Command(int id) const {
    return menu_->findChild<QAction*>(IdName(id));
}

void CPropertyBox::SetAttributes(const engine::Corpus* corpus) {
    rows_.clear();
    if (corpus && !corpus->attributes.empty()) {
        for (const int attribute : corpus->attributes) {
            // Drops numbers outside the attribute range, since each row later indexes the
            // condition's arrays.
            if (attribute >= 0 && attribute < engine::kAttributeCount) rows_.push_back(attribute);
        }
        // Sorting comes first because unique removes only neighbours: 5, 2, 2 becomes 2, 5.
        std::sort(rows_.begin(), rows_.end());
        rows_.erase(std::unique(rows_.begin(), rows_.end()), rows_.end());
    } else {
        for (int attribute = 0; attribute < engine::kAttributeCount; ++attribute) rows_.push_back(attribute);
    }
    corpusName_ = corpus ? corpus->corpusName : QStringLiteral("POSList");
    Resize();
}

void CPropertyBox::ApplyRowHeight() {
    rowHeight_ = RowHeightOfSetting();
    Resize();
}

void CPropertyBox::Resize() {
    // Seven rows of 15 pixels give a height of 110: one pixel above the rows and four below.
    setFixedSize(kWidth, RowCount() * rowHeight_ + 5);
    update();
}

void CPropertyBox::ReadConditions(engine::StreamReader& reader, int* x, int* y) {
    try {
        condition_.Read(reader, x, y);
    } catch (...) {
        // The condition may already be partly replaced when the error comes, so the box is
        // repainted before the error goes on.
        update();
        throw;
    }
    update();
}

void CPropertyBox::ReadItem(engine::StreamReader& reader) {
    condition_.ReadItem(reader);
    update();
}

void CPropertyBox::SetCondition(const PropertyCondition& condition) {
    condition_ = condition;
    update();
}

// Only notes the position in the condition; the widget is not moved.
void CPropertyBox::SetPosition(int x, int y) {
    condition_.x = x;
    condition_.y = y;
}

void CPropertyBox::ToggleRID() {
    condition_.rid = !condition_.rid;
    // A click has already switched the check mark, but a direct call has not. setChecked does not
    // raise triggered, so this does not run again.
    Command(ids::kBoxUseRid)->setChecked(condition_.rid);
    update();
    emit changed();
}

int CPropertyBox::RowAttribute(int row) const {
    return row >= 0 && row < RowCount() ? rows_[static_cast<std::size_t>(row)] : -1;
}

QRect CPropertyBox::RowRect(int row) const {
    return {1, 1 + row * rowHeight_, width() - 2, rowHeight_};
}

int CPropertyBox::RowAt(QPoint point) const {
    // Points above the first row must be refused before the division, which rounds towards zero: y
    // = 0 would give -1 / 15 = 0, that is row 0. With that height, y = 15 is still row 0 and y =
    // 16 is row 1.
    if (point.x() < 0 || point.x() >= width() || point.y() < 1) return -1;
    const int row = (point.y() - 1) / rowHeight_;
    return row < RowCount() ? row : -1;
}

void CPropertyBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), condition_.rid ? kRidBackground : QColor(Qt::white));
    painter.setPen(QColor(160, 160, 160));
    // One pixel less each way, as drawRect paints its right and bottom lines just outside the
    // rectangle given.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    // One size for all hints, found for the same width as the cells below: 104 - 2 - 3 = 99
    // pixels.
    const QFont hintFont = HintFont(rows_, RowRect(0).adjusted(2, 0, -1, 0).width());
    for (int row = 0; row < RowCount(); ++row) {
        const std::size_t slot = engine::AttributeSlot(RowAttribute(row));
        const QRect cell = RowRect(row).adjusted(2, 0, -1, 0);
        const QString& value = condition_.values[slot];
        if (value.isEmpty()) {
            painter.setPen(kEmptyColor);
            painter.setFont(hintFont);
            painter.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter, " <" + engine::AttributeNames()[slot] + ">");
            continue;
        }
        // Colour marks a regular expression, and italics a value whose case is ignored. The font
        // must be set before the text is elided, which measures with the painter's current font.
        painter.setPen(condition_.regularExpression[slot] ? kRegularExpressionColor : QColor(Qt::black));
        painter.setFont(BoxFont(12, !condition_.caseSensitive[slot]));
        painter.drawText(cell.adjusted(0, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                         painter.fontMetrics().elidedText(value, Qt::ElideRight, cell.width()));
    }
}

void CPropertyBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    const int row = RowAt(event->position().toPoint());
    if (row >= 0) EditRow(row);
}

void CPropertyBox::mouseMoveEvent(QMouseEvent* event) {
    const int row = RowAt(event->position().toPoint());
    if (row < 0) return;
    const std::size_t slot = engine::AttributeSlot(RowAttribute(row));
    // Both places are filled in one pass, so a value that itself contains %1 is shown as it is.
    const QString text = QStringLiteral("[%1] %2").arg(engine::AttributeNames()[slot], condition_.values[slot]);
    emit hovered(text);
}

void CPropertyBox::contextMenuEvent(QContextMenuEvent* event) {
    menu_->popup(event->globalPos());
}

void CPropertyBox::EditRow(int row) {
    const int attribute = RowAttribute(row);
    if (attribute < 0) return;
    const std::size_t slot = engine::AttributeSlot(attribute);
    // bottomLeft is still inside the row; one pixel more is the first line under it. For row 0 of
    // 15 pixels that is y = 16.
    const QPoint offset = RowRect(row).bottomLeft() + QPoint(0, 1);
    std::unique_ptr<CPropertyDlg> dialog;
    if (attribute == engine::Morph) {
        auto morph = std::make_unique<CPropertyMorphDlg>(this, offset, window());
        // Set here while the pointer still has the dialog's own type; the base pointer used below
        // is cast back after OK.
        morph->SetCaseSensitive(condition_.caseSensitive[slot]);
        dialog = std::move(morph);
    } else if (attribute == engine::Pos) {
        dialog = std::make_unique<CPropertyPOSDlg>(this, offset, window(), corpusName_);
    } else {
        dialog = std::make_unique<CPropertyTextDlg>(this, offset, window());
    }
    dialog->SetValue(condition_.values[slot]);
    dialog->SetRegularExpression(condition_.regularExpression[slot]);
    // Nothing has been written to the condition yet, so cancelling leaves it whole and sends no
    // signal.
    if (dialog->exec() != QDialog::Accepted) return;
    condition_.values[slot] = dialog->Value();
    condition_.regularExpression[slot] = dialog->RegularExpression();
    // For the other dialogs the case flag keeps its value.
    if (auto* morph = dynamic_cast<CPropertyMorphDlg*>(dialog.get())) {
        condition_.caseSensitive[slot] = morph->CaseSensitive();
    }
    update();
    emit changed();
}

// The clipboard holds ordinary text; the items are in UTF-8 only on their way.
void CPropertyBox::Copy() const {
    std::string bytes;
    engine::StreamWriter writer(bytes, engine::Encoding::Utf8());
    condition_.Write(writer);
    QApplication::clipboard()->setText(QString::fromUtf8(QByteArrayView(bytes)));
}

// Whatever was read before a format error stays.
void CPropertyBox::Paste() {
    const QString text = QApplication::clipboard()->text();
    // A clipboard without text leaves the condition alone.
    if (text.isEmpty()) return;
    // Must outlive the reader, which is given only a view of these bytes.
    const QByteArray bytes = text.toUtf8();
    engine::StreamReader reader(std::string_view(bytes.cbegin(), bytes.cend()), engine::Encoding::Utf8());
    try {
        condition_.Read(reader, nullptr, nullptr);
    } catch (const engine::ListFormatException&) {
    }
    // Runs after a format error too, since the part that was read may have changed the flag.
    Command(ids::kBoxUseRid)->setChecked(condition_.rid);
    update();
    emit changed();
}

void CPropertyBox::Cut() {
    // Copied first, because the receiver of the delete request may remove the box.
    Copy();
    Delete(this);
}

void CPropertyBox::Centerize() {
    // Set before the signal, so that receivers already see this box as the centre. Other boxes
    // keep their flag until SetCenter is called on them.
    center_ = true;
    emit centerRequested(this);
    update();
}

}  // namespace widgets
