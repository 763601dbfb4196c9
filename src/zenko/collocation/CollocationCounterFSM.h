#pragma once

#include <atomic>
#include <cstdint>

#include "zenko/collocation/CollocationCounter.h"
#include "zenko/collocation/SequenceMiner.h"

namespace zenko {

// "Frequent Sequence Mining": each item, its left context, centre and right context, is one short sentence, and the
// rows are the sequences that recur in enough items, as texts such as [ a b ] [ c ], with their frequency, length,
// number of gaps and the record numbers of the items that hold them. Count runs on the calling thread; Abort,
// from any other, stops it at its next look, and the rows found so far stay.
class CollocationCounterFSM : public CollocationCounter {
public:
    void Count() override;
    void Abort() { abort_ = true; }
    int GetColumnCount() const override { return 4; }
    QString GetColumnName(int column) const override;
    int GetColumnType(int column) const override;

private:
    void BuildSentences();
    void Output(const SequenceMiner::Pattern& pattern, const SequenceMiner::Database& database);

    std::atomic<bool> abort_ = false;
    std::vector<engine::KwicProperty> symbols_;
    std::vector<std::vector<std::uint32_t>> sentences_;
};

}  // namespace zenko
