#pragma once

#include <cstdio>

#include "morvane/Settings.h"
#include "store/Records.h"

namespace morvane {

struct LoadCounts {
    std::size_t files = 0;
    std::uint32_t sentences = 0;
    std::uint32_t words = 0;
};

// One load, from the parser's output to the published corpus. Throws ParseError with `file:line: ` before its text,
// or store::Error; the corpus that was there before is then left as it was.
class Converter {
public:
    // Progress goes to `out`, warnings to the standard error.
    Converter(const Settings& settings, std::FILE* out);

    LoadCounts Run();

private:
    Settings settings_;
    std::FILE* out_;
};

}  // namespace morvane
