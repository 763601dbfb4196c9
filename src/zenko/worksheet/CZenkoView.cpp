/*
 * Shows the document's items as a table and turns clicks, selection and header presses into calls
 * on the document. A painter made afresh from the fonts, the settings and the current corpus draws
 * the rows, and a like painter lays out the words for the hover, so that a hit agrees with what is
 * drawn. The list's selection and the document's current item follow each other, with
 * followingSelection_ marking a change that began in the list. The constructor's order matters:
 * the hover must exist before the first SetDisplayMode, and the commands before the last.
 */
#include "zenko/worksheet/CZenkoView.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFontInfo>
#include <QHeaderView>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QScopedValueRollback>

#include <algorithm>
#include <utility>

#include "kwicoption/AppSettings.h"
#include "kwicoption/CFontManager.h"
#include "platform/Positions.h"
#include "platform/ui/Widths.h"
#include "widgets/CWordTip.h"
#include "zenko/conditions/CCorpusHolder.h"
#include "zenko/ids/CommandIds.h"
#include "zenko/worksheet/CZenkoDoc.h"
#include "zenko/worksheet/KwicHover.h"
#include "zenko/worksheet/KwicListModel.h"
#include "zenko/worksheet/KwicRowDelegate.h"
#include "zenko/worksheet/KwicViewCommands.h"

namespace zenko {

CZenkoView::CZenkoView(CZenkoDoc* document, CCorpusHolder* corpora, QWidget* parent)
    : QTableView(parent),
      document_(document),
      corpora_(corpora),
      model_(new KwicListModel(document, this)),
      tip_(new widgets::CWordTip(this)) {
    const auto& settings = kwicoption::GetAppSettings();
    style_.showPhrases = settings.Get(kwicoption::setting::ShowPhraseDelimiters);
    setModel(model_);
    setItemDelegate(new KwicRowDelegate(
        document, [this] { return MakePainter(); }, this));
    setSelectionBehavior(SelectRows);
    setSelectionMode(ExtendedSelection);
    setEditTriggers(NoEditTriggers);
    setShowGrid(false);
    setWordWrap(false);
    // Without tracking, move events come only while a button is held, and the hover would miss the
    // rest.
    setMouseTracking(true);
    setHorizontalScrollMode(ScrollPerPixel);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setStretchLastSection(false);
    viewport()->setAutoFillBackground(true);

    // The layout is made at the time of each call, so it follows the present fonts, column widths
    // and scroll position.
    hover_ = new KwicHover(
        document, tip_, [this](int row) { return MakePainter().LayOutWords(*document_->GetItem(row), CellRects(row)); },
        this);
    connect(hover_, &KwicHover::statusText, this, &CZenkoView::statusText);
    connect(hover_, &KwicHover::wordHovered, this, &CZenkoView::wordHovered);
    // Rows appended below the last one shown change nothing on screen; the view repaints once it is told of them.
    connect(document, &CZenkoDoc::rowsInserted, this, [this](int row) {
        // With row 40 the last on screen, rows added at 41 set the flag and an insert at row 12
        // clears it. rowAt gives -1 when the rows end above the bottom edge; new rows may then be
        // visible, so the view repaints.
        const int lastShown = rowAt(viewport()->height() - 1);
        insertedUnseen_ = lastShown >= 0 && row > lastShown;
    });
    connect(document, &CZenkoDoc::itemsChanged, this, [this] {
        // The exchange clears the flag, so it spares one repaint and not those of later changes.
        if (!std::exchange(insertedUnseen_, false)) viewport()->update();
    });
    connect(document, &CZenkoDoc::currentItemChanged, this, &CZenkoView::OnCurrentItemChanged);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& current) {
        // Tells OnCurrentItemChanged that the list itself moved, so that it does not select again.
        // The old value comes back when the handler ends.
        const QScopedValueRollback following(followingSelection_, true);
        document_->SetCurrentItem(current.row());
    });
    connect(horizontalHeader(), &QHeaderView::sectionClicked, document, &CZenkoDoc::SortItems);
    connect(this, &QAbstractItemView::activated, this, [this](const QModelIndex& index) {
        // The topmost selected row is the one opened: with rows 3, 5 and 8 selected, activating
        // row 8 sends item 3. The activated row itself counts only when no row is selected.
        const std::vector<int> rows = SelectedRows();
        if (const engine::KwicItem* item = document_->GetItem(rows.empty() ? index.row() : rows.front())) {
            emit itemActivated(*item);
        }
    });

    kwicoption::GetFontManager().AddListener(this);
    OnFontUpdate();
    SetupColumns();
    FollowSettings();
    actions_ = KwicViewCommands::CreateActions(*this);
    addActions(actions_);
    // An empty worksheet starts with two rows, since HasNoAttributes is false without items. The
    // commands exist by now, so this call also sets the tick of the attributes command.
    SetDisplayMode(!document->HasNoAttributes());
}

CZenkoView::~CZenkoView() {
    // The font manager holds a pointer to this view, so the view must leave its list before it is
    // destroyed.
    kwicoption::GetFontManager().RemoveListener(this);
    // This reads the widths from the header, so it has to run here, while the table still has one.
    StoreSettings();
}

// The titles and what a row shows of each word are the user's, not a worksheet's: every open list shows a change
// at once, as it shows a font's.
void CZenkoView::FollowSettings() {
    auto& settings = kwicoption::GetAppSettings();
    settings.Watch(kwicoption::setting::ColTitles, this, [this] { model_->UpdateHeaders(); });
    settings.Watch(kwicoption::setting::LineTags, this, [this] { Refresh(); });
    settings.Watch(kwicoption::setting::ShowShortPOSCat, this, [this] { Refresh(); });
}

void CZenkoView::StoreSettings() const {
    auto& settings = kwicoption::GetAppSettings();
    settings.Set(kwicoption::setting::ColWidths, Widths());
    settings.Set(kwicoption::setting::ShowPhraseDelimiters, style_.showPhrases);
}

QAction* CZenkoView::Action(int id) const {
    // Each command is found by its number, written in decimal as its object name.
    const QString name = QString::number(id);
    for (QAction* action : actions_) {
        if (action->objectName() == name) return action;
    }
    return nullptr;
}

void CZenkoView::AddItems(std::vector<std::unique_ptr<engine::KwicItem>> items) {
    document_->AppendItems(std::move(items));
}

void CZenkoView::SetItemCount(int count) {
    document_->ReserveItems(count);
}

void CZenkoView::Refresh() {
    hover_->Forget();
    // Unlike update(), which queues the drawing, repaint() draws before it returns.
    viewport()->repaint();
}

void CZenkoView::DeleteAll() {
    hover_->HideTip();
    document_->DeleteAllItems();
    Refresh();
}

void CZenkoView::SetTipCorpus(engine::Corpus* corpus) {
    tip_->SetAttributes(corpus);
}

// The two-row and phrase flags are this view's own; the rest is read at each call, so a changed
// setting needs no more than a repaint. Though const, the call also hands the current corpus to
// the tip.
KwicRowPainter CZenkoView::MakePainter() const {
    KwicPaintStyle style = style_;
    const auto& settings = kwicoption::GetAppSettings();
    style.shortPos = settings.Get(kwicoption::setting::ShowShortPOSCat);
    style.firstRowAttribute = settings.Get(kwicoption::setting::LineTags)[0];
    style.secondRowAttribute = settings.Get(kwicoption::setting::LineTags)[1];
    style.corpus = corpora_ ? corpora_->GetCurrentCorpus() : nullptr;
    if (style.corpus) tip_->SetAttributes(style.corpus);
    return KwicRowPainter(fonts_, style);
}

void CZenkoView::OnFontUpdate() {
    fonts_ = KwicFonts::FromTable();
    horizontalHeader()->setFont(fonts_.titleB);
    // The mode stays the same; the call is for the row height, which depends on the new fonts.
    SetDisplayMode(style_.twoRows);
}

void CZenkoView::SetupColumns() {
    const auto& settings = kwicoption::GetAppSettings();
    model_->UpdateHeaders();
    horizontalHeader()->setFont(fonts_.titleB);
    ApplyWidths(settings.Get(kwicoption::setting::ColWidths));
}

ColumnWidths CZenkoView::Widths() const {
    ColumnWidths widths{};
    for (int column = 0; column < kKwicColumnCount; ++column) {
        // Zero stands for a hidden column, as ApplyWidths reads it, so a column hidden now is
        // hidden again when the stored widths are applied.
        widths[platform::ToIndex(column)] = horizontalHeader()->isSectionHidden(column) ? 0 : columnWidth(column);
    }
    return widths;
}

// A default width, measured in the columns' own font as Arial draws it (its digits are 0.556 of an em), fitted to
// the font that stands for it here; and wide enough for the index or position of a corpus of up to 99,999,999
// bytes, which the default position width cuts.
int CZenkoView::FittedDefaultWidth(int column) const {
    const QFontMetrics metrics(fonts_.title);
    // At a pixel size of 20 this comes to 11.12 pixels a digit.
    const double measuredDigit = 0.556 * QFontInfo(fonts_.title).pixelSize();
    const int width = platform::ui::ScaledWidth(kDefaultWidths[platform::ToIndex(column)], metrics, measuredDigit);
    if (column != IndexColumn && column != PositionColumn) return width;
    // The 6 is only a least width, so all eight digits are measured.
    return std::max(width, metrics.horizontalAdvance(QString::asprintf("%6d", 99999999)) + 2);
}

void CZenkoView::ApplyWidths(const ColumnWidths& widths) {
    for (int column = 0; column < kKwicColumnCount; ++column) {
        // A negative stored width becomes 0 and so hides the column.
        int width = std::max(0, widths[platform::ToIndex(column)]);
        // A width that is still the default was stored unchanged, so it is fitted to this font like the default.
        if (width > 0 && width == kDefaultWidths[platform::ToIndex(column)]) width = FittedDefaultWidth(column);
        setColumnHidden(column, width == 0);
        // A stored width never cuts the column's title.
        if (width > 0) setColumnWidth(column, std::max(width, horizontalHeader()->sectionSizeHint(column)));
    }
}

void CZenkoView::SetDisplayMode(bool twoRows) {
    // Read before the row height changes, since another row may stand at the top afterwards.
    const int top = rowAt(0);
    style_.twoRows = twoRows;
    const QFont& rowFont = twoRows ? fonts_.rowDummy : fonts_.primary;
    verticalHeader()->setDefaultSectionSize(QFontMetrics(rowFont).height() + 1);
    // Nothing needs restoring when row 0 was at the top or the list was empty, where rowAt gives
    // -1.
    if (top > 0) scrollTo(model_->index(top, 0), PositionAtTop);
    hover_->Forget();
    viewport()->update();
    // The constructor's first call, through OnFontUpdate, comes before the commands are made and
    // finds none.
    if (QAction* action = Action(ids::kViewAttributes)) action->setChecked(twoRows);
}

std::vector<int> CZenkoView::SelectedRows() const {
    std::vector<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows()) rows.push_back(index.row());
    // Sorted so that front() is the topmost selected row, whatever order the rows were selected
    // in.
    std::sort(rows.begin(), rows.end());
    return rows;
}

std::array<QRect, kKwicColumnCount> CZenkoView::CellRects(int row) const {
    std::array<QRect, kKwicColumnCount> cells;
    for (int column = 0; column < kKwicColumnCount; ++column) {
        // A hidden column keeps its default, empty rectangle, so the array can still be indexed by
        // column.
        if (!isColumnHidden(column)) cells[platform::ToIndex(column)] = visualRect(model_->index(row, column));
    }
    return cells;
}

void CZenkoView::OnCurrentItemChanged(int row) {
    const engine::KwicItem* item = document_->GetItem(row);
    // Deleting all items announces row -1, which ends here.
    if (!item) return;
    emit statusText(QStringLiteral("SentenceID=%1").arg(item->recordNumber));
    const std::vector<int> rows = SelectedRows();
    // The selection moves only when it is a single other row and the change came from outside the
    // list. With row 4 selected, a new current item 7 selects row 7; with rows 4 and 5 selected,
    // or none, the selection stays.
    if (!followingSelection_ && rows.size() == 1 && rows.front() != row) {
        const QModelIndex index = model_->index(row, 0);
        // This comes back as SetCurrentItem with the row that is already current, which does
        // nothing.
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        scrollTo(index);
    }
}

void CZenkoView::TrackHover(QPoint point) {
    const int row = rowAt(point.y());
    hover_->Track(point, viewport()->mapToGlobal(point), document_->GetItem(row) ? row : -1);
}

void CZenkoView::mouseMoveEvent(QMouseEvent* event) {
    TrackHover(event->position().toPoint());
    QTableView::mouseMoveEvent(event);
}

void CZenkoView::mousePressEvent(QMouseEvent* event) {
    // The base class goes first, so the selection has already been dealt with when the check is
    // toggled.
    QTableView::mousePressEvent(event);
    if (event->button() != Qt::LeftButton) return;
    const QPoint point = event->position().toPoint();
    const int row = rowAt(point.y());
    if (!document_->GetItem(row) || isColumnHidden(CheckColumn)) return;
    const int left = columnViewportPosition(CheckColumn);
    // Both edges are left out: a column at 10 that is 20 wide takes a click from 11 to 29.
    if (point.x() > left && point.x() < left + columnWidth(CheckColumn)) {
        document_->ToggleCheck(row);
        viewport()->update();
    }
}

void CZenkoView::focusOutEvent(QFocusEvent* event) {
    QTableView::focusOutEvent(event);
    hover_->HideTip();
}

void CZenkoView::contextMenuEvent(QContextMenuEvent* event) {
    // Tracked again at the menu's own point, as the last mouse move may have been elsewhere.
    TrackHover(event->pos());
    // Taken before the menu opens, since exec() runs events and the hover may change meanwhile.
    menuBytePosition_ = hover_->HoveredBytePosition();
    QMenu menu(this);
    QAction* structure = Action(ids::kShowStructure);
    const QString structureText = structure->text();
    const engine::Corpus* corpus = corpora_ ? corpora_->GetCurrentCorpus() : nullptr;
    const bool offered = corpus && corpus->lexiconType == 4 && hover_->HoveredWord() && menuBytePosition_ >= 0;
    structure->setEnabled(offered);
    if (offered)
        structure->setText(structureText + QStringLiteral(" - ") + hover_->HoveredWord()->GetValue(engine::Morph));
    for (int id :
         {ids::kCut, ids::kCopy, ids::kPaste, 0, ids::kLunet, ids::kBorvo, 0, ids::kShowBibInfo, ids::kShowStructure}) {
        if (id == 0) {
            menu.addSeparator();
        } else {
            menu.addAction(Action(id));
        }
    }
    menu.exec(event->globalPos());
    // The action is the view's and not the menu's, so its text and state are put back once the
    // menu closes. Otherwise the next menu would add a second word to the text.
    structure->setText(structureText);
    structure->setEnabled(true);
}

void CZenkoView::Print(QPrinter& printer) {
    KwicViewCommands::Print(*this, printer);
}

}  // namespace zenko
