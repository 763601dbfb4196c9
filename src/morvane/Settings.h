#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>

#include "morvane/Formats.h"
#include "store/Connection.h"
#include "store/Records.h"

namespace morvane {

// What one run is asked to do, as the command line gives it.
struct Settings {
    std::filesystem::path source;
    bool sourceIsFolder = false;
    CorpusFormat corpusFormat = CorpusFormat::CaboCha;
    store::Spacing spacing = store::Spacing::Japanese;
    std::optional<LexiconFormat> lexiconFormat;
    std::filesystem::path lexicon;
    bool force = false;
    store::Account account;
    std::string database;
    // The programs keep a position in a signed 32-bit integer. No switch sets it; tests make it small.
    std::uint32_t maxTextLength = std::numeric_limits<std::int32_t>::max();
};

}  // namespace morvane
