#pragma once

#include <QObject>
#include <QTimer>

#include <cstdint>
#include <vector>

#include "engine/text/Encoding.h"
#include "platform/Positions.h"

namespace engine {
class EngineLink;
}

namespace zenko {

// The positions of an engine export, after its open and K lines, and the closing E. A few thousand go at once;
// more go a slice at a time on later turns of the event loop, so that the window stays live while a whole corpus
// is written. The engine answers the E once the file is complete.
class ExportRun : public QObject {
    Q_OBJECT

public:
    static constexpr int kSlice = 16000;

    ExportRun(engine::EngineLink& link, engine::Encoding encoding, std::vector<std::int32_t> positions,
              QObject* parent = nullptr);

    // Writes the first slice; the rest follow on later turns.
    void Start();
    // Writes nothing more.
    void Stop();
    int Written() const { return platform::ToInt(next_); }
    int Total() const { return platform::IntSize(positions_); }
    bool Done() const { return done_; }

signals:
    void progressed(int written, int total);
    // The closing E is written: the engine writes the file now.
    void positionsWritten();

private:
    void WriteSlice();

    engine::EngineLink& link_;
    engine::Encoding encoding_;
    std::vector<std::int32_t> positions_;
    std::size_t next_ = 0;
    bool done_ = false;
    QTimer slices_;
};

}  // namespace zenko
