/*
 * Turns a TagSearchCondition into a row of live controls and back. The widgets hold the state:
 * Condition() collects a fresh value from them, and adding a word or choosing the centre works on
 * that value before the result returns to the widgets. InsertColumn and RemoveColumn place nothing
 * themselves, so their callers finish with Changed(), which lays out once and then emits
 * layoutChanged. Each layout derives center_ from the ranges; SetCenter alone overrides it, until
 * the next layout.
 */
#include "zenko/conditions/CKwicSearchGraphPane.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRubberBand>

#include "engine/model/Corpus.h"
#include "kwicoption/AppSettings.h"
#include "platform/Positions.h"
#include "widgets/CPropertyBox.h"
#include "widgets/Ids.h"
#include "zenko/conditions/CCenterizeButton.h"
#include "zenko/conditions/CRIDButton.h"
#include "zenko/conditions/PositionRangeEdit.h"
#include "zenko/ids/ControlIds.h"

namespace zenko {

namespace {

// RecalcLayout counts on the height of 20 to centre the button. Auto-default is off so that Return
// in a dialog does not press it.
QPushButton* AddButton(const QString& tip, QWidget* parent) {
    auto* button = new QPushButton(QStringLiteral("+"), parent);
    button->setToolTip(tip);
    button->setFixedSize(20, 20);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

CKwicSearchGraphPane::CKwicSearchGraphPane(QWidget* parent)
    : QWidget(parent),
      addLeft_(AddButton(QStringLiteral("Add a word at the left"), this)),
      addRight_(AddButton(QStringLiteral("Add a word at the right"), this)) {
    addLeft_->setObjectName(widgets::IdName(ids::tag_page::kAddLeft));
    addRight_->setObjectName(widgets::IdName(ids::tag_page::kAddRight));
    connect(addLeft_, &QPushButton::clicked, this, &CKwicSearchGraphPane::OnAddLeft);
    // A new row margin reaches the boxes that stand here too, so that they keep one height.
    kwicoption::GetAppSettings().Watch(kwicoption::setting::PropertyBoxRowHeight, this, [this] {
        for (const Column& column : columns_) column.box->ApplyRowHeight();
        Changed();
    });
    connect(addRight_, &QPushButton::clicked, this, &CKwicSearchGraphPane::OnAddRight);
    // Comes last, because it lays out the first column together with both plus buttons, which must
    // exist by then.
    Reset(true);
}

// Defined here because corpus_ deletes an engine::Corpus, which the header only forward-declares.
CKwicSearchGraphPane::~CKwicSearchGraphPane() = default;

TagSearchCondition CKwicSearchGraphPane::Condition() const {
    TagSearchCondition condition;
    for (const Column& column : columns_) {
        condition.columns.push_back(TagColumn{column.range->GetFrom(), column.range->GetTo(), column.box->Condition()});
    }
    return condition;
}

// The columns that stay are refilled rather than made again: a condition file's every line comes through here.
void CKwicSearchGraphPane::SetCondition(const TagSearchCondition& condition) {
    while (columns_.size() > condition.columns.size()) RemoveColumn(columns_.size() - 1);
    for (std::size_t i = 0; i < columns_.size(); ++i) FillColumn(columns_[i], condition.columns[i]);
    // The current size is the index of the next column wanted: with one column standing and three
    // asked for, columns 1 and 2 of the condition are appended in turn.
    while (columns_.size() < condition.columns.size())
        InsertColumn(columns_.size(), condition.columns[columns_.size()]);
    Changed();
}

void CKwicSearchGraphPane::FillColumn(const Column& column, const TagColumn& value) {
    column.box->SetCondition(value.word);
    column.box->SetPosition(value.from, value.to);
    column.box->SetCenter(false);
    column.range->SetRange(value.from, value.to);
}

void CKwicSearchGraphPane::Reset(bool recreate) {
    TagSearchCondition condition;
    if (recreate) condition.columns.emplace_back();
    SetCondition(condition);
}

void CKwicSearchGraphPane::InsertColumn(std::size_t at, const TagColumn& column) {
    // A serial is not given out twice, so names stay unique when columns are deleted or put in at
    // the left. Each range has two ids to itself: serial 3 starts at offset 6, serial 4 at offset
    // 8.
    const int serial = serial_++;
    auto* box = new widgets::CPropertyBox(this);
    box->setObjectName(QString::number(ids::kNodeBoxFirst + serial));
    box->SetAttributes(corpus_.get());
    auto* range = new PositionRangeEdit(0, this, ids::kNodeRangeFirst + 2 * serial);
    auto* center = new CCenterizeButton(box, this);
    center->setToolTip(QStringLiteral("Centerize"));
    auto* rid = new CRIDButton(box, this);
    rid->setToolTip(QStringLiteral("Use/Ignore RID"));
    connect(box, &widgets::CPropertyBox::deleteRequested, this, &CKwicSearchGraphPane::DeleteColumn);
    connect(box, &widgets::CPropertyBox::centerRequested, this, &CKwicSearchGraphPane::SetCenter);
    connect(box, &widgets::CPropertyBox::hovered, this, &CKwicSearchGraphPane::hovered);
    connect(center, &QAbstractButton::clicked, box, &widgets::CPropertyBox::Centerize);
    connect(rid, &QAbstractButton::clicked, box, &widgets::CPropertyBox::ToggleRID);
    connect(range, &PositionRangeEdit::edited, this, &CKwicSearchGraphPane::RecalcLayout);
    for (QWidget* widget : std::initializer_list<QWidget*>{box, range, center, rid}) widget->show();
    const Column made{box, range, center, rid};
    FillColumn(made, column);
    columns_.insert(platform::IteratorAt(columns_, at), made);
}

// A box may be asking from inside its own command, so its widgets go once control is back in the event loop.
void CKwicSearchGraphPane::RemoveColumn(std::size_t at) {
    // A copy, since the erase destroys the element while its four pointers are still needed.
    const Column column = columns_[at];
    columns_.erase(platform::IteratorAt(columns_, at));
    for (QWidget* widget : std::initializer_list<QWidget*>{column.box, column.range, column.center, column.rid}) {
        widget->hide();
        widget->setParent(nullptr);
        widget->deleteLater();
    }
}

void CKwicSearchGraphPane::OnAddLeft() {
    // The condition serves to work out the new column; only its front column goes into the pane,
    // so the standing columns keep their widgets and contents.
    TagSearchCondition condition = Condition();
    condition.AddLeft();
    InsertColumn(0, condition.columns.front());
    Changed();
}

void CKwicSearchGraphPane::OnAddRight() {
    TagSearchCondition condition = Condition();
    condition.AddRight();
    InsertColumn(columns_.size(), condition.columns.back());
    Changed();
}

// Gives -1 for a box that has left the row. A removed box lives on until the event loop deletes
// it, so its late requests have to be passed over.
int CKwicSearchGraphPane::IndexOf(const widgets::CPropertyBox* box) const {
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        if (columns_[i].box == box) return platform::ToInt(i);
    }
    return -1;
}

void CKwicSearchGraphPane::DeleteColumn(widgets::CPropertyBox* box) {
    const int index = IndexOf(box);
    if (index < 0) return;
    RemoveColumn(platform::ToIndex(index));
    Changed();
}

void CKwicSearchGraphPane::SetCenter(widgets::CPropertyBox* box) {
    const int index = IndexOf(box);
    if (index < 0) return;
    TagSearchCondition condition = Condition();
    condition.MakeCenter(index);
    ApplyRanges(condition);
    // Of several columns that hold 0, the chosen one is the centre until the ranges change again.
    RecalcLayout();
    for (std::size_t i = 0; i < columns_.size(); ++i) columns_[i].box->SetCenter(platform::ToInt(i) == index);
    center_ = index;
    update();
    // Emitted directly, as Changed() would lay out again and make the last column that holds 0 the
    // centre.
    emit layoutChanged();
}

void CKwicSearchGraphPane::ApplyRanges(const TagSearchCondition& condition) {
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        columns_[i].range->SetRange(condition.columns[i].from, condition.columns[i].to);
    }
}

void CKwicSearchGraphPane::SetAttributes(const engine::Corpus* corpus) {
    // The pane keeps its own copy because columns made later need the attributes too, when the
    // caller's corpus may be gone.
    corpus_ = corpus ? std::make_unique<engine::Corpus>(*corpus) : nullptr;
    for (const Column& column : columns_) column.box->SetAttributes(corpus);
    Changed();
}

void CKwicSearchGraphPane::ShiftPositions(int n) {
    for (const Column& column : columns_) column.range->Shift(n);
    Changed();
}

QString CKwicSearchGraphPane::GetCenterWordValue(int attribute) const {
    const int center = Condition().CenterIndex();
    return center < 0 ? QString() : columns_[platform::ToIndex(center)].box->GetValue(attribute);
}

void CKwicSearchGraphPane::SetCenterWordValue(int attribute, const QString& value) {
    const int center = Condition().CenterIndex();
    if (center < 0) return;
    widgets::CPropertyBox* box = columns_[platform::ToIndex(center)].box;
    box->SetValue(attribute, value);
    box->update();
}

// An index past the last column throws std::out_of_range, so a caller has to test CenterIndex()
// for -1 first.
widgets::CPropertyBox* CKwicSearchGraphPane::Box(int column) const {
    return columns_.at(platform::ToIndex(column)).box;
}

PositionRangeEdit* CKwicSearchGraphPane::Range(int column) const {
    return columns_.at(platform::ToIndex(column)).range;
}

CCenterizeButton* CKwicSearchGraphPane::CenterButton(int column) const {
    return columns_.at(platform::ToIndex(column)).center;
}

CRIDButton* CKwicSearchGraphPane::RidButton(int column) const {
    return columns_.at(platform::ToIndex(column)).rid;
}

void CKwicSearchGraphPane::Changed() {
    RecalcLayout();
    emit layoutChanged();
}

void CKwicSearchGraphPane::RecalcLayout() {
    const TagSearchCondition condition = Condition();
    center_ = condition.CenterIndex();
    // The first box's height stands for the whole row, as row height and attributes are applied to
    // every box alike. Without columns, a temporary box is made just to be measured.
    const int h = columns_.empty() ? widgets::CPropertyBox(nullptr).GetHeight() : columns_.front().box->GetHeight();
    // The extra 100 leaves 50 at each end for the plus buttons. Two columns make 320: the boxes
    // start at 50 and 160, the right button at 270. With h = 100 the buttons sit at y = 65, level
    // with the middle of boxes that run from 25 to 125.
    setFixedSize(ColumnCount() * kColumnWidth + 100, h + 50);
    addLeft_->move(20, (h - 20) / 2 + 25);
    int x = 50;
    for (std::size_t i = 0; i < columns_.size(); ++i, x += kColumnWidth) {
        const Column& column = columns_[i];
        column.box->SetCenter(platform::ToInt(i) == center_);
        column.box->SetPosition(condition.columns[i].from, condition.columns[i].to);
        column.range->move(x + 10, 0);
        column.box->move(x, 25);
        column.center->move(x, 18);
        column.rid->move(x + 12, 18);
        // The buttons start 7 pixels above the box; raised, they stay visible and clickable where
        // they reach down over it.
        column.center->raise();
        column.rid->raise();
    }
    addRight_->move(50 + kColumnWidth * ColumnCount(), (h - 20) / 2 + 25);
    update();
}

void CKwicSearchGraphPane::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(QColor(255, 0, 0), 4));
    painter.setBrush(Qt::NoBrush);
    for (const Column& column : columns_) {
        // Children paint after the pane, so the box covers the inner half of the 4-pixel line and
        // about 2 pixels show around it.
        if (column.box->IsCenter()) painter.drawRect(column.box->geometry().adjusted(0, 0, 1, 1));
    }
}

// A press on the canvas itself draws a rubber band, which selects nothing.
void CKwicSearchGraphPane::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    if (!band_) band_ = new QRubberBand(QRubberBand::Rectangle, this);
    bandOrigin_ = event->position().toPoint();
    band_->setGeometry(QRect(bandOrigin_, QSize()));
    band_->show();
}

void CKwicSearchGraphPane::mouseMoveEvent(QMouseEvent* event) {
    // A drag up or to the left gives a rectangle of negative size, which normalized() turns round.
    if (band_ && band_->isVisible()) band_->setGeometry(QRect(bandOrigin_, event->position().toPoint()).normalized());
}

void CKwicSearchGraphPane::mouseReleaseEvent(QMouseEvent*) {
    if (band_) band_->hide();
}

}  // namespace zenko
