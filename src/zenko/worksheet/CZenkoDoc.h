#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <string_view>
#include <vector>

#include "engine/model/Corpus.h"
#include "engine/model/KwicItem.h"
#include "engine/model/KwicItemLess.h"
#include "engine/model/KwicProperty.h"
#include "platform/Positions.h"
#include "zenko/worksheet/ItemDisposal.h"

namespace engine {
class Encoding;
}

namespace zenko {

class CCorpusHolder;

// The column that the worksheets were last sorted by, shared by every worksheet of the process.
int& KwicSortColumn();

// The worksheet: the concordance lines of one KWIC window, its current line and its sort state. It owns its
// items; main thread only.
class CZenkoDoc : public QObject {
    Q_OBJECT

public:
    static constexpr const char* kFileFilter = "Tavik Worksheets (*.kwc)";
    static constexpr const char* kExtension = ".kwc";

    explicit CZenkoDoc(QObject* parent = nullptr);
    ~CZenkoDoc() override;

    int ItemCount() const { return platform::IntSize(items_); }
    engine::KwicItem* GetItem(int row) const;  // null outside
    // Each item entering the worksheet is numbered from the next index on.
    void AppendItems(std::vector<std::unique_ptr<engine::KwicItem>> items);
    void AppendItem(std::unique_ptr<engine::KwicItem> item);
    // Before the item at that row; a row past the end appends.
    void InsertItem(int row, std::unique_ptr<engine::KwicItem> item);
    void ReserveItems(int count);
    // Empties the worksheet and starts the numbering again; leaves no current item and the modified flag alone.
    // The old items are freed on another thread, so that this costs the same for any number of them.
    void DeleteAllItems();

    int CurrentItem() const { return currentItem_; }
    void SetCurrentItem(int row);
    void ShiftPivot(int n);
    void SetWordHighlight(int offset, bool on);
    // By that column; the same column again reverses the order, unless the items changed in between.
    void SortItems(int column);
    void CheckAll(bool on);
    void ToggleCheck(int row);
    void CheckRows(const std::vector<int>& rows);
    // True when there are items and no word of them has more than its "morph".
    bool HasNoAttributes() const;
    // Asks for every item again, with its attributes, from the current corpus (see sentencesWanted).
    void RetrieveAttributes(CCorpusHolder& corpora);

    bool OnOpenDocument(const QString& path);
    bool OnSaveDocument(const QString& path);
    // The worksheet file: the item count, then one record a line.
    std::string WriteWorksheet() const;
    bool IsModified() const { return modified_; }
    void SetModified(bool modified);
    QString PathName() const { return path_; }
    // What the window and its questions call the worksheet: its file's name, or "Tavik" before it has one.
    QString Title() const;

signals:
    void itemsChanged();  // rows added, removed, reordered or repainted
    void currentItemChanged(int row);
    void modifiedChanged(bool modified);
    // Retrieving attributes: the frame starts a sentence batch for these positions of this corpus. The worksheet
    // keeps its items meanwhile: the frame empties it (DeleteAllItems) only once the engine has taken the batch,
    // so that an engine or corpus that cannot be reached loses nothing.
    void sentencesWanted(const engine::Corpus& corpus, const std::vector<long long>& positions, bool byId);
    // Finer signals for the list model, each after the change: rows inserted at `row`, or every row changed.
    void rowsInserted(int row, int count);
    void rowsReset();

private:
    bool ReadWorksheet(const QString& path, std::string_view text, const engine::Encoding& encoding);
    void Changed();
    void SortInOrder(const engine::KwicItemLess& less);

    std::vector<std::unique_ptr<engine::KwicItem>> items_;
    ItemDisposal disposal_;
    int nextIndex_ = 0;
    int currentItem_ = -1;
    bool sorted_ = false;
    bool modified_ = false;
    QString path_;
};

}  // namespace zenko
