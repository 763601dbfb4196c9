#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/model/KwicItem.h"
#include "engine/text/ListFormatException.h"

namespace engine {
class Encoding;
}

namespace zenko {

// The records of a worksheet file: its first line counts them, and each following line holds one.
struct WorksheetRecords {
    std::vector<std::unique_ptr<engine::KwicItem>> items;
    int counted = 0;  // what the first line says
    int present = 0;  // lines that hold a record; more than `counted` when the count line falls short
    bool cancelled = false;
};

// Reads a worksheet's bytes without a window, so that a file can be judged before the document changes.
class WorksheetReader {
public:
    // Asked for a record that fails to parse, with its ordinal from 1; true keeps it as far as it was read and goes
    // on, false ends the reading there.
    using SyntaxErrorHandler = std::function<bool(const engine::ListFormatException& error, int record)>;

    // Every record, also those beyond a count that falls short, since saving would lose them otherwise; a count
    // beyond the records reads each missing one as an empty line. Null when the first line is no count.
    static std::optional<WorksheetRecords> Read(std::string_view bytes, const engine::Encoding& encoding,
                                                const SyntaxErrorHandler& syntaxError);
};

}  // namespace zenko
