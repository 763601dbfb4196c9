#pragma once

#include <cstdint>
#include <vector>

#include "zenko/collocation/CollocationCounter.h"

namespace engine {
class SharedValuesIndex;
}

namespace zenko {

// "Raw frequency": how often each collocate stands at each distance from the hit, from L words to the left to R
// words to the right; position 0 is the first centre word.
class CollocationCounterSimple : public CollocationCounter {
public:
    void Count() override;
    int GetColumnCount() const override;
    QString GetColumnName(int column) const override;

private:
    // Counts by the number of each word's shared values, a row of cells to a number.
    void CountItem(const engine::KwicItem& item, engine::SharedValuesIndex& words,
                   std::vector<std::int32_t>& counts) const;
};

}  // namespace zenko
