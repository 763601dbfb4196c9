/*
 * Shows the candidate analyses of a word as a table, one row for each candidate and one column for
 * each attribute. Fill rebuilds the rows from a list, and the user's actions leave as signals: a
 * click on a row header, an edit in the last row, or a choice from the part-of-speech menu. The
 * grid does not change the candidates itself; whoever receives the signals does. The last row is
 * the editable one, and Fill, OnItemChanged and the context menu all rely on that.
 */
#include "lunet/CLunetGrid.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>

#include <algorithm>

#include "engine/model/AttributeNames.h"
#include "engine/model/Corpus.h"
#include "kwicoption/AppSettings.h"
#include "lunet/Commands.h"
#include "widgets/POSMenus.h"

namespace lunet {
namespace {

// The list file that the menu is read from: the corpus's, else "POSList.txt" in the working folder.
void ReadMenu(const engine::Corpus& corpus) {
    // Works on a copy, so that the fallback path does not end up in the caller's corpus.
    engine::Corpus named = corpus;
    if (named.posListPath.isEmpty()) named.posListPath = QStringLiteral("POSList.txt");
    widgets::ReadPOSList(named);
}

}  // namespace

CLunetGrid::CLunetGrid(const engine::Corpus& corpus, QWidget* parent)
    : QTableWidget(0, engine::kAttributeCount, parent), corpus_(corpus) {
    setObjectName(widgets::IdName(kCandidatesGrid));
    ReadMenu(corpus_);
    // Kept as a member because ColumnWidths returns these values for the hidden columns.
    storedWidths_ = kwicoption::GetAppSettings().Get(kwicoption::setting::CandidatesColWidths);
    QStringList titles;
    for (int attribute = 0; attribute < engine::kAttributeCount; ++attribute) {
        const QString& name = engine::AttributeName(attribute);
        // A corpus that names no attributes shows every column; otherwise an absent attribute gets
        // an empty title, which hides its column below.
        const bool shown = corpus_.attributes.empty() || corpus_.HasAttribute(name);
        titles << (shown ? name : QString());
    }
    setHorizontalHeaderLabels(titles);
    // A stored width never cuts the column's title.
    for (int column = 0; column < engine::kAttributeCount; ++column) {
        // The stored entry is found by AttributeSlot, not by the column number. With a stored
        // width of 70 and a title that needs 90, the column gets 90.
        setColumnWidth(column, std::max(storedWidths_[engine::AttributeSlot(column)],
                                        horizontalHeader()->sectionSizeHint(column)));
        setColumnHidden(column, titles[column].isEmpty());
    }
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionsClickable(true);
    verticalHeader()->setToolTip(QStringLiteral("Choose this analysis for the word"));
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    connect(verticalHeader(), &QHeaderView::sectionClicked, this,
            [this](int section) { emit headerClicked(section + 1); });
    connect(this, &QTableWidget::itemChanged, this, &CLunetGrid::OnItemChanged);
}

// A null list empties the table. The flag is up while items are set, because setItem also raises
// itemChanged, which would otherwise be reported as an edit by the user.
void CLunetGrid::Fill(const CandidateList* list) {
    filling_ = true;
    const int rows = list ? list->Size() : 0;
    setRowCount(rows);
    for (int row = 0; row < rows; ++row) {
        const engine::KwicProperty& candidate = list->At(row);
        const bool current = row == list->current;
        const bool last = row + 1 == rows;
        // The current row's colour wins over the last row's: with three rows and current 2, the
        // third row is drawn as current but can still be edited.
        const QColor background = current ? kCurrent : last ? QColor(Qt::white) : kOther;
        const QColor text = current ? QColor(Qt::white) : QColor(Qt::black);
        for (int column = 0; column < engine::kAttributeCount; ++column) {
            auto* item = new QTableWidgetItem(candidate.GetValue(column));
            Qt::ItemFlags flags = Qt::ItemIsEnabled;
            // Other rows are enabled but not editable, and the Morph cell stays fixed even in the
            // last row.
            if (last && column != engine::Morph) flags |= Qt::ItemIsEditable | Qt::ItemIsSelectable;
            item->setFlags(flags);
            item->setBackground(background);
            item->setForeground(text);
            // The table takes ownership of the item and deletes the one it replaces.
            setItem(row, column, item);
        }
        setVerticalHeaderItem(row, new QTableWidgetItem(QString::number(row + 1)));
    }
    filling_ = false;
    viewport()->repaint();
}

// Starts from the stored widths and overwrites those of visible columns, since a hidden column
// reports width 0 and saving that would lose the user's value.
std::array<int, 7> CLunetGrid::ColumnWidths() const {
    std::array<int, 7> widths = storedWidths_;
    for (int column = 0; column < engine::kAttributeCount; ++column) {
        if (!isColumnHidden(column)) widths[engine::AttributeSlot(column)] = columnWidth(column);
    }
    return widths;
}

void CLunetGrid::OnItemChanged(QTableWidgetItem* item) {
    // Repeats the conditions of Fill, because itemChanged is also raised by changes made in code
    // and for changes of colour or flags.
    if (filling_ || item->row() + 1 != rowCount() || item->column() == engine::Morph) return;
    emit cellEdited(item->column(), item->text());
}

// The scroll area hands on the viewport's event, so the point is the viewport's.
void CLunetGrid::contextMenuEvent(QContextMenuEvent* event) {
    const QModelIndex index = indexAt(event->pos());
    if (index.isValid() && index.row() + 1 == rowCount() && index.column() == engine::Pos) {
        OpenPOSMenu(event->pos());
        return;
    }
    QTableWidget::contextMenuEvent(event);
}

void CLunetGrid::OpenPOSMenu(QPoint at) {
    QMenu* menu = widgets::BuildPOSMenu(corpus_.corpusName, this);
    // Without a menu for this corpus the click does nothing.
    if (!menu) return;
    menu->setObjectName(QStringLiteral("posMenu"));
    connect(menu, &QMenu::triggered, this, [this](QAction* action) { emit posChosen(action->data().toInt()); });
    // popup returns at once, so the menu must delete itself. The deletion is deferred because
    // aboutToHide comes before triggered, and the chosen action still has to be delivered.
    connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
    menu->popup(viewport()->mapToGlobal(at));
}

}  // namespace lunet
