#pragma once

#include <stdexcept>

namespace morvane {

// A line that cannot be read. Its text says what is wrong; the reader of the file adds where.
class ParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace morvane
