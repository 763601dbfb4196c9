/*
 * Parses a worksheet's bytes line by line into KwicItems. TakeLine shortens the view it is given,
 * so the order in Read matters: the count line is taken first, the remaining lines are scanned on
 * a copy, and then each record takes its line.
 */
#include "zenko/worksheet/WorksheetReader.h"

#include <algorithm>

#include "engine/text/StreamReader.h"
#include "platform/Positions.h"

namespace zenko {
namespace {

// The next line without its line feed; the rest of the text after it.
std::string_view TakeLine(std::string_view& text) {
    // Without a line feed, substr takes all that is left and the text becomes empty; later calls
    // then return empty lines, which Read uses for missing records.
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    return line;
}

bool IsBlank(std::string_view line) {
    return std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\r' || c == '\t'; });
}

// Lines that hold a record: blank lines at the end of the file hold none.
int RecordLines(std::string_view text) {
    int lines = 0, present = 0;
    while (!text.empty()) {
        ++lines;
        // A blank line between records still counts: for "a", "", "b", "" the result is 3.
        if (!IsBlank(TakeLine(text))) present = lines;
    }
    return present;
}

}  // namespace

std::optional<WorksheetRecords> WorksheetReader::Read(std::string_view bytes, const engine::Encoding& encoding,
                                                      const SyntaxErrorHandler& syntaxError) {
    WorksheetRecords records;
    {
        engine::StreamReader reader(TakeLine(bytes), encoding);
        reader.ReadNumber(records.counted);
        if (reader.Failed() || records.counted < 0) return std::nullopt;
    }
    records.present = RecordLines(bytes);
    const int total = std::max(records.counted, records.present);
    // A count of 5 with 3 records present makes `total` 5 but reserves 4, so a huge count in the
    // first line does not claim memory up front.
    records.items.reserve(platform::ToIndex(std::min(total, records.present + 1)));
    for (int k = 0; k < total; ++k) {
        auto item = std::make_unique<engine::KwicItem>();
        engine::StreamReader reader(TakeLine(bytes), encoding);
        try {
            item->Read(reader);
        } catch (const engine::ListFormatException& error) {
            // On a stop the failed item is dropped, while those read before it stay in the result.
            if (!syntaxError(error, k + 1)) {
                records.cancelled = true;
                break;
            }
        }
        records.items.push_back(std::move(item));
    }
    return records;
}

}  // namespace zenko
