/*
 * Fills a database with a repeatable corpus whose size comes from the environment. Loading first
 * compares the word count of an existing corpus with the wanted size, and returns at once if they
 * agree. Otherwise it replaces the corpus: the vocabulary goes in first, since sentences are made
 * of the ids that this returns, and the commit comes last. Fixed seed and weights make equal sizes
 * give equal text.
 */
#include "support/GeneratedCorpus.h"

#include <cstdlib>
#include <random>
#include <vector>

#include "store/Loader.h"
#include "store/Snapshot.h"

namespace bench {
namespace {

bool AlreadyLoaded(const std::string& database) {
    try {
        store::Connection existing(ServerAccount(), database);
        return store::Snapshot(existing).Info().wordCount == GeneratedWords();
    } catch (const std::exception&) {
        // A database that is missing or can't be read counts as not loaded, so the caller goes on
        // to build it.
        return false;
    }
}

}  // namespace

std::size_t GeneratedWords() {
    static const std::size_t words = [] {
        const char* given = std::getenv("TAVIK_BENCH_WORDS");
        char* end = nullptr;
        const unsigned long long asked = given ? std::strtoull(given, &end, 10) : 0;
        // Text after the number, as in `10k`, makes the whole value count as not given, and so
        // does zero.
        const std::size_t chosen = asked > 0 && end && *end == '\0' ? asked : kDefaultGeneratedWords;
        // Rounds up to whole sentences: with 25 words each, 26 becomes 50. The loading loop
        // therefore ends exactly on this number, which AlreadyLoaded relies on when it tests for
        // equality.
        return (chosen + kGeneratedSentenceWords - 1) / kGeneratedSentenceWords * kGeneratedSentenceWords;
    }();
    return words;
}

store::Account ServerAccount() {
    const char* user = std::getenv("TAVIK_DB_USER");
    const char* password = std::getenv("TAVIK_DB_PASSWORD");
    return {"localhost", user ? user : "", password ? password : ""};
}

// Base twenty with the lowest digit first: 45 is 5 and 2, which gives かう.
std::string GeneratedSurface(std::size_t rank) {
    static const char* const kKana[] = {"あ", "い", "う", "え", "お", "か", "き", "く", "け", "こ",
                                        "さ", "し", "す", "せ", "そ", "た", "ち", "つ", "て", "と"};
    std::string surface;
    do {
        surface += kKana[rank % 20];
        rank /= 20;
    } while (rank > 0);
    return surface;
}

void LoadGeneratedCorpus(const std::string& database) {
    if (AlreadyLoaded(database)) return;
    store::Connection connection(ServerAccount());
    store::Loader loader(connection, database, {.ifExists = store::IfCorpusExists::Replace});
    std::vector<store::WordId> ids(kGeneratedVocabulary);
    for (std::size_t rank = 0; rank < kGeneratedVocabulary; ++rank) {
        const std::string surface = GeneratedSurface(rank);
        ids[rank] = loader.AddWord({surface, "", "", surface, rank % 7 == 0 ? "名詞" : "助詞", "", ""});
    }
    std::vector<double> weights(kGeneratedVocabulary);
    for (std::size_t rank = 0; rank < kGeneratedVocabulary; ++rank) weights[rank] = 1.0 / static_cast<double>(rank + 1);
    std::discrete_distribution<std::size_t> zipf(weights.begin(), weights.end());
    std::mt19937 random(42);
    loader.BeginSource("generated.txt");
    store::Sentence sentence;
    for (std::size_t words = 0; words < GeneratedWords();) {
        sentence.words.clear();
        sentence.phrases.clear();
        for (std::size_t i = 0; i < kGeneratedSentenceWords; ++i) sentence.words.push_back(ids[zipf(random)]);
        // The phrases point to 2, 3, 4, 5 and, for the last, 0. Their five times five words must
        // add up to the sentence's length.
        for (int p = 0; p < 5; ++p) sentence.phrases.push_back({5, p < 4 ? static_cast<std::uint32_t>(p + 2) : 0, "D"});
        loader.AddSentence(sentence);
        words += sentence.words.size();
    }
    loader.Commit();
}

}  // namespace bench
