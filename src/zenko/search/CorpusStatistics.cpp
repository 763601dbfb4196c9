/*
 * Keeps the table as finished text, beside the counts of the current corpus and the sums over all
 * corpora. Reset comes first; then each corpus gets its size, its hits and its retrieved records,
 * and NextCorpusRow moves on. The size must precede the hits, whose share is divided by it, and
 * both are given once per corpus because each call adds to the sums.
 */
#include "zenko/search/CorpusStatistics.h"

#include <algorithm>

#include "platform/Positions.h"

namespace zenko {
namespace {

// "%.3lf%%" of part in whole; a corpus of no words has no share to show.
QString Share(long long part, long long whole) {
    if (whole <= 0) return QStringLiteral("------%");
    return QString::asprintf("%.3lf%%", static_cast<double>(part) * 100.0 / static_cast<double>(whole));
}

QString Percent(long long percentage) {
    return QString::asprintf("%3lld%%", percentage);
}

}  // namespace

void CorpusStatistics::Reset(const QStringList& corpusNames) {
    rows_.clear();
    for (const QString& name : corpusNames) {
        rows_.push_back({name, "---", "---", "---", "------%", "---", "---%"});
    }
    // The Nd cell of TOTAL stays blank, since no sum of nd is kept.
    if (!corpusNames.isEmpty()) rows_.push_back({"TOTAL", "---", QString(), "---", "------%", "---", "---%"});
    current_ = 0;
    nc_ = nhit_ = nret_ = 0;
    totalNc_ = totalNhit_ = totalNret_ = 0;
}

int CorpusStatistics::NextCorpusRow() {
    const int row = current_++;
    nc_ = nhit_ = nret_ = 0;
    return row;
}

CorpusStatistics::Row* CorpusStatistics::Current() {
    // Null once the last corpus is finished, so late counts are dropped instead of landing in the
    // TOTAL row.
    return current_ < CorpusCount() ? &rows_[platform::ToIndex(current_)] : nullptr;
}

void CorpusStatistics::SetCorpusSize(long long nc, long long nd) {
    Row* row = Current();
    if (!row) return;
    (*row)[1] = QString::number(nc);
    (*row)[2] = QString::number(nd);
    nc_ = nc;
    totalNc_ += nc;
    Total()[1] = QString::number(totalNc_);
}

void CorpusStatistics::SetHitCount(long long nhit) {
    Row* row = Current();
    if (!row) return;
    nhit_ = nhit;
    nret_ = 0;
    totalNhit_ += nhit;
    (*row)[3] = QString::number(nhit);
    (*row)[4] = Share(nhit, nc_);
    Total()[3] = QString::number(totalNhit_);
    Total()[4] = Share(totalNhit_, totalNc_);
    // Adding nothing rewrites the retrieved cells, and sets the TOTAL percentage against the
    // larger hit sum.
    AddRetrieved(0);
}

// The counts are always current, so that the TOTAL row is the sum of the rows.
void CorpusStatistics::AddRetrieved(long long n) {
    Row* row = Current();
    if (!row) return;
    nret_ += n;
    totalNret_ += n;
    long long percentage = 0;
    // Division rounds down, so 199 of 200 hits show 99% and not 100%.
    if (nret_ != 0) percentage = nhit_ > 0 ? std::min<long long>(nret_ * 100 / nhit_, 100) : 100;
    (*row)[5] = nret_ != 0 ? QString::number(nret_) : QStringLiteral("---");
    (*row)[6] = nret_ != 0 ? Percent(percentage) : QStringLiteral("--%");
    Total()[5] = QString::number(totalNret_);
    Total()[6] = totalNhit_ > 0 ? Percent(totalNret_ * 100 / totalNhit_) : QStringLiteral("--%");
}

}  // namespace zenko
