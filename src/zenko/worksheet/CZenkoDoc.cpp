/*
 * Holds a worksheet's items and carries out what is done to them as a whole: adding, sorting,
 * checking, opening and saving. Changes to the rows go out as a fine signal for the list model,
 * where rows come, go or move, and then as itemsChanged for views that repaint. Changes to content
 * pass through Changed(), which ends the sorted state and marks the worksheet modified. Opening
 * reads and checks the whole file before the old items go, so a file that fails to read leaves the
 * worksheet as it was.
 */
#include "zenko/worksheet/CZenkoDoc.h"

#include <QFileInfo>

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "engine/link/EngineEncoding.h"
#include "engine/model/KwicItemLess.h"
#include "engine/text/FileEncoding.h"
#include "engine/text/RegularFile.h"
#include "kwicoption/AppSettings.h"
#include "platform/Positions.h"
#include "platform/SafeFile.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/WaitCursor.h"
#include "zenko/conditions/CCorpusHolder.h"
#include "zenko/worksheet/RecordSyntaxError.h"
#include "zenko/worksheet/WorksheetReader.h"

namespace zenko {
namespace {

using platform::ui::Prompt;

void ShowError(const QString& path, const QString& reason) {
    Prompt::Message(QMessageBox::Warning, QStringLiteral("Error: %1\n%2").arg(path, reason));
}

// The positions are byte offsets in the encoding the file was written in: read in another, every context, tree and
// correction would land elsewhere, and a save would write the misread text back. So such a file is named, not read.
bool InAnotherEncoding(const QString& path, std::string_view text, const engine::Encoding& encoding) {
    const std::optional<engine::Encoding> other = engine::OtherEncodingOf(text, encoding);
    if (!other) return false;
    Prompt::Warning(QStringLiteral("%1 is written in %2, but Engine.Encode is %3.\nIts positions count bytes in %2, "
                                   "so it opens only in that encoding: set Engine.Encode to %2 in Search Options and "
                                   "open it again.")
                        .arg(path, QString::fromStdString(other->Name()), QString::fromStdString(encoding.Name())));
    return true;
}

}  // namespace

// Handed out by reference because SortItems writes the new column through it.
int& KwicSortColumn() {
    static int column = engine::KwicSortOrder::Index;
    return column;
}

CZenkoDoc::CZenkoDoc(QObject* parent) : QObject(parent) {}

CZenkoDoc::~CZenkoDoc() = default;

engine::KwicItem* CZenkoDoc::GetItem(int row) const {
    return platform::HoldsIndex(items_, row) ? items_[platform::ToIndex(row)].get() : nullptr;
}

void CZenkoDoc::AppendItems(std::vector<std::unique_ptr<engine::KwicItem>> items) {
    if (items.empty()) return;
    const int first = ItemCount();
    items_.reserve(items_.size() + items.size());
    for (auto& item : items) {
        item->index = nextIndex_++;
        items_.push_back(std::move(item));
    }
    // The list view decides at rowsInserted whether the new rows are on screen and acts on that at
    // itemsChanged, so this signal must come before Changed().
    emit rowsInserted(first, ItemCount() - first);
    Changed();
}

void CZenkoDoc::AppendItem(std::unique_ptr<engine::KwicItem> item) {
    std::vector<std::unique_ptr<engine::KwicItem>> one;
    one.push_back(std::move(item));
    AppendItems(std::move(one));
}

void CZenkoDoc::InsertItem(int row, std::unique_ptr<engine::KwicItem> item) {
    row = std::clamp(row, 0, ItemCount());
    item->index = nextIndex_++;
    items_.insert(items_.begin() + row, std::move(item));
    // The current line stays with its item: with row 3 current, an insert at row 2 or 3 makes it
    // row 4, and one at row 4 leaves it at 3.
    if (currentItem_ >= row) ++currentItem_;
    emit rowsInserted(row, 1);
    Changed();
}

void CZenkoDoc::ReserveItems(int count) {
    if (count > 0) items_.reserve(platform::ToIndex(count));
}

void CZenkoDoc::DeleteAllItems() {
    // The list is already empty when the signals below go out, so a listener that asks for a row
    // gets null and not an item being freed.
    disposal_.Dispose(std::exchange(items_, {}));
    nextIndex_ = 0;
    sorted_ = false;
    currentItem_ = -1;
    emit rowsReset();
    emit itemsChanged();
    emit currentItemChanged(-1);
}

void CZenkoDoc::SetCurrentItem(int row) {
    // Setting the row that is already current sends nothing, which ends the round between this
    // signal and the list's selection. A row outside the worksheet is ignored, so -1 cannot clear
    // the current line here; DeleteAllItems does that.
    if (row < 0 || row >= ItemCount() || row == currentItem_) return;
    currentItem_ = row;
    emit currentItemChanged(row);
}

void CZenkoDoc::ShiftPivot(int n) {
    const engine::Encoding encoding = engine::EngineEncoding();
    for (auto& item : items_) item->ShiftPivot(n, encoding);
    Changed();
}

void CZenkoDoc::SetWordHighlight(int offset, bool on) {
    for (auto& item : items_) item->SetWordHighlight(offset, on);
    Changed();
}

// The items are sorted as pointers and then moved into their places, so that a failure while sorting loses none.
void CZenkoDoc::SortInOrder(const engine::KwicItemLess& less) {
    std::vector<const engine::KwicItem*> order;
    order.reserve(items_.size());
    // The sort hands back bare pointers, so this map leads from each item to the slot that owns
    // it.
    std::unordered_map<const engine::KwicItem*, std::size_t> places;
    places.reserve(items_.size());
    for (std::size_t i = 0; i < items_.size(); ++i) {
        order.push_back(items_[i].get());
        places.emplace(items_[i].get(), i);
    }
    less.Sort(order);
    std::vector<std::unique_ptr<engine::KwicItem>> sorted;
    // With the room reserved before the first move, no push_back allocates, so none can throw
    // while the items are split between the two lists.
    sorted.reserve(items_.size());
    for (const engine::KwicItem* item : order) sorted.push_back(std::move(items_[places.at(item)]));
    items_ = std::move(sorted);
}

// The same column again reverses the rows without comparing them, so items that compare equal
// change their order too. Neither branch calls Changed(), so sorting leaves the modified flag
// alone.
void CZenkoDoc::SortItems(int column) {
    if (sorted_ && column == KwicSortColumn()) {
        std::reverse(items_.begin(), items_.end());
    } else {
        KwicSortColumn() = column;
        const auto& settings = kwicoption::GetAppSettings();
        engine::KwicSortOrder order;
        order.column = column;
        order.firstKey = settings.Get(kwicoption::setting::SortKeys)[0];
        order.secondKey = settings.Get(kwicoption::setting::SortKeys)[1];
        SortInOrder(engine::KwicItemLess(order));
        sorted_ = true;
    }
    emit rowsReset();
    emit itemsChanged();
}

void CZenkoDoc::CheckAll(bool on) {
    for (auto& item : items_) item->check = on;
    // The rows may have been sorted by their checks, so the next sort by the same column must
    // compare again and not just reverse. Changed() is not used here, since it would also mark the
    // worksheet modified; ToggleCheck and CheckRows do the same.
    sorted_ = false;
    emit itemsChanged();
}

void CZenkoDoc::ToggleCheck(int row) {
    if (engine::KwicItem* item = GetItem(row)) {
        item->check = !item->check;
        sorted_ = false;
        emit itemsChanged();
    }
}

void CZenkoDoc::CheckRows(const std::vector<int>& rows) {
    for (int row : rows) {
        if (engine::KwicItem* item = GetItem(row)) item->check = true;
    }
    sorted_ = false;
    emit itemsChanged();
}

bool CZenkoDoc::HasNoAttributes() const {
    return !items_.empty() && std::all_of(items_.begin(), items_.end(), [](const auto& item) {
        return item->left.IsMorphOnly() && item->centre.IsMorphOnly() && item->right.IsMorphOnly();
    });
}

void CZenkoDoc::RetrieveAttributes(CCorpusHolder& corpora) {
    const engine::Corpus* corpus = corpora.GetCurrentCorpus();
    if (!corpus) {
        Prompt::Warning(QStringLiteral("Selection contains unmatched corpus.  Check current corpus setting."));
        return;
    }
    // Each item must name this corpus. If the current corpus has an empty name, the first item
    // that names one sets it, and the items after that must agree with it.
    QString name = corpus->corpusName;
    std::vector<long long> positions;
    positions.reserve(items_.size());
    for (const auto& item : items_) {
        const QString target = item->GetTargetName();
        if (target != name && !name.isEmpty()) {
            Prompt::Warning(QStringLiteral("Cannot export multiple corpus data."));
            return;
        }
        name = target;
        positions.push_back(static_cast<long long>(item->position) + item->pivotOffset);
    }
    // Sent only after the loop has passed every item, so a worksheet of mixed corpora asks for
    // nothing.
    emit sentencesWanted(*corpus, positions, false);
    SetModified(true);
}

bool CZenkoDoc::OnOpenDocument(const QString& path) {
    const platform::ui::WaitCursor wait;
    QString error;
    const std::optional<QByteArray> bytes = engine::ReadRegularFile(path, engine::kWorksheetLimit, &error);
    if (!bytes) {
        ShowError(path, error);
        return false;
    }
    // This is a view into the bytes read above, valid only until this function returns.
    const std::string_view text(bytes->cbegin(), bytes->cend());
    const engine::Encoding encoding = engine::EngineEncoding();
    if (InAnotherEncoding(path, text, encoding)) return false;
    return ReadWorksheet(path, text, encoding);
}

// The records take the place of the document's once the file has read as a worksheet.
bool CZenkoDoc::ReadWorksheet(const QString& path, std::string_view text, const engine::Encoding& encoding) {
    std::optional<WorksheetRecords> records = WorksheetReader::Read(text, encoding, ConfirmSyntaxError);
    if (!records) {
        ShowError(path, QStringLiteral("The first line is not a count of records."));
        return false;
    }
    // Emptying the worksheet also restarts the numbering, so the file's records are numbered from
    // 0.
    DeleteAllItems();
    // Set here so that SetModified(false) below is a real change and sends its signal even for a
    // file without records, for which AppendItems sends nothing. The path is new by then, so a
    // listener that asks for the title gets the new name.
    SetModified(true);
    AppendItems(std::move(records->items));
    // A first line of 10 followed by 12 records brings the warning; one of 12 followed by 10
    // passes without a word here.
    if (records->present > records->counted && !records->cancelled) {
        Prompt::Warning(QStringLiteral("The first line of %1 counts %2 records, but %3 follow it: all %3 are read.")
                            .arg(path)
                            .arg(records->counted)
                            .arg(records->present));
    }
    path_ = path;
    SetModified(false);
    return true;
}

std::string CZenkoDoc::WriteWorksheet() const {
    // The count is the next index, which equals the number of items: numbering restarts only with Delete All.
    std::string out = std::to_string(ItemCount()) + "\n";
    engine::StreamWriter writer(out, engine::EngineEncoding());
    // The records go out in the rows' present order, so a sorted worksheet is saved sorted.
    for (const auto& item : items_) {
        item->Write(writer);
        out += '\n';
    }
    return out;
}

bool CZenkoDoc::OnSaveDocument(const QString& path) {
    const platform::ui::WaitCursor wait;
    const std::string bytes = WriteWorksheet();
    QString error;
    // The path and the modified flag change only after the file is written, so a failed save
    // leaves both as they were.
    if (!platform::SaveFile(path, QByteArray::fromStdString(bytes), &error)) {
        ShowError(path, error);
        return false;
    }
    path_ = path;
    SetModified(false);
    return true;
}

void CZenkoDoc::SetModified(bool modified) {
    if (modified_ == modified) return;
    modified_ = modified;
    emit modifiedChanged(modified);
}

// Both flags are settled before itemsChanged goes out, so a listener already sees the new state.
void CZenkoDoc::Changed() {
    sorted_ = false;
    SetModified(true);
    emit itemsChanged();
}

QString CZenkoDoc::Title() const {
    return path_.isEmpty() ? QStringLiteral("Tavik") : QFileInfo(path_).fileName();
}

}  // namespace zenko
