/*
 * Turns the wanted values into one string key and looks it up in a table of summed word
 * frequencies, built from the lexicon with keys joined the same way.
 */
#include "trelk/WordCounts.h"

namespace trelk {
namespace {

// No UTF-8 text holds this byte.
constexpr char kSeparator = '\xFF';

}  // namespace

std::uint64_t CountWords(const CorpusData& data, store::Charset charset,
                         const std::vector<std::pair<std::size_t, std::string>>& values, WordCountCache& cache) {
    if (cache.loadId != data.Info().loadId || cache.revision != data.Info().revision || cache.charset != charset ||
        cache.compounds != data.IsCompoundReading())
        cache = {data.Info().loadId, data.Info().revision, charset, data.IsCompoundReading(), {}};
    std::vector<std::size_t> attributes;
    std::string key;
    for (const auto& [attribute, value] : values) {
        attributes.push_back(attribute);
        // Ending each value keeps "ab", "c" apart from "a", "bc".
        key.append(value).push_back(kSeparator);
    }
    // The attributes' order counts: {0, 4} and {4, 0} get separate tables, each matching its key's
    // order.
    auto [counts, isNew] = cache.byAttributes.try_emplace(attributes);
    if (isNew) {
        const auto& lexicon = data.Received(charset);
        const auto& frequencies = data.Frequencies();
        std::string wordKey;
        for (std::size_t id = 0; id < lexicon.size(); ++id) {
            if (frequencies[id] == 0) continue;
            wordKey.clear();
            for (const std::size_t attribute : attributes)
                wordKey.append(lexicon.Value(id, attribute)).push_back(kSeparator);
            // Ids that differ only in other attributes share a key: frequencies 3 and 5 give 8.
            counts->second[wordKey] += frequencies[id];
        }
    }
    const auto found = counts->second.find(key);
    return found == counts->second.end() ? 0 : found->second;
}

}  // namespace trelk
