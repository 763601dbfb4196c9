#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "fuzz/Target.h"

namespace fuzz {

struct RunOptions {
    std::uint64_t seed = 1;
    std::uint64_t iterations = 2000;
    // A reader that takes longer than this on one input hangs.
    std::chrono::seconds timeLimit{20};
    // Where a finding's input is written.
    std::string findingsFolder = ".";
};

// Feeds the target its inputs, one after another. Returns false, with the input saved and named on stderr, when
// one escapes the reader with an exception; a crash or a hang ends the process in the same way.
bool Run(const Target& target, const RunOptions& options);
// Feeds the target one saved input, to reproduce a finding.
bool RunOne(const Target& target, const std::string& input);

}  // namespace fuzz
