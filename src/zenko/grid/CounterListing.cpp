/*
 * Copies a counter's rows into the document's cells and sums the count columns on the way. Start
 * runs the first slice; each slice lists up to a fixed number of rows through ListRow, then queues
 * the next or calls Finish. The row number and the totals carry over from slice to slice. The
 * cells change without a signal until Finish writes the totals and announces the new contents, so
 * the views reset once.
 */
#include "zenko/grid/CounterListing.h"

#include <QTimer>
#include <QWidget>

#include "kwicoption/AppSettings.h"
#include "zenko/collocation/CollocationCounter.h"
#include "zenko/grid/CZenkoDocGrid.h"
#include "zenko/grid/EscapeWatch.h"
#include "zenko/grid/GridColumns.h"

namespace zenko {
namespace {

// Rows listed in one slice: often enough back to the event loop to answer Esc at once, rarely enough to cost
// nothing.
constexpr int kRowsPerSlice = 256;

}  // namespace

// totals_ is sized from counter_, so it has to stay declared after it in the class.
CounterListing::CounterListing(CZenkoDocGrid& document, std::unique_ptr<CollocationCounter> counter, QWidget* window)
    : QObject(window),
      document_(document),
      counter_(std::move(counter)),
      escape_(std::make_unique<EscapeWatch>(window)),
      totals_(platform::ToIndex(counter_->GetColumnCount()), 0) {
    counter_->Rewind();
}

// Defined here because the header only declares the types that the two unique_ptrs delete.
CounterListing::~CounterListing() = default;

void CounterListing::Start() {
    Slice();
}

void CounterListing::Slice() {
    // Key events arrive between slices, so one look at the start of each is enough.
    if (escape_->WasPressed()) return Finish(true);
    for (int i = 0; i < kRowsPerSlice; ++i) {
        // The end shows only when a row is asked for: a counter of exactly 256 rows takes a second
        // slice, which lists nothing.
        if (!ListRow()) return Finish(false);
    }
    // With this object as context, the queued call is dropped if the listing is deleted first.
    QTimer::singleShot(0, this, &CounterListing::Slice);
}

bool CounterListing::ListRow() {
    engine::KwicProperty key;
    CollocationCells values;
    if (!counter_->GetNext(key, values)) return false;
    GridCells& cells = document_.Cells();
    // The first data row goes to grid row 2 and is labelled 1.
    const int row = ++row_;
    cells.SetText(row, 0, QString::number(row - 1));
    if (counter_->Statistic() == CollocationParams::SequenceMining) {
        cells.SetText(row, 1, key.GetValue(engine::Morph));
    } else {
        const auto& selection = counter_->Attributes();
        for (std::size_t a = 0; a < selection.size(); ++a) {
            if (selection[a]) cells.SetText(row, AttributeColumn(a), key.GetValue(platform::ToInt(a)));
        }
    }
    // A row may bring fewer values than there are columns; its remaining cells stay empty.
    for (std::size_t i = 0; i < totals_.size() && i < values.size(); ++i) {
        const CollocationCell& cell = values[i];
        QString text;
        if (const auto* integer = std::get_if<std::int32_t>(&cell)) {
            text = QString::number(*integer);
            // The sum is a long long, so two counts of 2,000,000,000 add up to 4,000,000,000
            // without overflow.
            if (counter_->GetColumnType(platform::ToInt(i)) == CollocationCounter::CountColumn) totals_[i] += *integer;
        } else if (const auto* real = std::get_if<double>(&cell)) {
            text = QString::asprintf("%.13g", *real);
        } else {
            text = std::get<QString>(cell);
        }
        cells.SetText(row, CZenkoDocGrid::kFirstCount + platform::ToInt(i), text);
    }
    return true;
}

void CounterListing::Finish(bool escaped) {
    GridCells& cells = document_.Cells();
    for (std::size_t i = 0; i < totals_.size(); ++i) {
        const int column = platform::ToInt(i);
        const bool counted = counter_->GetColumnType(column) == CollocationCounter::CountColumn;
        // Columns that are not counts lose the "0" that the layout put in their total cell.
        cells.SetText(1, CZenkoDocGrid::kFirstCount + column, counted ? QString::number(totals_[i]) : QString());
    }
    if (row_ > 1 && kwicoption::GetAppSettings().Get(kwicoption::setting::SaveGridOnClose)) document_.SetModified(true);
    // The watch ends before the signals go out, so Esc takes its usual way again while their
    // receivers run.
    escape_.reset();
    emit document_.cellsChanged();
    emit finished(escaped);
}

}  // namespace zenko
