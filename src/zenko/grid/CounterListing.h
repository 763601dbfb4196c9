#pragma once

#include <QObject>

#include <memory>
#include <vector>

class QWidget;

namespace zenko {

class CollocationCounter;
class CZenkoDocGrid;
class EscapeWatch;

// Lists a counter's rows into a grid document, a slice at a time from the event loop: a long listing keeps the
// program answering, and nothing else runs in the middle of a slice. Esc in the grid's window stops it after the
// slice under way; the rows listed so far stay, with the totals of their count columns.
class CounterListing : public QObject {
    Q_OBJECT

public:
    // The document and the window outlive the listing, which owns the counter.
    CounterListing(CZenkoDocGrid& document, std::unique_ptr<CollocationCounter> counter, QWidget* window);
    ~CounterListing() override;

    // Lists the first slice at once, and the others from the event loop.
    void Start();

signals:
    // Once, when the rows have all been listed or Esc stopped the listing.
    void finished(bool escaped);

private:
    void Slice();
    bool ListRow();
    void Finish(bool escaped);

    CZenkoDocGrid& document_;
    std::unique_ptr<CollocationCounter> counter_;
    std::unique_ptr<EscapeWatch> escape_;
    std::vector<long long> totals_;
    int row_ = 1;  // the last row written; row 1 holds the totals
};

}  // namespace zenko
