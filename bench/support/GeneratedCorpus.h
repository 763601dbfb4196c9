#pragma once

#include <cstddef>
#include <string>

#include "store/Connection.h"

// The corpus that the benchmarks measure on, and the private server that scripts/database gives them.
namespace bench {

inline constexpr std::size_t kDefaultGeneratedWords = 10'000'000;
inline constexpr std::size_t kGeneratedVocabulary = 200'000;
inline constexpr std::size_t kGeneratedSentenceWords = 25;

// How many words the generated corpus holds: TAVIK_BENCH_WORDS when it is set to a positive number, else ten
// million, rounded up to whole sentences. Every benchmark that scales with the corpus reads it here.
std::size_t GeneratedWords();

// The account of the server that scripts/database started.
store::Account ServerAccount();

// The surface of the word of that rank: kana, as many as the rank needs.
std::string GeneratedSurface(std::size_t rank);

// GeneratedWords() words in sentences of 25 words and five linked phrases, drawn from a Zipf vocabulary of 200,000 with
// a fixed seed, loaded into the database of that name. A corpus of that size that an earlier run left there is the
// same corpus, and is kept.
void LoadGeneratedCorpus(const std::string& database);

}  // namespace bench
