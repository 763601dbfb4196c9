/*
 * Holds what the counting classes share: the factory that picks one by statistic, the cursor that
 * reads the rows, and the reporting of progress and messages. A caller creates a counter, sets its
 * sinks, runs Count to fill results_, and then calls GetNext until it returns false. Both sinks
 * are optional, and a text without a sink is dropped.
 */
#include "zenko/collocation/CollocationCounter.h"

#include <algorithm>

#include "platform/Positions.h"
#include "zenko/collocation/CollocationCounterFSM.h"
#include "zenko/collocation/CollocationCounterMI.h"
#include "zenko/collocation/CollocationCounterNgram.h"
#include "zenko/collocation/CollocationCounterSimple.h"

namespace zenko {

int CollocationCounter::GetColumnType(int /*column*/) const {
    return CountColumn;
}

// GetNext leaves next_ at the end, so a second reading of the rows has to start here.
void CollocationCounter::Rewind() {
    next_ = 0;
}

bool CollocationCounter::GetNext(engine::KwicProperty& key, CollocationCells& cells) {
    const auto& rows = results_.Ordered();
    if (next_ >= rows.size()) return false;
    key = ToWord(rows[next_]->first);
    cells = rows[next_]->second;
    ++next_;
    return true;
}

void CollocationCounter::Progress(const QString& text) const {
    if (progress_) progress_(text);
}

void CollocationCounter::Message(const QString& text) const {
    if (messages_) messages_(text);
}

// The percentage is cut down, not rounded: 5 of 300 is 1.67 and shows as 1. The caller keeps
// lastShown between calls, and total must be above 0.
void CollocationCounter::ReportItem(std::size_t done, std::size_t total, int& lastShown) const {
    const int percent = static_cast<int>(100.0 * done / total);
    if (percent == lastShown) return;
    lastShown = percent;
    Progress(
        QString::asprintf("%2d%% Processed. (%d/%d records)", percent, platform::ToInt(done), platform::ToInt(total)));
}

// A width of 5 over 3 words gives 3. Widths below 1 are caught before the conversion to an
// unsigned index.
std::size_t CollocationCounter::Reach(int width, std::size_t words) {
    return width < 1 ? 0 : std::min(platform::ToIndex(width), words);
}

std::unique_ptr<CollocationCounter> createCollocationCounter(const std::vector<const engine::KwicItem*>& items,
                                                             const engine::Corpus* corpus,
                                                             const CollocationParams& params) {
    std::unique_ptr<CollocationCounter> counter;
    switch (params.statistic) {
        case CollocationParams::RawFrequency: counter = std::make_unique<CollocationCounterSimple>(); break;
        case CollocationParams::MIScore: counter = std::make_unique<CollocationCounterMI>(); break;
        case CollocationParams::NgramRight: counter = std::make_unique<CollocationCounterNgram>(true); break;
        case CollocationParams::NgramLeft: counter = std::make_unique<CollocationCounterNgram>(false); break;
        case CollocationParams::SequenceMining: counter = std::make_unique<CollocationCounterFSM>(); break;
        default: return nullptr;
    }
    // The settings and the list of pointers are copied, but the items and the corpus are not
    // owned. The corpus may be null, which a counter that needs it has to check.
    counter->params_ = params;
    counter->items_ = items;
    counter->corpus_ = corpus;
    return counter;
}

}  // namespace zenko
