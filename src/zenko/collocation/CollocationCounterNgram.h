#pragma once

#include "zenko/collocation/CollocationCounter.h"

namespace zenko {

// "N-gram (Right)" and "N-gram (Left)": the items sorted by the context on that side, and for each pair of
// neighbours in that order the words they share next to the centre, as a text that starts (or ends) with the first
// item's centre. A text that one pair gives counts 2; each further pair adds 1.
class CollocationCounterNgram : public CollocationCounter {
public:
    explicit CollocationCounterNgram(bool right) : right_(right) {}

    void Count() override;
    int GetColumnCount() const override { return 1; }
    QString GetColumnName(int column) const override;

private:
    QString Text(const engine::KwicItem& item, std::size_t shared) const;

    bool right_;
};

}  // namespace zenko
