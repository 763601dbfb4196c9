#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace morvane {

// A line that cannot be read. Its text says what is wrong; the reader of the file adds where, at the line that the
// error names, or else at the line it was reading.
class ParseError : public std::runtime_error {
public:
    explicit ParseError(const std::string& what, std::uint64_t line = 0) : std::runtime_error(what), line_(line) {}

    // From 1; 0 when the error names none.
    std::uint64_t Line() const { return line_; }

private:
    std::uint64_t line_;
};

// `file:line: `, or `file: ` for line 0.
inline std::string Place(const std::filesystem::path& path, std::uint64_t line) {
    return path.string() + (line == 0 ? "" : ":" + std::to_string(line)) + ": ";
}

// The error as the user sees it: after the place of the line that it names, else of the line being read.
inline ParseError Placed(const std::filesystem::path& path, std::uint64_t reading, const ParseError& error) {
    return ParseError(Place(path, error.Line() != 0 ? error.Line() : reading) + error.what());
}

}  // namespace morvane
