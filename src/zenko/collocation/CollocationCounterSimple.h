#pragma once

#include "zenko/collocation/CollocationCounter.h"

namespace zenko {

class EntryCache;

// "Raw frequency": how often each collocate stands at each distance from the hit, from L words to the left to R
// words to the right; position 0 is the first centre word.
class CollocationCounterSimple : public CollocationCounter {
public:
    void Count() override;
    int GetColumnCount() const override;
    QString GetColumnName(int column) const override;

private:
    void CountItem(const engine::KwicItem& item, EntryCache& entries);
};

}  // namespace zenko
