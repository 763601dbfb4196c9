/*
 * Loads every source file into one corpus, with parsing running a file ahead of storing. Run
 * starts the first parsing thread, opens the connection and the loader, reads the lexicon if there
 * is one, and then stores the files in the order of the list, taking each one's sentences in
 * batches from its thread. The corpus is published by the Commit at the end, so an exception on
 * the way leaves the stored one alone. Errors of parsing and size get their file and line put
 * before their text.
 */
#include "morvane/Converter.h"

#include <memory>
#include <numeric>

#include "morvane/LexiconParser.h"
#include "morvane/ParseError.h"
#include "morvane/ParsingThread.h"
#include "morvane/Progress.h"
#include "morvane/SourceFile.h"
#include "morvane/SourceList.h"
#include "store/Error.h"
#include "store/Loader.h"

namespace morvane {
namespace {

// Runs `read` over the lexicon's lines and puts the place of a ParseError, or of a word too many, before its text.
template <class Read>
void ReadFile(const std::filesystem::path& path, Read read) {
    // Stands outside the try so that the handlers can name the line; it is still 0 when the file
    // fails before its first line.
    std::uint64_t current = 0;
    try {
        const SourceFile file(path);
        file.ForEachLine([&](std::string_view line, std::uint64_t number) {
            current = number;
            read(line, number);
        });
    } catch (const ParseError& error) {
        throw Placed(path, current, error);
    } catch (const store::TooLarge& error) {
        throw ParseError(Place(path, current) + error.what());
    }
}

void ReadLexicon(const Settings& settings, store::Loader& loader) {
    LexiconParser parser(
        *settings.lexiconFormat, [&](const store::Word& word) { loader.AddWord(word); },
        [&](const store::Compound& compound) { loader.AddCompound(compound); });
    ReadFile(settings.lexicon, [&](std::string_view line, std::uint64_t) { parser.Read(line); });
}

void ReadSource(const SourceEntry& entry, ParsingThread& parsing, store::Loader& loader, Progress& progress) {
    loader.BeginSource(entry.name);
    ParsingThread::Batch batch;
    // Used again for every sentence: AddWords fills its words from the parsed ones, and the swap
    // takes the phrases over without copying them.
    store::Sentence sentence;
    while (parsing.Next(batch)) {
        for (const std::string& warning : batch.warnings) progress.Warn(warning);
        for (ParsedSentence& parsed : batch.sentences) {
            try {
                loader.AddWords(parsed.words, sentence.words);
                std::swap(sentence.phrases, parsed.phrases);
                loader.AddSentence(sentence);
            } catch (const store::TooLarge& error) {
                // The line comes with the sentence, because the parsing thread may already be far
                // past it.
                throw ParseError(Place(entry.path, parsed.line) + error.what());
            }
        }
        progress.Advance(batch.bytes);
    }
}

std::unique_ptr<ParsingThread> StartParsing(const std::vector<SourceEntry>& sources, std::size_t index,
                                            CorpusFormat format) {
    // With three files, the last round of Run asks for index 3 and gets null, which is not used
    // since the loop then ends.
    if (index >= sources.size()) return nullptr;
    return std::make_unique<ParsingThread>(sources[index].path, format);
}

}  // namespace

Converter::Converter(const Settings& settings, std::FILE* out) : settings_(settings), out_(out) {}

LoadCounts Converter::Run() {
    const std::vector<SourceEntry> sources = ListSources(settings_.source, settings_.sourceIsFolder);
    const std::uint64_t totalBytes =
        std::accumulate(sources.begin(), sources.end(), std::uint64_t{0},
                        [](std::uint64_t sum, const SourceEntry& e) { return sum + e.size; });
    Progress progress(out_, totalBytes);

    // Each file's encoding is checked, and its first sentences parsed, while the connection is made or the file
    // before it is stored.
    std::unique_ptr<ParsingThread> parsing = StartParsing(sources, 0, settings_.corpusFormat);
    store::Connection connection(settings_.account);
    store::Loader loader(connection, settings_.database,
                         {.spacing = settings_.spacing,
                          .ifExists = settings_.force ? store::IfCorpusExists::Replace : store::IfCorpusExists::Refuse,
                          .maxTextLength = settings_.maxTextLength,
                          .account = settings_.account});
    if (settings_.lexiconFormat) ReadLexicon(settings_, loader);
    for (std::size_t i = 0; i < sources.size(); ++i) {
        progress.BeginFile(sources[i].name, i, sources.size());
        // Started before file i is stored, so that the two overlap; no file beyond i + 1 has a
        // thread yet, which bounds the parsed text held in memory.
        std::unique_ptr<ParsingThread> next = StartParsing(sources, i + 1, settings_.corpusFormat);
        ReadSource(sources[i], *parsing, loader, progress);
        parsing = std::move(next);
    }
    // Has to come before Commit, or an empty corpus would take the place of the stored one under
    // `--force`.
    if (loader.Info().sentenceCount == 0)
        throw ParseError("the source holds no sentences; the corpus is left as it was");
    progress.Say("Storing the corpus '" + settings_.database + "'");
    loader.Commit();
    return {sources.size(), loader.Info().sentenceCount, loader.Info().wordCount};
}

}  // namespace morvane
