#include "zenko/grid/CounterListing.h"

#include <QTimer>
#include <QWidget>

#include "kwicoption/AppSettings.h"
#include "zenko/collocation/CollocationCounter.h"
#include "zenko/grid/CZenkoDocGrid.h"
#include "zenko/grid/EscapeWatch.h"

namespace zenko {
namespace {

// Rows listed in one slice: often enough back to the event loop to answer Esc at once, rarely enough to cost
// nothing.
constexpr int kRowsPerSlice = 256;

}  // namespace

CounterListing::CounterListing(CZenkoDocGrid& document, std::unique_ptr<CollocationCounter> counter, QWidget* window)
    : QObject(window),
      document_(document),
      counter_(std::move(counter)),
      escape_(std::make_unique<EscapeWatch>(window)),
      totals_(static_cast<std::size_t>(counter_->GetColumnCount()), 0) {
    counter_->Rewind();
}

CounterListing::~CounterListing() = default;

void CounterListing::Start() {
    Slice();
}

void CounterListing::Slice() {
    if (escape_->WasPressed()) return Finish(true);
    for (int i = 0; i < kRowsPerSlice; ++i) {
        if (!ListRow()) return Finish(false);
    }
    QTimer::singleShot(0, this, &CounterListing::Slice);
}

bool CounterListing::ListRow() {
    engine::KwicProperty key;
    CollocationCells values;
    if (!counter_->GetNext(key, values)) return false;
    GridCells& cells = document_.Cells();
    const int row = ++row_;
    cells.SetText(row, 0, QString::number(row - 1));
    if (counter_->Statistic() == CollocationParams::SequenceMining) {
        cells.SetText(row, 1, key.GetValue(engine::Morph));
    } else {
        for (int a = 0; a < engine::kAttributeCount; ++a) {
            if (counter_->Attributes()[static_cast<std::size_t>(a)]) cells.SetText(row, a + 1, key.GetValue(a));
        }
    }
    const int k = static_cast<int>(totals_.size());
    for (int i = 0; i < k && i < static_cast<int>(values.size()); ++i) {
        const CollocationCell& cell = values[static_cast<std::size_t>(i)];
        QString text;
        if (const auto* integer = std::get_if<std::int32_t>(&cell)) {
            text = QString::number(*integer);
            if (counter_->GetColumnType(i) == CollocationCounter::CountColumn)
                totals_[static_cast<std::size_t>(i)] += *integer;
        } else if (const auto* real = std::get_if<double>(&cell)) {
            text = QString::asprintf("%.13g", *real);
        } else {
            text = std::get<QString>(cell);
        }
        cells.SetText(row, CZenkoDocGrid::kFirstCount + i, text);
    }
    return true;
}

void CounterListing::Finish(bool escaped) {
    GridCells& cells = document_.Cells();
    for (int i = 0; i < static_cast<int>(totals_.size()); ++i) {
        const bool counted = counter_->GetColumnType(i) == CollocationCounter::CountColumn;
        cells.SetText(1, CZenkoDocGrid::kFirstCount + i,
                      counted ? QString::number(totals_[static_cast<std::size_t>(i)]) : QString());
    }
    if (row_ > 1 && kwicoption::GetAppSettings().Get(kwicoption::setting::SaveGridOnClose)) document_.SetModified(true);
    escape_.reset();
    emit document_.cellsChanged();
    emit finished(escaped);
}

}  // namespace zenko
