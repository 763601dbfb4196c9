#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

#include "platform/Positions.h"

namespace zenko {

// The engine pane's table of one run: a row per corpus and a TOTAL row, with the corpus sizes, the hits and the
// records retrieved so far. Each reply of a corpus's answer lands in the current row; the end of the answer moves
// on to the next one.
class CorpusStatistics {
public:
    static constexpr int kColumns = 7;
    using Row = std::array<QString, kColumns>;

    void Reset(const QStringList& corpusNames);
    // The current row, then the next one; the rows of later corpora stay as they were reset.
    int NextCorpusRow();
    void SetCorpusSize(long long nc, long long nd);
    void SetHitCount(long long nhit);
    void AddRetrieved(long long n);

    const std::vector<Row>& Rows() const { return rows_; }
    int CorpusCount() const { return rows_.empty() ? 0 : platform::ToInt(rows_.size() - 1); }
    int CurrentRow() const { return current_; }

private:
    Row* Current();
    Row& Total() { return rows_.back(); }

    std::vector<Row> rows_;
    int current_ = 0;
    long long nc_ = 0, nhit_ = 0, nret_ = 0;
    long long totalNc_ = 0, totalNhit_ = 0, totalNret_ = 0;
};

}  // namespace zenko
