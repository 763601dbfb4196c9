#include "trelk/Session.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <exception>
#include <limits>

#include "trelk/Arguments.h"
#include "trelk/DependencySearch.h"
#include "trelk/HitReplies.h"
#include "trelk/RecordSentences.h"
#include "trelk/ResultFilter.h"
#include "trelk/SentenceReplies.h"
#include "trelk/StoreTree.h"
#include "trelk/StoreWords.h"
#include "trelk/StringSearch.h"
#include "trelk/TagSearch.h"
#include "trelk/WordCounts.h"
#include "trelk/WordStructure.h"

namespace trelk {
namespace {

struct NamedCharset {
    std::string_view name;
    store::Charset charset;
    const char* icuName;
};

constexpr NamedCharset kEncodings[] = {{"Shift_JIS", store::Charset::ShiftJis, "Shift_JIS"},
                                       {"ShiftJIS", store::Charset::ShiftJis, "Shift_JIS"},
                                       {"EUC_JP", store::Charset::EucJp, "EUC-JP"},
                                       {"UTF-8", store::Charset::Utf8, "UTF-8"}};

const NamedCharset* FindEncoding(std::string_view name) {
    for (const NamedCharset& known : kEncodings) {
        if (known.name == name) return &known;
    }
    return nullptr;
}

// The queries, which end with one E whatever happens.
bool IsQuery(char letter) {
    return std::string_view("SGLDWF").find(letter) != std::string_view::npos;
}

// The corpus as the query mode reads it, for the search, and as the display mode does, for the records.
struct Readings {
    const CorpusData& found;
    const CorpusData& shown;
};

Readings Read(OpenCorpus& corpus, char queryMode, char displayMode) {
    corpus.Data(queryMode == 'c' || displayMode == 'c');
    const CorpusData& found = corpus.Read(queryMode);
    return {found, corpus.Read(displayMode)};
}

}  // namespace

void Session::Handle(const std::string& line) {
    if (line.empty()) return;
    const char letter = line[0];
    const std::string_view arguments = line.size() > 2 ? std::string_view(line).substr(2) : std::string_view();
    if (pending_ == Pending::DependencyLines && (letter == 'H' || letter == 'E')) {
        ContinueDependencyQuery(letter, arguments);
    } else if (pending_ == Pending::ExportPositions) {
        ContinueExport(line);
    } else {
        if (pending_ == Pending::DependencyLines) {
            // The query's own lines never came: it is answered, and this line is a command of its own.
            if (dependency_.refusal.empty())
                dependency_.refusal = "The dependency query ended before its H and E lines";
            FinishDependencyQuery();
        }
        Dispatch(letter, arguments);
    }
    out_.Flush();
}

void Session::RefuseLongLine(char letter) {
    if (pending_ == Pending::DependencyLines && (letter == 'H' || letter == 'E')) {
        if (dependency_.refusal.empty()) dependency_.refusal = "A line of the dependency query is too long";
        ContinueDependencyQuery(letter, "");
    } else {
        Refuse("The command line is longer than " + std::to_string(kLineLimit >> 20) + " MB");
        if (IsQuery(letter)) out_.Line('E', "");
    }
    out_.Flush();
}

void Session::Dispatch(char letter, std::string_view arguments) {
    try {
        switch (letter) {
            case 'O': Open(arguments); break;
            case 'M': Modes(arguments); break;
            case 'P': Counts(arguments); break;
            case 'J': {
                Arguments args(arguments, encoding_);
                Corpus(args, true);
                break;
            }
            case 'I': TextFilter(arguments); break;
            case 'S': StringQuery(arguments); break;
            case 'F': FilterQuery(arguments); break;
            case 'Q': SentenceQuery(arguments); break;
            case 'E':
                if (arguments.empty()) out_.Line('E', "");
                break;
            case 'C': Context(arguments); break;
            case 'Z': CollocateCount(arguments); break;
            case 'f': Candidates(arguments); break;
            case 'g': SpanWords(arguments); break;
            case 'D':
            case 'W': BeginDependencyQuery(letter, arguments); break;
            case 'K': BeginExport(arguments); break;
            case 'G':
            case 'L': TagQuery(letter, arguments); break;
            case 'Y': Structure(arguments); break;
            case 'u': StoreWords(arguments); break;
            case 'v': StoreTree(arguments); break;
            default: throw Refusal(std::string("Unknown command: ") + letter);
        }
        // A dependency query answers once its H and E lines have come.
        if (IsQuery(letter) && letter != 'D' && letter != 'W') out_.Line('E', "");
    } catch (const std::exception& error) {
        Refuse(error.what());
        if (IsQuery(letter)) out_.Line('E', "");
    }
}

void Session::Refuse(const std::string& reason) {
    std::string text = reason;
    for (char& c : text) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    out_.Line('n', text);
}

void Session::Open(std::string_view arguments) {
    textFilter_.clear();
    // The encoding is the last argument, and is plain ASCII: read it first, then the rest in it.
    std::string encodingName;
    {
        const engine::Encoding utf8 = engine::Encoding::Utf8();
        Arguments probe(arguments, utf8);
        probe.Open();
        for (int i = 0; i < 5; ++i) encodingName = probe.String();
        probe.Close();
    }
    const NamedCharset* named = FindEncoding(encodingName);
    if (!named) throw Refusal("Unknown engine encoding '" + encodingName + "'; use Shift_JIS, EUC_JP or UTF-8");
    encoding_ = engine::Encoding(named->icuName);
    Arguments args(arguments, encoding_);
    args.Open();
    const std::string name = args.String();
    store::Account account;
    account.server = args.String();
    account.user = args.String();
    account.password = args.String();
    lastOpened_ = name;
    lastOpenFailed_ = true;
    failed_.insert(name);
    auto& corpus = corpora_[name];
    if (corpus) {
        corpus->Reopen(std::move(account), named->charset, encoding_);
    } else {
        corpus = std::make_unique<OpenCorpus>(name, std::move(account), named->charset, encoding_);
    }
    corpus->WithSnapshot([](store::Snapshot&) {});
    failed_.erase(name);
    lastOpenFailed_ = false;
    out_.Line('y', "");
}

void Session::Modes(std::string_view arguments) {
    if (arguments.size() < 3 || arguments[1] != ' ') throw Refusal("The modes must be two letters, w or c");
    const char query = arguments[0];
    const char display = arguments[2];
    if ((query != 'w' && query != 'c') || (display != 'w' && display != 'c'))
        throw Refusal("The modes must be two letters, w or c");
    queryMode_ = query;
    displayMode_ = display;
}

OpenCorpus* Session::Corpus(Arguments& arguments, bool silentIfFailed) {
    arguments.Open();
    const std::string name = arguments.String();
    if (failed_.contains(name)) {
        if (silentIfFailed) return nullptr;
        throw Refusal("The corpus '" + name + "' could not be opened");
    }
    const auto found = corpora_.find(name);
    if (found == corpora_.end()) throw Refusal("The corpus '" + name + "' has not been opened");
    return found->second.get();
}

OpenCorpus& Session::LastOpened() {
    if (lastOpened_.empty()) throw Refusal("No corpus has been opened");
    if (lastOpenFailed_) throw Refusal("The corpus '" + lastOpened_ + "' could not be opened");
    return *corpora_.at(lastOpened_);
}

void Session::Counts(std::string_view arguments) {
    Arguments args(arguments, encoding_);
    OpenCorpus* corpus = Corpus(args, true);
    if (!corpus) return;
    store::CorpusInfo info;
    corpus->WithSnapshot([&](store::Snapshot& snapshot) { info = snapshot.Info(); });
    out_.Line('P', "(" + std::to_string(info.wordCount) + " " + std::to_string(info.distinctWordCount) + ")");
}

void Session::TextFilter(std::string_view arguments) {
    Arguments args(arguments, encoding_);
    OpenCorpus* corpus = Corpus(args, true);
    if (!corpus) return;
    textFilter_ = args.String();
    if (textFilter_.empty()) return;
    std::vector<store::Source> sources;
    corpus->WithSnapshot([&](store::Snapshot& snapshot) { sources = snapshot.Sources(); });
    std::size_t passing = 0;
    for (const store::Source& source : sources) passing += source.name.find(textFilter_) != std::string::npos;
    std::string& line = out_.BeginLine('I');
    corpus->Records(0).AppendString(
        line, std::to_string(passing) + " of " + std::to_string(sources.size()) + " sources match the text filter");
    out_.EndLine();
}

std::vector<bool> Session::SourcesPassing(const CorpusData& data, const std::string& filter) const {
    std::vector<bool> passing;
    for (const store::Source& source : data.Sources())
        passing.push_back(filter.empty() || source.name.find(filter) != std::string::npos);
    return passing;
}

void Session::StringQuery(std::string_view arguments) {
    Arguments args(arguments, encoding_);
    OpenCorpus& corpus = *Corpus(args);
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
        if (option == "IgnoreCase") ignoreCase = value == 1;
        if (option == "UseRegExp") useRegExp = value == 1;
    }
    args.Close();
    StringSearch search(expression, ignoreCase, useRegExp);
    const Readings read = Read(corpus, queryMode_, displayMode_);
    const std::vector<bool> sources = SourcesPassing(read.found, textFilter_);
    ResultFilter hits = ResultFilter::Parse(filter);
    search.Run({read.found, corpus.Charset(), sources}, hits);
    SendHits(out_, corpus, read.found, read.shown, hits);
}

void Session::TagQuery(char letter, std::string_view arguments) {
    Arguments args(arguments, encoding_);
    OpenCorpus& corpus = *Corpus(args);
    const std::string filter = args.Atom();
    args.Open();
    TagSearch search(ReadConditionItems(args));
    args.Close();
    const Readings read = Read(corpus, queryMode_, displayMode_);
    const std::vector<bool> sources = SourcesPassing(read.found, textFilter_);
    const SearchScope scope{read.found, corpus.Charset(), sources};
    ResultFilter hits = ResultFilter::Parse(filter);
    if (letter == 'L' && hits.KeepsAll()) {
        const std::vector<std::uint64_t> counts = search.CountEveryWord(scope);
        if (!counts.empty()) return SendWordCounts(out_, corpus, read.found, counts);
    }
    search.Run(scope, hits);
    if (letter == 'L') return SendWordCounts(out_, corpus, read.found, hits);
    SendHits(out_, corpus, read.found, read.shown, hits,
             [&](const Hit& hit, RecordSentence& record) { search.Mark(hit, record); });
}

void Session::FilterQuery(std::string_view arguments) {
    Arguments args(arguments, encoding_);
    args.Open();
    const std::string textFilter = args.String();
    const std::string filter = args.Atom();
    OpenCorpus& corpus = LastOpened();
    const CorpusData& data = Read(corpus, displayMode_, displayMode_).shown;
    const std::vector<bool> sources = SourcesPassing(data, textFilter);
    ResultFilter hits = ResultFilter::Parse(filter);
    for (std::uint32_t id = 0; id < data.Sentences().size(); ++id) {
        if (sources[data.Sentences()[id].source]) hits.Add({id, 0, 1});
    }
    SendHits(out_, corpus, data, data, hits);
}

void Session::SentenceQuery(std::string_view arguments) {
    Arguments args(arguments, encoding_);
    OpenCorpus& corpus = *Corpus(args);
    const std::string where = args.Atom();
    std::uint32_t number = 0;
    const bool byId = where[0] == 'L';
    const std::string_view digits = std::string_view(where).substr(byId ? 1 : 0);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size() || !args.AtClose()) {
        // The collocation page's condition line begins with the same letter.
        out_.Line('n', "Collocations are counted by Tavik itself, not by a query");
        out_.Line('E', "");
        return;
    }
    std::string payload;
    corpus.WithSnapshot([&](store::Snapshot& snapshot) {
        RecordWriter& records = corpus.Records(snapshot.Info().loadId);
        payload = byId ? SentenceById(snapshot, records, corpus.Name(), corpus.Charset(), number)
                       : SentenceByPosition(snapshot, records, corpus.Name(), corpus.Charset(), number);
    });
    out_.Line('R', payload);
}

void Session::Context(std::string_view arguments) {
    Arguments args(arguments, encoding_);
    OpenCorpus& corpus = *Corpus(args);
    const auto position = static_cast<std::uint32_t>(args.Number());
    ContextUnits units;
    const auto unit = [&](char sign, std::uint32_t& count) {
        const std::string atom = args.Atom();
        std::uint32_t n = 0;
        const auto [end, error] =
            std::from_chars(atom.data() + std::min<std::size_t>(1, atom.size()), atom.data() + atom.size(), n);
        if (atom.size() < 3 || atom[0] != sign || error != std::errc() || end + 1 != atom.data() + atom.size() ||
            (*end != 'S' && *end != 'W'))
            throw Refusal("The context must be written as -1S +1S or -5W +5W");
        count = n;
        units.words = *end == 'W';
    };
    unit('-', units.before);
    unit('+', units.after);
    std::string payload;
    corpus.WithSnapshot([&](store::Snapshot& snapshot) {
        payload = ContextOf(snapshot, corpus.Records(snapshot.Info().loadId), corpus.Charset(), position, units);
    });
    out_.Line('C', payload);
}

void Session::Candidates(std::string_view arguments) {
    Arguments args(arguments, encoding_);
    OpenCorpus& corpus = *Corpus(args);
    const std::string surface = args.String();
    std::string payload;
    corpus.WithSnapshot([&](store::Snapshot& snapshot) {
        payload = CandidatesOf(snapshot, corpus.Records(snapshot.Info().loadId), corpus.Charset(), surface);
    });
    out_.Line('f', payload);
}

void Session::SpanWords(std::string_view arguments) {
    Arguments args(arguments, encoding_);
    OpenCorpus& corpus = *Corpus(args);
    const auto begin = static_cast<std::uint32_t>(args.Number());
    const auto end = static_cast<std::uint32_t>(args.Number());
    std::string payload;
    corpus.WithSnapshot([&](store::Snapshot& snapshot) {
        payload =
            WordsOfSpan(snapshot, corpus.Records(snapshot.Info().loadId), corpus.Name(), corpus.Charset(), begin, end);
    });
    out_.Line('d', payload);
}

void Session::CollocateCount(std::string_view arguments) {
    Arguments args(arguments, encoding_);
    OpenCorpus& corpus = *Corpus(args);
    std::vector<std::pair<std::size_t, std::string>> values;
    args.Open();
    while (args.PeekIs('(')) {
        args.Open();
        args.Number();
        args.Number();
        // Tavik quotes the attribute's name; a bare name is taken as well.
        const std::string name = args.PeekIs('"') ? args.String() : args.Atom();
        const std::string value = args.String();
        args.Close();
        static constexpr std::array<std::string_view, store::kAttributeCount> kNames{
            "morph", "reading", "pronunciation", "base", "pos", "ctype", "cform"};
        const auto found = std::ranges::find(kNames, name);
        if (found == kNames.end()) throw Refusal("Unknown attribute '" + name + "'");
        values.emplace_back(static_cast<std::size_t>(found - kNames.begin()), value);
    }
    args.Close();
    const CorpusData& data = Read(corpus, displayMode_, displayMode_).shown;
    out_.Line('Z', std::to_string(CountWords(data, corpus.Charset(), values, collocateCounts_)));
}

void Session::BeginDependencyQuery(char letter, std::string_view arguments) {
    pending_ = Pending::DependencyLines;
    // Until the counts are read, every H and E line belongs to this query.
    pendingLines_ = std::numeric_limits<std::size_t>::max();
    dependency_ = {letter};
    Arguments args(arguments, encoding_);
    try {
        try {
            dependency_.corpus = Corpus(args);
        } catch (const Refusal& error) {
            dependency_.refusal = error.what();
        }
        if (letter == 'D') dependency_.filter = args.Atom();
        const std::int64_t phrases = args.Number();
        const std::int64_t edges = args.Number();
        args.Number();
        const std::int64_t centrePhrase = args.Number();
        const std::int64_t centreWord = args.Number();
        if (phrases < 0 || edges < 0 || phrases + edges > 4096) throw Refusal("The dependency query is too large");
        pendingLines_ = static_cast<std::size_t>(phrases + edges);
        dependency_.phrases = static_cast<std::size_t>(phrases);
        if (centrePhrase < 1 || centreWord < 1) throw Refusal("The centre word is not one of the query's words");
        dependency_.query.centrePhrase = static_cast<std::size_t>(centrePhrase - 1);
        dependency_.query.centreBox = static_cast<std::size_t>(centreWord - 1);
    } catch (const std::exception& error) {
        if (dependency_.refusal.empty()) dependency_.refusal = error.what();
    }
    if (pendingLines_ == 0) FinishDependencyQuery();
}

// Called for each H or E line of the pending query; answers once the last has come.
void Session::ContinueDependencyQuery(char letter, std::string_view arguments) {
    if (dependency_.refusal.empty()) {
        try {
            Arguments args(arguments, encoding_);
            if (letter == 'E') {
                dependency_.query.AddEdge(args);
            } else if (dependency_.query.phrases.size() < dependency_.phrases) {
                dependency_.query.phrases.push_back(DependencyQuery::ReadPhrase(args));
            } else {
                throw Refusal("The dependency query has more H lines than it announced");
            }
        } catch (const std::exception& error) {
            dependency_.refusal = error.what();
        }
    }
    if (pendingLines_ > 0) --pendingLines_;
    if (pendingLines_ == 0) FinishDependencyQuery();
}

void Session::FinishDependencyQuery() {
    pending_ = Pending::None;
    PendingDependencyQuery pending = std::move(dependency_);
    try {
        if (!pending.refusal.empty()) throw Refusal(pending.refusal);
        if (pending.query.phrases.size() != pending.phrases)
            throw Refusal("The dependency query has fewer H lines than it announced");
        DependencySearch search(std::move(pending.query));
        OpenCorpus& corpus = *pending.corpus;
        const Readings read = Read(corpus, queryMode_, displayMode_);
        const std::vector<bool> sources = SourcesPassing(read.found, textFilter_);
        ResultFilter hits = ResultFilter::Parse(pending.letter == 'W' ? "0" : pending.filter);
        search.Run({read.found, corpus.Charset(), sources}, hits);
        if (pending.letter == 'W') {
            SendWordCounts(out_, corpus, read.found, hits);
        } else {
            SendHits(out_, corpus, read.found, read.shown, hits,
                     [&](const Hit& hit, RecordSentence& record) { search.Mark(hit, record); });
        }
    } catch (const std::exception& error) {
        Refuse(error.what());
    }
    out_.Line('E', "");
}

void Session::BeginExport(std::string_view arguments) {
    pending_ = Pending::ExportPositions;
    exportRefusal_.clear();
    export_.reset();
    // The answer waits for the closing E, which the sender writes whatever this line was.
    try {
        Arguments args(arguments, encoding_);
        OpenCorpus& corpus = *Corpus(args);
        const std::string path = args.String();
        const std::string format = args.Atom();
        const auto kind = ExportFormat::Named(format);
        if (!kind) throw Refusal("Unknown export format '" + format + "'");
        export_.emplace(corpus.Name(), path, *kind);
    } catch (const std::exception& error) {
        exportRefusal_ = error.what();
    }
}

void Session::ContinueExport(const std::string& line) {
    std::uint32_t position = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), position);
    if (!line.empty() && std::isdigit(static_cast<unsigned char>(line[0]))) {
        if (error != std::errc() || end != line.data() + line.size()) {
            if (exportRefusal_.empty()) exportRefusal_ = "The export position '" + line + "' is not a position";
        } else if (export_) {
            export_->Add(position);
        }
        return;
    }
    pending_ = Pending::None;
    if (line == "E" || line == "E ") {
        FinishExport();
        return;
    }
    Refuse("The export ended before its E line, and nothing was written");
    Dispatch(line[0], line.size() > 2 ? std::string_view(line).substr(2) : "");
}

void Session::FinishExport() {
    try {
        if (!exportRefusal_.empty()) throw Refusal(exportRefusal_);
        OpenCorpus& corpus = *corpora_.at(export_->Corpus());
        corpus.WithSnapshot([&](store::Snapshot& snapshot) { export_->Write(snapshot, corpus.Charset()); });
        out_.Line('y', "");
    } catch (const std::exception& error) {
        Refuse(error.what());
    }
    export_.reset();
}

void Session::Structure(std::string_view arguments) {
    Arguments args(arguments, encoding_);
    OpenCorpus& corpus = *Corpus(args);
    const auto position = static_cast<std::uint32_t>(std::clamp<std::int64_t>(args.Number(), 0, UINT32_MAX));
    std::string payload;
    corpus.WithSnapshot([&](store::Snapshot& snapshot) {
        payload = WordStructureAt(snapshot, corpus.Records(snapshot.Info().loadId), corpus.Charset(), position);
    });
    out_.Line('T', payload);
}

void Session::StoreWords(std::string_view arguments) {
    Arguments args(arguments, encoding_);
    OpenCorpus& corpus = *Corpus(args);
    const std::vector<Span> spans = ReadSpans(args);
    const std::vector<SentWord> words = ReadWordList(args);
    Edit(corpus,
         [&](store::Transaction& transaction) { trelk::StoreWords(transaction, corpus.Charset(), spans, words); });
}

// The tree text begins like a command's arguments, with the corpus; its end position is not used.
void Session::StoreTree(std::string_view arguments) {
    Arguments args(arguments, encoding_);
    OpenCorpus& corpus = *Corpus(args);
    const std::int64_t start = args.Number();
    args.Number();
    const std::vector<SentWord> words = ReadWordList(args);
    if (start < 0 || start > UINT32_MAX)
        throw Refusal("The position " + std::to_string(start) + " lies outside the corpus's text");
    Edit(corpus, [&](store::Transaction& transaction) {
        trelk::StoreTree(transaction, corpus.Charset(), static_cast<std::uint32_t>(start), words);
    });
}

// One transaction, and the answer only once it is committed.
void Session::Edit(OpenCorpus& corpus, const std::function<void(store::Transaction&)>& change) {
    // Whether or not the commit is reached, the next reading asks the database.
    corpus.Stored();
    corpus.WithConnection([&](store::Connection& connection) {
        store::Transaction transaction(connection);
        change(transaction);
        transaction.Commit();
    });
    out_.Line('y', "");
}

}  // namespace trelk
