#pragma once

#include <QString>

#include <span>
#include <string_view>

namespace engine {

// The receiver of a console's output. The console calls OnReceiveLines and OnEngineStopped; the receivers call
// the others among themselves.
//
// OnReceiveLines and an OnEngineStopped for a child that ended by itself come on the console's reader thread, while
// the console holds its listener lock: a receiver may post to the main thread but must not wait for it, since the
// main thread may be setting another listener meanwhile.
class KwicBrowser {
public:
    virtual ~KwicBrowser() = default;

    // Complete lines of the child's output, in order, without their line feeds and still in the engine encoding.
    // The bytes are valid during the call only.
    virtual void OnReceiveLines(std::span<const std::string_view> /*lines*/) {}
    // The results of one corpus are complete.
    virtual void Refresh() {}
    virtual void SetStatusText(const QString& /*text*/) {}
    // The console's child has ended or was stopped; the next command starts a new one.
    virtual void OnEngineStopped() {}
};

}  // namespace engine
