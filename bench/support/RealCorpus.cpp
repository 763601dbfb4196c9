/*
 * Builds one large corpus out of small real ones. Each source goes through a separate Morvane
 * process into a seed database, which is then read into memory with its word ids translated to
 * those of the target loader. The sentences held in memory are then written out copy after copy,
 * so the parser output is read just once. One loader serves the whole run, because the translated
 * ids mean something only to the loader that gave them.
 */
#include "support/RealCorpus.h"

#include <QProcess>
#include <QString>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <unordered_map>

#include "store/Loader.h"
#include "store/Snapshot.h"
#include "support/GeneratedCorpus.h"

namespace bench {
namespace {

// Loads one source as Morvane does for a user, into a database of its own.
void LoadWithMorvane(const RealSource& source, const std::string& database) {
    const store::Account account = ServerAccount();
    // Morvane is looked up beside the running executable, so the working directory does not
    // matter.
    const auto morvane = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "Morvane";
    const bool folder = std::filesystem::is_directory(source.path);
    QProcess process;
    process.start(QString::fromStdString(morvane.string()),
                  {folder ? "-f" : "-c", QString::fromStdString(source.path), "--force", "--corpusformat",
                   QString::fromStdString(source.format), "--spacing", "Japanese", "-h", "localhost", "-u",
                   QString::fromStdString(account.user), "-p", QString::fromStdString(account.password), "-d",
                   QString::fromStdString(database)});
    // The wait is ten minutes at most, and it also returns false when the process could not start.
    if (!process.waitForFinished(600'000) || process.exitCode() != 0)
        throw std::runtime_error("Morvane could not load " + source.path + ": " +
                                 process.readAllStandardError().toStdString());
}

// A loaded source's sentences with their words as the large corpus's loader numbers them.
struct Seed {
    std::vector<store::Sentence> sentences;
    std::vector<store::Source> sources;
};

Seed ReadSeed(const std::string& database, store::Loader& loader) {
    store::Connection connection(ServerAccount(), database);
    store::Snapshot snapshot(connection);
    // These two map to themselves, so that at() below finds them even if the word walk does not
    // yield them; another id without an entry makes at() throw.
    std::unordered_map<store::WordId, store::WordId> ids{{store::kBos, store::kBos}, {store::kEos, store::kEos}};
    std::vector<store::LexiconEntry> lexicon;
    snapshot.ForEachWord([&](const store::LexiconEntry& entry) { lexicon.push_back(entry); }, 2);
    for (const store::LexiconEntry& entry : lexicon) ids[entry.id] = loader.AddWord(entry.word);
    Seed seed;
    snapshot.ForEachSentence([&](const store::Sentence& sentence) {
        seed.sentences.push_back(sentence);
        for (store::WordId& id : seed.sentences.back().words) id = ids.at(id);
    });
    seed.sources = snapshot.Sources();
    return seed;
}

}  // namespace

std::vector<RealSource> RealSources() {
    const char* given = std::getenv("TAVIK_BENCH_REAL");
    std::vector<RealSource> sources;
    const std::string text = given ? given : "";
    // For "KNP:a;CaboCha:b:c" the first item ends at 5 and the next starts at 6; its first colon
    // splits it, leaving the path "b:c". One trailing ';' is harmless, but an empty item between
    // two throws.
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find(';', at), text.size());
        const std::string item = text.substr(at, end - at);
        const std::size_t colon = item.find(':');
        if (colon == std::string::npos) throw std::runtime_error("TAVIK_BENCH_REAL takes FORMAT:PATH, not " + item);
        sources.push_back({item.substr(0, colon), item.substr(colon + 1)});
        at = end + 1;
    }
    return sources;
}

void LoadRealCorpus(const std::string& database, const std::vector<RealSource>& sources) {
    store::Connection connection(ServerAccount());
    store::Loader loader(connection, database, {.ifExists = store::IfCorpusExists::Replace});
    std::vector<Seed> seeds;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        const std::string seedDatabase = database + "_seed" + std::to_string(i);
        LoadWithMorvane(sources[i], seedDatabase);
        seeds.push_back(ReadSeed(seedDatabase, loader));
    }
    std::size_t words = 0;
    // The goal is checked between whole copies: at 3 million words a copy, a goal of 10 million
    // gives four copies and 12 million words.
    for (std::size_t copy = 0; words < GeneratedWords(); ++copy) {
        for (const Seed& seed : seeds) {
            for (const store::Source& source : seed.sources) {
                loader.BeginSource(std::to_string(copy) + "/" + source.name);
                for (std::uint32_t s = 0; s < source.sentenceCount; ++s) {
                    // firstSentence indexes the seed's vector, so the sentences must stay in the
                    // order they were read.
                    const store::Sentence& sentence = seed.sentences[source.firstSentence + s];
                    loader.AddSentence(sentence);
                    words += sentence.words.size();
                }
            }
        }
        // Without this, sources that add no words would keep the loop running forever.
        if (words == 0) throw std::runtime_error("The real corpus holds no words");
    }
    loader.Commit();
}

}  // namespace bench
