/*
 * Runs one query at a time against a corpus in memory: arguments are parsed, a search is built,
 * the corpus is read in the query and display modes, and the hits pass through a ResultFilter into
 * the reply stream. The text filter becomes flags indexed by source id, which the searches consult
 * through SearchScope. Failures leave as exceptions, except in Dependency, which answers them
 * itself.
 */
#include "trelk/Searches.h"

#include "trelk/Arguments.h"
#include "trelk/DependencySearch.h"
#include "trelk/HitReplies.h"
#include "trelk/Refusal.h"
#include "trelk/ResultFilter.h"
#include "trelk/StringSearch.h"
#include "trelk/TagSearch.h"

namespace trelk {
namespace {

// The corpus as the query mode reads it, for the search, and as the display mode does, for the records.
struct Readings {
    const CorpusData& found;
    const CorpusData& shown;
};

Readings Read(OpenCorpus& corpus, char queryMode, char displayMode) {
    // One call covers both modes before either reference is taken: it is told of 'c' even when
    // just one of the two asks for it.
    corpus.Data(queryMode == 'c' || displayMode == 'c');
    const CorpusData& found = corpus.Read(queryMode);
    return {found, corpus.Read(displayMode)};
}

Readings Read(OpenCorpus& corpus, const SessionSettings& settings) {
    return Read(corpus, settings.queryMode, settings.displayMode);
}

}  // namespace

std::vector<bool> Searches::SourcesPassing(const CorpusData& data, const std::string& filter) const {
    std::vector<bool> passing;
    const PackedStrings& names = data.Sources();
    // Pushed in id order, so the index is the source id. An empty filter passes every source;
    // otherwise the name must hold the filter text, case included.
    for (std::size_t source = 0; source < names.size(); ++source)
        passing.push_back(filter.empty() || names.at(source).find(filter) != std::string_view::npos);
    return passing;
}

void Searches::String(std::string_view arguments) {
    Arguments args(arguments, settings_.encoding);
    OpenCorpus& corpus = *corpora_.Named(args);
    const std::string filter = args.Atom();
    const QString expression = args.Text();
    bool ignoreCase = false;
    bool useRegExp = false;
    args.Open();
    while (args.PeekIs('(')) {
        args.Open();
        const std::string option = args.Atom();
        const std::int64_t value = args.Number();
        args.Close();
        // Only the value 1 turns an option on, an unknown name is read and ignored, and the last
        // of a repeated option wins: IgnoreCase 1 and then IgnoreCase 0 leaves it off.
        if (option == "IgnoreCase") ignoreCase = value == 1;
        if (option == "UseRegExp") useRegExp = value == 1;
    }
    args.Close();
    StringSearch search(expression, ignoreCase, useRegExp);
    const Readings read = Read(corpus, settings_);
    const std::vector<bool> sources = SourcesPassing(read.found, settings_.textFilter);
    ResultFilter hits = ResultFilter::Parse(filter);
    search.Run({read.found, corpus.Charset(), sources}, hits);
    SendHits(out_, corpus, read.found, read.shown, hits);
}

void Searches::Tag(char letter, std::string_view arguments) {
    Arguments args(arguments, settings_.encoding);
    OpenCorpus& corpus = *corpora_.Named(args);
    const std::string filter = args.Atom();
    args.Open();
    TagSearch search(ReadConditionItems(args));
    args.Close();
    const Readings read = Read(corpus, settings_);
    // A named vector, since the scope keeps a reference to it and is used until the search ends.
    const std::vector<bool> sources = SourcesPassing(read.found, settings_.textFilter);
    const SearchScope scope{read.found, corpus.Charset(), sources};
    ResultFilter hits = ResultFilter::Parse(filter);
    if (letter == 'L' && hits.KeepsAll()) {
        const std::vector<std::uint64_t> counts = search.CountEveryWord(scope);
        // When the vector is empty, the hits are listed and counted below instead.
        if (!counts.empty()) return SendWordCounts(out_, corpus, read.found, counts);
    }
    search.Run(scope, hits);
    if (letter == 'L') return SendWordCounts(out_, corpus, read.found, hits);
    SendHits(out_, corpus, read.found, read.shown, hits,
             [&](const Hit& hit, RecordSentence& record) { search.Mark(hit, record); });
}

void Searches::Filter(std::string_view arguments) {
    Arguments args(arguments, settings_.encoding);
    args.Open();
    const std::string textFilter = args.String();
    const std::string filter = args.Atom();
    OpenCorpus& corpus = corpora_.LastOpened();
    const CorpusData& data = Read(corpus, settings_.displayMode, settings_.displayMode).shown;
    const std::vector<bool> sources = SourcesPassing(data, textFilter);
    ResultFilter hits = ResultFilter::Parse(filter);
    for (std::uint32_t id = 0; id < data.Sentences().size(); ++id) {
        // One hit stands for the whole sentence; ids rise, which gives the filter the corpus order
        // it needs.
        if (sources[data.Sentences()[id].source]) hits.Add({id, 0, 1});
    }
    SendHits(out_, corpus, data, data, hits);
}

void Searches::Dependency(PendingDependencyQuery pending) {
    try {
        // A refusal already noted in the pending query is raised here, so it takes the same way
        // out as a failed search: an n line, then E.
        if (!pending.refusal.empty()) throw Refusal(pending.refusal);
        if (pending.query.phrases.size() != pending.phrases)
            throw Refusal("The dependency query has fewer H lines than it announced");
        DependencySearch search(std::move(pending.query));
        OpenCorpus& corpus = *pending.corpus;
        const Readings read = Read(corpus, settings_);
        const std::vector<bool> sources = SourcesPassing(read.found, settings_.textFilter);
        // Word counts need every hit: "0" parses to mode FromBeginning with maximum 0 and the full
        // sentence range, which keeps all.
        ResultFilter hits = ResultFilter::Parse(pending.letter == 'W' ? "0" : pending.filter);
        search.Run({read.found, corpus.Charset(), sources}, hits);
        if (pending.letter == 'W') {
            SendWordCounts(out_, corpus, read.found, hits);
        } else {
            SendHits(out_, corpus, read.found, read.shown, hits,
                     [&](const Hit& hit, RecordSentence& record) { search.Mark(hit, record); });
        }
    } catch (const std::exception& error) {
        out_.Refuse(error.what());
    }
    out_.Line('E', "");
}

}  // namespace trelk
