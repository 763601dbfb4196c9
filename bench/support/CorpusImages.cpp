/*
 * Chooses and empties the folder for corpus images, with XDG_CACHE_HOME as the only state the two
 * functions share; while that is unset or empty, removal does nothing, so the folder must be
 * chosen first.
 */
#include "support/CorpusImages.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace bench {

void UsePrivateCache() {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    if (cache && *cache) return;
    std::string folder = (std::filesystem::temp_directory_path() / "trelk-bench-cache.XXXXXX").string();
    if (::mkdtemp(folder.data())) ::setenv("XDG_CACHE_HOME", folder.c_str(), 1);
}

void RemoveCorpusImages() {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    if (!cache || !*cache) return;
    std::error_code error;
    std::filesystem::remove_all(std::filesystem::path(cache) / "tavik" / "trelk", error);
}

}  // namespace bench
