#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "trelk/CorpusData.h"

namespace trelk {

// How many words of the corpus, boundary words included, have exactly these values, each an attribute's index
// and its value as the engine received it.
//
// The first count for a set of attributes sums the lexicon once into `cache`; later ones are a lookup. The cache
// belongs to one state of the corpus, which it notes itself.
struct WordCountCache {
    std::uint64_t loadId = 0;
    std::uint64_t revision = 0;
    store::Charset charset = store::Charset::Utf8;
    bool compounds = false;
    std::map<std::vector<std::size_t>, std::unordered_map<std::string, std::uint64_t>> byAttributes;
};

std::uint64_t CountWords(const CorpusData& data, store::Charset charset,
                         const std::vector<std::pair<std::size_t, std::string>>& values, WordCountCache& cache);

}  // namespace trelk
