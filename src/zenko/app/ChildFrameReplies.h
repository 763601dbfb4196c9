#pragma once

#include <QPointer>
#include <QStringList>

#include "zenko/grid/CZenkoViewGrid.h"
#include "zenko/search/ReplyBatch.h"

namespace zenko {

class CChildFrame;

// Applies the engine's parsed replies to a worksheet window, on the main thread: totals, hits, items, context,
// word-count rows and the end of each answer. It keeps what the answers in flight decide: the grid that takes the
// word-count rows, and whether the next items replace the worksheet's.
class ChildFrameReplies {
public:
    explicit ChildFrameReplies(CChildFrame& frame) : frame_(frame) {}

    // Boxes come after the whole batch, so that a box's own event loop cannot apply later batches before this one.
    void Apply(ReplyBatch& batch);
    // Word-count rows go to this grid, from its first count column on; none for answers that are not counts.
    void CountInto(CZenkoViewGrid* grid);
    CZenkoViewGrid* Grid() const { return grid_.data(); }
    // The worksheet's items go only once the first new one comes, so that an answer that fails leaves them.
    void ReplaceItems(bool replace) { replaceItems_ = replace; }

private:
    void Apply(reply::Event& event, QStringList& messages);
    void AddWordCountRow(reply::WordCountRow& row);

    CChildFrame& frame_;
    QPointer<CZenkoViewGrid> grid_;
    int gridColumn_ = 0;
    bool replaceItems_ = false;
};

}  // namespace zenko
