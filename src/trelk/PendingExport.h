#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/text/Encoding.h"
#include "trelk/Export.h"
#include "trelk/ReplyStream.h"

namespace trelk {

class OpenCorpora;

// A K line and the positions that follow it, up to its closing E. A fault in any of them is kept and given at
// the E, which the sender writes whatever came before; nothing is written then.
class PendingExport {
public:
    void Begin(std::string_view arguments, const engine::Encoding& encoding, OpenCorpora& corpora);
    bool Waiting() const { return waiting_; }
    // A line while the positions come. At the E, writes the file and answers. Returns false for a command line
    // other than E, which ends the export with a refusal and is for the caller to handle as a command; any other
    // line is a position, and one that is not a number refuses the export at its E.
    bool Take(const std::string& line, OpenCorpora& corpora, ReplyStream& out);

private:
    void Finish(OpenCorpora& corpora, ReplyStream& out);

    bool waiting_ = false;
    // The export whose positions are coming, or why it will be refused at its closing E.
    std::optional<Export> export_;
    std::string refusal_;
};

}  // namespace trelk
