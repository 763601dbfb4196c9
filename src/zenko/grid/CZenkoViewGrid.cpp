/*
 * Shows a grid document through a GridModel and carries out the user's commands on it. One of the
 * SetUp methods prepares the document and sets which commands apply; rows then come through AddRow
 * and Regroup, or from a counter listing that runs on its own. While listing_ is set, commands
 * given to AfterListing wait in a queue that OnListed runs. The model leaves out cell row 0 and
 * column 0, so model indexes are one less than cell indexes throughout. After a change to the
 * cells, the model has to be reset.
 */
#include "zenko/grid/CZenkoViewGrid.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QHeaderView>
#include <QMenu>
#include <QTemporaryFile>

#include "engine/link/Request.h"
#include "kwicoption/CFontManager.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/WaitCursor.h"
#include "widgets/Ids.h"
#include "widgets/RecordFont.h"
#include "zenko/collocation/CollocationCounter.h"
#include "zenko/grid/CZenkoDocGrid.h"
#include "zenko/grid/CounterListing.h"
#include "zenko/grid/GridColumns.h"
#include "zenko/grid/GridFill.h"
#include "zenko/grid/GridModel.h"
#include "zenko/grid/GridWorkbook.h"
#include "zenko/ids/CommandIds.h"

namespace zenko {

CZenkoViewGrid::CZenkoViewGrid(CZenkoDocGrid* document, QWidget* parent)
    : QTableView(parent), document_(document), model_(new GridModel(*document, this)) {
    setModel(model_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsClickable(true);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &CZenkoViewGrid::OnHeaderClicked);
    connect(model_, &QAbstractItemModel::modelReset, this, &CZenkoViewGrid::ApplyHidden);
    // The manager calls back through this pointer, so the destructor has to take it off the list
    // again. The direct call that follows gives the view its first font.
    kwicoption::GetFontManager().AddListener(this);
    OnFontUpdate();
}

CZenkoViewGrid::~CZenkoViewGrid() {
    kwicoption::GetFontManager().RemoveListener(this);
    // A view destroyed during a listing no longer reaches OnListed, so whoever waits for listed is
    // told here. The queued commands are dropped.
    if (listing_) emit listed();
}

void CZenkoViewGrid::OnFontUpdate() {
    const QFont font = widgets::MakeNamedFont(QStringLiteral("Grid"));
    model_->SetFont(font);
    setFont(font);
    verticalHeader()->setDefaultSectionSize(QFontMetrics(font).height() + 6);
    viewport()->update();
}

// Hidden columns are the document's.
void CZenkoViewGrid::ApplyHidden() {
    const GridCells& cells = document_->Cells();
    // Both states are set, so a column that was hidden before comes back when the document now
    // shows it.
    for (int c = 1; c < cells.ColumnCount(); ++c) setColumnHidden(c - 1, cells.Hidden(c));
}

void CZenkoViewGrid::SetUpWordCount(const std::vector<engine::Corpus>& corpora) {
    corpora_ = corpora;
    QStringList names;
    for (const engine::Corpus& corpus : corpora) names << corpus.corpusName;
    // blank_ marks the attributes without a column of their own in view: AddRow empties their keys
    // and BuildWordCountQuery gives them no condition.
    blank_ = grid_fill::SetUpWordCount(*document_, names, corpora.empty() ? nullptr : &corpora.front());
    kind_ = WordCount;
    canList_ = canFold_ = true;
    model_->SetHeaderBoxes(true);
    model_->Reset();
}

void CZenkoViewGrid::SetUpFromCounter(const CollocationCounter& counter, const engine::Corpus* corpus) {
    // Without a corpus, corpora_ stays as it was; if that is empty, ListOccurrences ends in a
    // warning.
    if (corpus) corpora_ = {*corpus};
    grid_fill::SetUpFromCounter(*document_, counter);
    kind_ = Collocation;
    canList_ = counter.Statistic() == CollocationParams::SequenceMining;
    canFold_ = false;
    model_->Reset();
}

// Scores are long numbers, and a cut one cannot be read: the columns take the width of what they hold, judged on
// the first rows so that a large table costs no more.
void CZenkoViewGrid::FillFromCounter(std::unique_ptr<CollocationCounter> counter) {
    listing_ = new CounterListing(*document_, std::move(counter), this);
    // Connected before Start, so that a listing that finishes at once is still noticed.
    connect(listing_, &CounterListing::finished, this, &CZenkoViewGrid::OnListed);
    listing_->Start();
}

void CZenkoViewGrid::OnListed(bool escaped) {
    // This runs inside the listing's own signal, so the object may not be deleted directly.
    // listing_ is cleared before the queued commands run, or an AfterListing call within them
    // would queue again with nothing left to run it.
    listing_->deleteLater();
    listing_ = nullptr;
    horizontalHeader()->setResizeContentsPrecision(200);
    resizeColumnsToContents();
    if (escaped) platform::ui::Prompt::Warning(QStringLiteral("Collocation listing aborted."), this);
    emit listed();
    // The queue is emptied before its first command runs, so a command that adds to it does not
    // disturb this loop. The commands also run after an aborted listing, on the rows it left.
    for (const auto& command : std::exchange(afterListing_, {})) command();
}

void CZenkoViewGrid::AfterListing(std::function<void()> command) {
    if (listing_) {
        afterListing_.push_back(std::move(command));
    } else {
        command();
    }
}

// A column stays when any source shows it.
void CZenkoViewGrid::SetUpMerge(const std::vector<CZenkoViewGrid*>& sources, const QStringList& titles) {
    grid_fill::SetUpMerge(*document_, titles);
    // Starts with every attribute blank and keeps that only where each source agrees: flags {true,
    // false} and {true, true} give {true, false}. A source with no flags at all makes every column
    // shown.
    blank_.assign(engine::kAttributeCount, true);
    for (const CZenkoViewGrid* source : sources) {
        for (std::size_t a = 0; a < blank_.size() && a < source->blank_.size(); ++a) {
            blank_[a] = blank_[a] && source->blank_[a];
        }
        if (source->blank_.empty()) blank_.assign(engine::kAttributeCount, false);
    }
    for (std::size_t a = 0; a < blank_.size(); ++a) document_->Cells().SetHidden(AttributeColumn(a), blank_[a]);
    // Source i fills count column i. This only gathers rows in the document; the cells get them at
    // the next Regroup.
    for (std::size_t i = 0; i < sources.size(); ++i) document_->MergeFrom(i, sources.size(), *sources[i]->document_);
    kind_ = Merged;
    canList_ = false;
    canFold_ = true;
    model_->SetHeaderBoxes(true);
    model_->Reset();
}

void CZenkoViewGrid::AddRow(GridRow row) {
    for (std::size_t a = 0; a < blank_.size(); ++a) {
        // Emptied keys compare equal, so rows that differ only in an attribute out of view fall
        // into one group instead of showing as apparent duplicates.
        if (blank_[a]) row.keys[a].clear();
    }
    document_->AddRow(std::move(row));
}

void CZenkoViewGrid::Regroup(int /*corpusRow*/) {
    document_->Regroup();
    GridCells& cells = document_->Cells();
    // The document writes shares from row 2 on, so the share of the totals row is filled in here,
    // after its Regroup.
    if (cells.RowCount() > 1 && cells.ColumnCount() > 0)
        cells.SetText(1, cells.ColumnCount() - 1, QStringLiteral("100.000"));
    model_->Reset();
}

void CZenkoViewGrid::ExpandColumn(int column, bool expand) {
    if (column < 1 || column > engine::kAttributeCount) return;
    // The change reaches the mask of all grids, but only this one is regrouped now.
    CZenkoDocGrid::Mask()[ColumnAttribute(column)] = expand;
    Regroup(-1);
}

void CZenkoViewGrid::OnHeaderClicked(int section) {
    const int column = section + 1;
    if (kind_ == Collocation || kind_ == NotSetUp || column < 1 || column > engine::kAttributeCount) return;
    // The box shows this grid's grouping, which the shared mask may no longer match.
    AfterListing([this, column] { ExpandColumn(column, !document_->Grouped()[ColumnAttribute(column)]); });
}

void CZenkoViewGrid::contextMenuEvent(QContextMenuEvent* event) {
    const QModelIndex index = indexAt(viewport()->mapFromGlobal(event->globalPos()));
    // Column 0 stands for a click outside the cells, for which the menu stays empty and is not
    // shown.
    const int column = index.isValid() ? index.column() + 1 : 0;
    QMenu menu(this);
    // Folding is tried first, so a word count offers it on the attribute columns and the listing
    // on the others. A collocation grid cannot fold, so there the listing, when allowed, is
    // offered on the whole row.
    if (canFold_ && column >= 1 && column <= engine::kAttributeCount) {
        setCurrentIndex(index);
        menu.addAction(QStringLiteral("&Compact Row"), this,
                       [this, column] { AfterListing([this, column] { ExpandColumn(column, false); }); })
            ->setObjectName(widgets::IdName(ids::kCompactRow));
        menu.addAction(QStringLiteral("&Expand Row"), this,
                       [this, column] { AfterListing([this, column] { ExpandColumn(column, true); }); })
            ->setObjectName(widgets::IdName(ids::kExpandRow));
    } else if (canList_ && index.isValid()) {
        // ListOccurrences works on the current index, so the clicked row has to become current
        // first.
        setCurrentIndex(index);
        menu.addAction(QStringLiteral("&List Occurrences"), this,
                       [this] { AfterListing([this] { ListOccurrences(); }); })
            ->setObjectName(widgets::IdName(ids::kListOccurrences));
    }
    if (!menu.isEmpty()) menu.exec(event->globalPos());
}

// Each shown attribute's value becomes a condition on the centre word: a folded one gives none, an empty one must
// stay empty, and the count query's own conditions are kept.
bool CZenkoViewGrid::BuildWordCountQuery(int row, OccurrenceQuery& query) const {
    // queries_ and corpora_ run in parallel, one line for each corpus. All lines are checked
    // before the query is touched, so a false result leaves it as it came.
    if (queries_.size() != corpora_.size() || corpora_.empty()) return false;
    for (std::size_t i = 0; i < queries_.size(); ++i) {
        const std::string& line = queries_[i];
        if (line.size() < 4 || line[0] != 'L' || line.compare(line.size() - 3, 3, "))\n") != 0) return false;
    }
    const GridCells& cells = document_->Cells();
    query.corpora = corpora_;
    query.encoding = encoding_;
    for (std::size_t i = 0; i < queries_.size(); ++i) {
        const std::string& line = queries_[i];
        std::string conditions;
        for (std::size_t slot = 0; slot < document_->Grouped().size(); ++slot) {
            if (!document_->Grouped()[slot] || (slot < blank_.size() && blank_[slot])) continue;
            const QString value = cells.Text(row, AttributeColumn(slot));
            conditions += "(0 0 " + engine::AttributeNames()[slot].toStdString() + ' ';
            conditions += value.isEmpty() ? std::string("\"^$\" (UseRegExp 1)") : std::string();
            if (!value.isEmpty()) {
                QString escaped = value;
                // Backslashes go first; in the other order, those put before the quotes would be
                // doubled as well. The text a"b becomes a\"b.
                escaped.replace(QStringLiteral("\\"), QStringLiteral("\\\\"))
                    .replace(QStringLiteral("\""), QStringLiteral("\\\""));
                conditions += '"' + encoding_.Encode(escaped) + '"';
            }
            conditions += " ) ";
        }
        // The leading L and the closing "))\n" are cut off, four characters in all, and put back
        // around the conditions with G in front: "L(x))\n" keeps "(x" and becomes "G(x", the
        // conditions and "))\n".
        query.queries.push_back('G' + line.substr(1, line.size() - 4) + conditions + "))\n");
    }
    return true;
}

void CZenkoViewGrid::ListOccurrences() {
    const QModelIndex current = currentIndex();
    if (!current.isValid()) {
        platform::ui::Prompt::Warning(QString::fromLatin1(kSelectRowFirst), this);
        return;
    }
    const int row = current.row() + 1;
    OccurrenceQuery query;
    if (kind_ == WordCount) {
        if (!BuildWordCountQuery(row, query)) {
            platform::ui::Prompt::Warning(QString::fromLatin1(kCannotConstruct), this);
            return;
        }
    } else {
        // Merged grids also come this way, and SetUpMerge gives them no corpora, so they normally
        // end in this warning.
        if (corpora_.empty()) {
            platform::ui::Prompt::Warning(QString::fromLatin1(kCannotConstruct), this);
            return;
        }
        query.corpora = {corpora_.front()};
        // Column 11 of the row holds sentence numbers parted by commas: "12,,40" gives 12 and 40.
        // An empty cell gives none, and the request is still sent.
        for (const QString& id : document_->Cells().Text(row, 11).split(u',', Qt::SkipEmptyParts)) {
            query.sentenceIds.push_back(id.toLongLong());
        }
    }
    emit occurrencesWanted(query);
}

void CZenkoViewGrid::SendToWorkbook() {
    const platform::ui::WaitCursor wait;
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/TavikGrid-XXXXXX.xlsx"));
    // Another program opens the file after this function has returned, so it must not vanish with
    // the QTemporaryFile object. It stays in the temporary folder.
    file.setAutoRemove(false);
    if (!file.open()) {
        platform::ui::Prompt::Warning(
            QStringLiteral("%1\n%2: %3").arg(QString::fromLatin1(kFileError), file.fileTemplate(), file.errorString()),
            this);
        return;
    }
    const QString path = file.fileName();
    // Opening served to reserve a unique name; the file is closed again because the workbook is
    // written through its path.
    file.close();
    if (!WriteGridWorkbook(document_->Cells(), path)) {
        platform::ui::Prompt::Warning(
            QStringLiteral("%1\n%2 could not be written.").arg(QString::fromLatin1(kFileError), path), this);
    } else if (!platform::ui::OpenWithDesktop(path)) {
        platform::ui::Prompt::Warning(QStringLiteral("No program opens the workbook. It is written at\n%1").arg(path),
                                      this);
    }
}

bool CZenkoViewGrid::Save() {
    // False means that the user backed out or that writing failed; the frame then refuses to
    // close.
    return document_->PathName().isEmpty() ? SaveAs() : SaveTo(document_->PathName());
}

bool CZenkoViewGrid::SaveAs() {
    QString path = platform::ui::Prompt::SaveFileName(QStringLiteral("Save As"), document_->PathName(),
                                                      QStringLiteral("CSV Files (*.csv);;All Files (*)"), this);
    if (path.isEmpty()) return false;
    // A typed name "list" becomes "list.csv", while "list.txt" is kept.
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".csv");
    return SaveTo(path);
}

bool CZenkoViewGrid::SaveTo(const QString& path) {
    QString error;
    int altered = 0;
    if (!document_->SaveCsv(path, &error, &altered)) {
        platform::ui::Prompt::Warning(QStringLiteral("%1\n%2: %3").arg(QString::fromLatin1(kFileError), path, error),
                                      this);
        return false;
    }
    // Cleared only once the file is in place, so a failed save leaves the grid modified.
    // Substituted characters bring a warning below but still count as saved.
    document_->SetModified(false);
    // The format is code page 932, which other programs read; the workbook keeps every character.
    if (altered > 0) {
        platform::ui::Prompt::Warning(
            QStringLiteral("%1 %2 of the grid %3 characters that code page 932 lacks, and %4 written in %5 with "
                           "substitutes. Send to Excel keeps them as they are.")
                .arg(altered)
                .arg(altered == 1 ? QStringLiteral("cell") : QStringLiteral("cells"),
                     altered == 1 ? QStringLiteral("holds") : QStringLiteral("hold"),
                     altered == 1 ? QStringLiteral("is") : QStringLiteral("are"), path),
            this);
    }
    return true;
}

}  // namespace zenko
