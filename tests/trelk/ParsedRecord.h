#pragma once

#include <QString>

#include <string>
#include <vector>

namespace trelk::test {

struct ParsedWord {
    std::vector<QString> values;
    int flags = 0;
    int phrase = 0;
    int third = 0;
    int head = 0;
    std::string relation;
};

// An R payload, read as the programs read it.
struct ParsedRecord {
    int sentence = 0;
    QString target;
    std::int64_t position = 0;
    std::vector<ParsedWord> portions[3];
    QString bibliography;
};

ParsedRecord ParseRecord(const std::string& line, const std::string& encoding);

// The texts of a list of strings, such as the payload of C.
std::vector<QString> ParseStrings(const std::string& payload, const std::string& encoding);

}  // namespace trelk::test
