/*
 * Sends the positions in slices of kSlice from a timer with interval 0. next_ keeps the place
 * between slices, and done_ ends the run.
 */
#include "zenko/search/ExportRun.h"

#include <algorithm>

#include "engine/link/Commands.h"
#include "engine/link/EngineLink.h"
#include "engine/link/Request.h"

namespace zenko {

ExportRun::ExportRun(engine::EngineLink& link, engine::Encoding encoding, std::vector<std::int32_t> positions,
                     QObject* parent)
    : QObject(parent), link_(link), encoding_(std::move(encoding)), positions_(std::move(positions)) {
    slices_.setInterval(0);
    connect(&slices_, &QTimer::timeout, this, &ExportRun::WriteSlice);
}

void ExportRun::Start() {
    WriteSlice();
    // The first slice may have been the last, or a slot of progressed may have called Stop.
    if (!done_) slices_.start();
}

void ExportRun::Stop() {
    slices_.stop();
    done_ = true;
}

void ExportRun::WriteSlice() {
    engine::Request request(encoding_);
    const std::size_t end = std::min(positions_.size(), next_ + kSlice);
    for (; next_ < end; ++next_) engine::commands::ExportPosition(request, positions_[next_]);
    // An empty list is complete at once: the E goes out alone, and the timer never starts.
    const bool last = next_ == positions_.size();
    if (last) engine::commands::EndBatch(request);
    link_.WriteBytes(request.Bytes());
    emit progressed(Written(), Total());
    if (!last) return;
    Stop();
    emit positionsWritten();
}

}  // namespace zenko
