#pragma once

#include <QTableView>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/model/Corpus.h"
#include "engine/text/Encoding.h"
#include "kwicoption/CFontUpdateListener.h"
#include "zenko/grid/GridRow.h"
#include "zenko/grid/OccurrenceQuery.h"

namespace zenko {

class CollocationCounter;
class CounterListing;
class CZenkoDocGrid;
class GridModel;

// The view of a grid document: a word count, a collocation table or a merge of word counts. Word counts fold and
// unfold attribute columns; word counts and sequence tables list a row's occurrences in a new worksheet. The
// grid keeps copies of its corpora and queries, so it goes on working after its worksheet has closed.
class CZenkoViewGrid : public QTableView, public kwicoption::CFontUpdateListener {
    Q_OBJECT

public:
    enum Kind { NotSetUp, WordCount, Collocation, Merged };

    explicit CZenkoViewGrid(CZenkoDocGrid* document, QWidget* parent = nullptr);
    ~CZenkoViewGrid() override;

    CZenkoDocGrid* Document() const { return document_; }
    Kind GetKind() const { return kind_; }
    const std::vector<engine::Corpus>& Corpora() const { return corpora_; }

    void SetUpWordCount(const std::vector<engine::Corpus>& corpora);
    // The word count's query for one corpus, as sent, in the engine encoding.
    void AddQuery(std::string query, const engine::Encoding& encoding) {
        queries_.push_back(std::move(query));
        encoding_ = encoding;
    }
    void SetUpFromCounter(const CollocationCounter& counter, const engine::Corpus* corpus);
    // Lists the counter's rows, in slices from the event loop, and says `listed` when done; Esc in the grid's window
    // stops it, keeping the rows so far and their totals.
    void FillFromCounter(std::unique_ptr<CollocationCounter> counter);
    bool Listing() const { return listing_ != nullptr; }
    // Runs a command on the grid now, or, while its rows are being listed, once they are, in the order given.
    void AfterListing(std::function<void()> command);
    void SetUpMerge(const std::vector<CZenkoViewGrid*>& sources, const QStringList& titles);
    void AddRow(GridRow row);
    void Regroup(int corpusRow);

    // The commands of the pop-up menus and the grid frame.
    void ExpandColumn(int column, bool expand);
    void ListOccurrences();
    void SendToWorkbook();
    // Save writes the grid's own file, or asks for one as Save As does when the grid has none yet.
    bool Save();
    bool SaveAs();

    void OnFontUpdate() override;

signals:
    // The listing is over, or the grid is closing before it was.
    void listed();
    void occurrencesWanted(const OccurrenceQuery& query);
    void statusText(const QString& text);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void ApplyHidden();
    void OnListed(bool escaped);
    bool SaveTo(const QString& path);
    void OnHeaderClicked(int section);
    bool BuildWordCountQuery(int row, OccurrenceQuery& query) const;

    CZenkoDocGrid* document_;
    GridModel* model_;
    Kind kind_ = NotSetUp;
    std::vector<engine::Corpus> corpora_;
    std::vector<std::string> queries_;
    engine::Encoding encoding_ = engine::Encoding::Utf8();
    std::vector<bool> blank_;
    bool canList_ = false;
    bool canFold_ = false;
    CounterListing* listing_ = nullptr;  // a child, while the rows are listed
    std::vector<std::function<void()>> afterListing_;
};

// The texts of the grid's boxes.
inline constexpr char kSelectRowFirst[] = "Select a row first";
inline constexpr char kCannotConstruct[] = "Cannot construct search condition";
inline constexpr char kFileError[] = "Error in file I/O.";

}  // namespace zenko
