/*
 * Collects records by scanning what is left of the input after each one, and stops quietly at the
 * first that does not fit.
 */
#include "engine/model/WordRecordRun.h"

namespace engine {
namespace {

// The classic locale's: blank, and tab to carriage return.
bool IsWhitespace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

}  // namespace

void WordRecordRun::Scan(std::string_view input, std::size_t limit) {
    records.clear();
    length = 0;
    std::size_t at = 0;
    while (records.size() < limit) {
        while (at < input.size() && IsWhitespace(input[at])) ++at;
        if (at == input.size() || input[at] != '(') return;
        Record record;
        record.offset = at + 1;
        if (!record.scan.Scan(input.substr(record.offset))) return;
        at = record.offset + record.scan.length;
        // Moves only past a complete record, so whitespace before a failed one stays outside the
        // length.
        length = at;
        records.push_back(record);
    }
}

}  // namespace engine
