#include "morvane/Converter.h"

#include <numeric>

#include "morvane/CorpusParser.h"
#include "morvane/LexiconParser.h"
#include "morvane/ParseError.h"
#include "morvane/Progress.h"
#include "morvane/SourceFile.h"
#include "morvane/SourceList.h"
#include "store/Loader.h"

namespace morvane {
namespace {

std::string Where(const std::filesystem::path& path, std::uint64_t line) {
    return path.string() + ":" + std::to_string(line) + ": ";
}

// Runs `read` over the file's lines and puts the place of a ParseError before its text.
template <class Read>
void ReadFile(const std::filesystem::path& path, Progress* progress, Read read) {
    std::uint64_t current = 0;
    try {
        const SourceFile file(path);
        file.ForEachLine(
            [&](std::string_view line, std::uint64_t number) {
                current = number;
                read(line, number);
            },
            [&](std::uint64_t bytes) {
                if (progress) progress->Advance(bytes);
            });
    } catch (const ParseError& error) {
        throw ParseError(current == 0 ? path.string() + ": " + error.what() : Where(path, current) + error.what());
    }
}

void ReadLexicon(const Settings& settings, store::Loader& loader) {
    LexiconParser parser(
        *settings.lexiconFormat, [&](const store::Word& word) { loader.AddWord(word); },
        [&](const store::Compound& compound) { loader.AddCompound(compound); });
    ReadFile(settings.lexicon, nullptr, [&](std::string_view line, std::uint64_t) { parser.Read(line); });
}

void ReadSource(const Settings& settings, const SourceEntry& entry, store::Loader& loader, Progress& progress) {
    store::Sentence sentence;
    CorpusParser parser(
        settings.corpusFormat,
        [&](const ParsedSentence& parsed) {
            sentence.words.clear();
            for (const store::Word& word : parsed.words) sentence.words.push_back(loader.AddWord(word));
            sentence.phrases = parsed.phrases;
            loader.AddSentence(sentence);
        },
        [&](std::uint64_t line, const std::string& text) {
            progress.Warn(Where(entry.path, line) + "warning: " + text);
        });
    loader.BeginSource(entry.name);
    ReadFile(entry.path, &progress, [&](std::string_view line, std::uint64_t number) { parser.Read(line, number); });
    parser.Finish();
}

}  // namespace

Converter::Converter(const Settings& settings, std::FILE* out) : settings_(settings), out_(out) {}

LoadCounts Converter::Run() {
    const std::vector<SourceEntry> sources = ListSources(settings_.source, settings_.sourceIsFolder);
    const std::uint64_t totalBytes =
        std::accumulate(sources.begin(), sources.end(), std::uint64_t{0},
                        [](std::uint64_t sum, const SourceEntry& e) { return sum + e.size; });
    Progress progress(out_, totalBytes);

    store::Connection connection(settings_.account);
    store::Loader loader(
        connection, settings_.database,
        {.spacing = settings_.spacing,
         .ifExists = settings_.force ? store::IfCorpusExists::Replace : store::IfCorpusExists::Refuse});
    if (settings_.lexiconFormat) ReadLexicon(settings_, loader);
    for (std::size_t i = 0; i < sources.size(); ++i) {
        progress.BeginFile(sources[i].name, i, sources.size());
        ReadSource(settings_, sources[i], loader, progress);
    }
    if (loader.Info().sentenceCount == 0)
        throw ParseError("the source holds no sentences; the corpus is left as it was");
    progress.Say("Storing the corpus '" + settings_.database + "'");
    loader.Commit();
    return {sources.size(), loader.Info().sentenceCount, loader.Info().wordCount};
}

}  // namespace morvane
