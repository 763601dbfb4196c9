#pragma once

#include <string>
#include <vector>

// A real corpus made as large as the generated one, for the figures that depend on the shapes of real data: many
// lexicon entries to a surface, parts of speech that thousands of entries share, real sentence lengths and trees.
namespace bench {

// One parser output that Morvane reads: a file, or a folder of files, and its format.
struct RealSource {
    std::string format;
    std::string path;
};

// The sources that TAVIK_BENCH_REAL names, as FORMAT:PATH items separated by ';'; none when it is not set.
std::vector<RealSource> RealSources();

// Loads each source with Morvane, then its sentences over and over, in that order, into the database of that name
// until it holds at least GeneratedWords() words. Each copy of a source file is a source of its own. Throws when
// Morvane refuses a source.
void LoadRealCorpus(const std::string& database, const std::vector<RealSource>& sources);

}  // namespace bench
