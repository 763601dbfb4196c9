#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <vector>

#include "engine/model/KwicItem.h"
#include "zenko/collocation/CollocationParams.h"
#include "zenko/collocation/CollocationResults.h"

namespace engine {
class Corpus;
}

namespace zenko {

// One run of the Collocation Table command: fed the worksheet's items and the settings, it counts, and is then
// read row by row, in key order, by the grid that shows it. The items and the corpus belong to the worksheet
// window and outlive the counter.
class CollocationCounter {
public:
    enum ColumnType : int { CountColumn, IntegerColumn, RealColumn, TextColumn };
    using Sink = std::function<void(const QString&)>;

    virtual ~CollocationCounter() = default;

    virtual void Count() = 0;
    virtual int GetColumnCount() const = 0;
    // Empty outside the counter's columns.
    virtual QString GetColumnName(int column) const = 0;
    virtual int GetColumnType(int column) const;

    void Rewind();
    // False at the end; otherwise the next row in key order.
    bool GetNext(engine::KwicProperty& key, CollocationCells& cells);
    void SetCorpusSize(long long n) { corpusSize_ = n; }
    long long CorpusSize() const { return corpusSize_; }

    const CollocationParams& Params() const { return params_; }
    int Statistic() const { return params_.statistic; }
    const engine::KwicProperty::Selection& Attributes() const { return params_.attributes; }
    // Status texts while counting; any thread.
    void SetProgressSink(Sink sink) { progress_ = std::move(sink); }
    // Texts for the user; the counter goes on or stops as its statistic says.
    void SetMessageSink(Sink sink) { messages_ = std::move(sink); }
    CollocationResults& Results() { return results_; }

    friend std::unique_ptr<CollocationCounter> createCollocationCounter(const std::vector<const engine::KwicItem*>&,
                                                                        const engine::Corpus*,
                                                                        const CollocationParams&);

protected:
    const std::vector<const engine::KwicItem*>& Items() const { return items_; }
    const engine::Corpus* CurrentCorpus() const { return corpus_; }
    void Progress(const QString& text) const;
    void Message(const QString& text) const;
    // "%2d%% Processed. (%d/%d records)" whenever the percentage of done items changes.
    void ReportItem(std::size_t done, std::size_t total, int& lastShown) const;
    // How many of a side's `words` a window of `width` places reaches, nearest first; none for a width below 1.
    static std::size_t Reach(int width, std::size_t words);

    CollocationResults results_;

private:
    CollocationParams params_;
    std::vector<const engine::KwicItem*> items_;
    const engine::Corpus* corpus_ = nullptr;
    Sink progress_;
    Sink messages_;
    long long corpusSize_ = 0;
    std::size_t next_ = 0;
};

// The counter of the settings' statistic, or null for an unknown one.
std::unique_ptr<CollocationCounter> createCollocationCounter(const std::vector<const engine::KwicItem*>& items,
                                                             const engine::Corpus* corpus,
                                                             const CollocationParams& params);

}  // namespace zenko
