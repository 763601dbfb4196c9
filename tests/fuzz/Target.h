#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// One reader of outside input, with the valid inputs that its mutations start from. `run` must return for any
// bytes, whatever the reader makes of them; the reader's own errors are caught inside it. Anything that escapes is
// a finding.
// The seeds are made when the target first runs, since some need its database or its window.
using SeedMaker = std::function<std::vector<std::string>()>;
inline SeedMaker Fixed(std::vector<std::string> seeds) {
    return [seeds = std::move(seeds)] { return seeds; };
}

struct Target {
    std::string name;
    SeedMaker seeds;
    // Tokens that the reader gives meaning to, inserted whole by the mutator.
    std::vector<std::string> tokens;
    std::function<void(std::string_view input)> run;
};

// The readers, grouped by what they read. A reader prepares what it needs (a database, a window, a folder) when
// it first runs, and keeps it for the process's life.
std::vector<Target> ListFormatTargets();
std::vector<Target> EngineTargets();
std::vector<Target> ParserTargets();
std::vector<Target> FileTargets();
std::vector<Target> TreeTargets();

// The first lines of a file of the repository, as a seed; empty when it cannot be read.
std::string SourceFileHead(const std::string& relativePath, int lines);

}  // namespace fuzz
