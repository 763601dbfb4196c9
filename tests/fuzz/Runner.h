#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "fuzz/Target.h"

namespace fuzz {

struct RunOptions {
    std::uint64_t seed = 1;
    std::uint64_t iterations = 2000;
    // A long run by hand may stop at this time instead, after the input that runs when it comes; zero is no limit.
    std::chrono::seconds duration{0};
    // A reader that takes longer than this on one input hangs; it is caught before twice this has passed.
    std::chrono::seconds timeLimit{20};
    // Where a finding's input is written.
    std::string findingsFolder = ".";
};

// Feeds the target its inputs, one after another, and counts in `fed` how many it gave. Returns false, with the input
// saved and named on stderr, when one escapes the reader with an exception; a crash or a hang ends the process in the
// same way.
bool Run(const Target& target, const RunOptions& options, std::uint64_t& fed);
// Feeds the target one saved input, to reproduce a finding.
bool RunOne(const Target& target, const std::string& input);

}  // namespace fuzz
