#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace morvane {

struct SourceEntry {
    std::filesystem::path path;
    // The name the corpus keeps: the path relative to the folder, or the single file's name.
    std::string name;
    std::uintmax_t size = 0;
};

// The files to load: the one file, or every file beneath the folder that is not hidden and lies in no hidden folder,
// in byte order of their relative paths. Throws ParseError when there is nothing to read.
std::vector<SourceEntry> ListSources(const std::filesystem::path& source, bool isFolder);

}  // namespace morvane
