#include "morvane/SourceList.h"

#include <algorithm>

#include "morvane/ParseError.h"

namespace morvane {
namespace fs = std::filesystem;

namespace {

bool IsHidden(const fs::path& relative) {
    return std::ranges::any_of(relative, [](const fs::path& part) { return part.native().starts_with('.'); });
}

std::vector<SourceEntry> ListFolder(const fs::path& folder) {
    std::error_code error;
    if (!fs::is_directory(folder, error)) throw ParseError("there is no folder " + folder.string());
    std::vector<SourceEntry> entries;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const fs::path relative = it->path().lexically_relative(folder);
        if (IsHidden(relative)) {
            if (it->is_directory(error)) it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file(error))
            entries.push_back({it->path(), relative.generic_string(), it->file_size(error)});
    }
    if (error) throw ParseError("cannot read the folder " + folder.string() + ": " + error.message());
    std::ranges::sort(entries, {}, &SourceEntry::name);
    if (entries.empty()) throw ParseError("the folder " + folder.string() + " holds no files");
    return entries;
}

}  // namespace

std::vector<SourceEntry> ListSources(const fs::path& source, bool isFolder) {
    if (isFolder) return ListFolder(source);
    std::error_code error;
    if (!fs::is_regular_file(source, error)) throw ParseError("there is no file " + source.string());
    return {{source, source.filename().string(), fs::file_size(source, error)}};
}

}  // namespace morvane
