/*
 * Reads one command line at a time and writes its reply. A line goes first to a dependency query
 * or an export that still waits for lines of its own, and otherwise to the handler that its first
 * letter selects. Handlers decode their arguments with the encoding that opening a corpus sets, so
 * that command has to come before those whose text depends on it. They do their work before
 * writing the reply, and what they throw is turned into a refusal in one place, where the closing
 * E of a query is also written.
 */
#include "trelk/Session.h"

#include <algorithm>
#include <charconv>
#include <exception>

#include "trelk/Arguments.h"
#include "trelk/RecordSentences.h"
#include "trelk/SentenceReplies.h"
#include "trelk/StoreTree.h"
#include "trelk/StoreWords.h"
#include "trelk/WordCounts.h"
#include "trelk/WordStructure.h"

namespace trelk {
namespace {

// Ties the name that a command gives to the charset the corpus is opened with and to the name its
// text converter is made from. The last two must mean the same encoding, or arguments and stored
// words would not match.
struct NamedCharset {
    std::string_view name;
    store::Charset charset;
    const char* icuName;
};

// Two spellings lead to the same Shift_JIS entry. Names are compared exactly, so "utf-8" in small
// letters is not found.
constexpr NamedCharset kEncodings[] = {{"Shift_JIS", store::Charset::ShiftJis, "Shift_JIS"},
                                       {"ShiftJIS", store::Charset::ShiftJis, "Shift_JIS"},
                                       {"EUC_JP", store::Charset::EucJp, "EUC-JP"},
                                       {"UTF-8", store::Charset::Utf8, "UTF-8"}};

// Gives a pointer into the constant table, good for the whole run, or null for an unknown name.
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

// The corpus as the display mode reads it.
const CorpusData& ShownReading(OpenCorpus& corpus, char displayMode) {
    // Called for its effect before Read(); its result is dropped.
    corpus.Data(displayMode == 'c');
    return corpus.Read(displayMode);
}

}  // namespace

// Routes a line by what is still pending. H and E belong to a dependency query only while one
// waits; at other times they are dispatched like any other letter. The output is flushed once the
// line has been dealt with.
void Session::Handle(const std::string& line) {
    if (line.empty()) return;
    const char letter = line[0];
    // The arguments start at the third character, after the letter and its separator; a shorter
    // line has none. The view points into the line, so it is good only during this call.
    const std::string_view arguments = line.size() > 2 ? std::string_view(line).substr(2) : std::string_view();
    if (dependency_.Waiting() && (letter == 'H' || letter == 'E')) {
        dependency_.Add(letter, arguments, settings_.encoding);
        if (dependency_.Complete()) searches_.Dependency(dependency_.Take());
    } else if (export_.Waiting()) {
        // An export that does not take the line leaves it to be dispatched as a command.
        if (!export_.Take(line, corpora_, out_)) Dispatch(letter, arguments);
    } else {
        if (dependency_.Waiting()) {
            // The query's own lines never came: it is answered, and this line is a command of its own.
            dependency_.Refuse("The dependency query ended before its H and E lines");
            searches_.Dependency(dependency_.Take());
        }
        Dispatch(letter, arguments);
    }
    out_.Flush();
    // After the answer, so that a first query does not wait for the image.
    corpora_.KeepImages();
}

// Only the letter of the line is at hand here. A dependency query still has to receive its H or E,
// or it would go on waiting, so it is marked as refused and given the line with empty arguments.
void Session::RefuseLongLine(char letter) {
    if (dependency_.Waiting() && (letter == 'H' || letter == 'E')) {
        dependency_.Refuse("A line of the dependency query is too long");
        dependency_.Add(letter, "", settings_.encoding);
        if (dependency_.Complete()) searches_.Dependency(dependency_.Take());
    } else {
        // The shift by 20 turns bytes into MB: a limit of 16777216 would be shown as 16.
        out_.Refuse("The command line is longer than " + std::to_string(kLineLimit >> 20) + " MB");
        if (IsQuery(letter)) out_.Line('E', "");
    }
    out_.Flush();
}

// The single place where errors of a handler become replies. Handlers can throw at any point
// before they write, and the client still gets a refusal and, for a query, its E.
void Session::Dispatch(char letter, std::string_view arguments) {
    try {
        switch (letter) {
            case 'O': Open(arguments); break;
            case 'M': Modes(arguments); break;
            case 'P': Counts(arguments); break;
            case 'J': {
                Arguments args(arguments, settings_.encoding);
                corpora_.Named(args, true);
                break;
            }
            case 'I': TextFilter(arguments); break;
            case 'S': searches_.String(arguments); break;
            case 'F': searches_.Filter(arguments); break;
            case 'Q': SentenceQuery(arguments); break;
            // Reached when no dependency query takes the E as its own. A bare E is echoed; one
            // with arguments gets no reply.
            case 'E':
                if (arguments.empty()) out_.Line('E', "");
                break;
            case 'C': Context(arguments); break;
            case 'Z': CollocateCount(arguments); break;
            case 'f': Candidates(arguments); break;
            case 'g': SpanWords(arguments); break;
            // A query that is complete at once is answered here; otherwise it stays pending and
            // Handle() feeds it the lines that follow.
            case 'D':
            case 'W':
                dependency_.Begin(letter, arguments, settings_.encoding, corpora_);
                if (dependency_.Complete()) searches_.Dependency(dependency_.Take());
                break;
            case 'K': export_.Begin(arguments, settings_.encoding, corpora_); break;
            case 'G':
            case 'L': searches_.Tag(letter, arguments); break;
            case 'Y': Structure(arguments); break;
            case 'u': StoreWords(arguments); break;
            case 'v': StoreTree(arguments); break;
            default: throw Refusal(std::string("Unknown command: ") + letter);
        }
        // A dependency query answers once its H and E lines have come.
        if (IsQuery(letter) && letter != 'D' && letter != 'W') out_.Line('E', "");
    } catch (const std::exception& error) {
        out_.Refuse(error.what());
        // D and W are not left out here, unlike after success: when they throw, this is where
        // their E comes from.
        if (IsQuery(letter)) out_.Line('E', "");
    }
}

// Reads the arguments twice, because the encoding needed to decode the first four strings is
// itself the fifth. The text filter is dropped at the start, even if opening then fails.
void Session::Open(std::string_view arguments) {
    settings_.textFilter.clear();
    // The encoding is the last argument, and is plain ASCII: read it first, then the rest in it.
    std::string encodingName;
    {
        const engine::Encoding utf8 = engine::Encoding::Utf8();
        Arguments probe(arguments, utf8);
        probe.Open();
        // Each turn overwrites the name, so that after five strings the last one, the encoding,
        // remains.
        for (int i = 0; i < 5; ++i) encodingName = probe.String();
        probe.Close();
    }
    const NamedCharset* named = FindEncoding(encodingName);
    if (!named) throw Refusal("Unknown engine encoding '" + encodingName + "'; use Shift_JIS, EUC_JP or UTF-8");
    // Must be set before the second reading below, which decodes with it, as do the commands that
    // follow.
    settings_.encoding = engine::Encoding(named->icuName);
    Arguments args(arguments, settings_.encoding);
    args.Open();
    const std::string name = args.String();
    store::Account account;
    account.server = args.String();
    account.user = args.String();
    account.password = args.String();
    corpora_.Open(name, std::move(account), named->charset, settings_.encoding);
    // Written only when opening did not throw, so it tells the client that the corpus can be used.
    out_.Line('y', "");
}

// Expects the query's letter, a blank and the display's letter: "w c" sets the query to w and the
// display to c. Both are checked before either is stored, so a refused command changes nothing.
// Success has no reply.
void Session::Modes(std::string_view arguments) {
    if (arguments.size() < 3 || arguments[1] != ' ') throw Refusal("The modes must be two letters, w or c");
    const char query = arguments[0];
    const char display = arguments[2];
    if ((query != 'w' && query != 'c') || (display != 'w' && display != 'c'))
        throw Refusal("The modes must be two letters, w or c");
    settings_.queryMode = query;
    settings_.displayMode = display;
}

// Named() may give null when called with true, and then there is no reply at all. The counts are
// copied out, so the line is written after the snapshot has been let go.
void Session::Counts(std::string_view arguments) {
    Arguments args(arguments, settings_.encoding);
    OpenCorpus* corpus = corpora_.Named(args, true);
    if (!corpus) return;
    store::CorpusInfo info;
    corpus->WithSnapshot([&](store::Snapshot& snapshot) { info = snapshot.Info(); });
    out_.Line('P', "(" + std::to_string(info.wordCount) + " " + std::to_string(info.distinctWordCount) + ")");
}

void Session::TextFilter(std::string_view arguments) {
    Arguments args(arguments, settings_.encoding);
    OpenCorpus* corpus = corpora_.Named(args, true);
    if (!corpus) return;
    // Stored before anything is counted, so an empty string clears the filter and ends the command
    // without a reply.
    settings_.textFilter = args.String();
    if (settings_.textFilter.empty()) return;
    std::vector<store::Source> sources;
    corpus->WithSnapshot([&](store::Snapshot& snapshot) { sources = snapshot.Sources(); });
    std::size_t passing = 0;
    // Adds 1 for each source whose name contains the filter anywhere, compared byte for byte: for
    // "a", the names "a1", "ba" and "c" give 2 of 3.
    for (const store::Source& source : sources) passing += source.name.find(settings_.textFilter) != std::string::npos;
    std::string& line = out_.BeginLine('I');
    corpus->Records(0).AppendString(
        line, std::to_string(passing) + " of " + std::to_string(sources.size()) + " sources match the text filter");
    out_.EndLine();
}

// Takes a number alone as a position and one behind an L as a sentence id: "L12" asks for sentence
// 12, "12" for the sentence around byte 12.
void Session::SentenceQuery(std::string_view arguments) {
    Arguments args(arguments, settings_.encoding);
    OpenCorpus& corpus = *corpora_.Named(args);
    const std::string where = args.Atom();
    std::uint32_t number = 0;
    const bool byId = where[0] == 'L';
    const std::string_view digits = std::string_view(where).substr(byId ? 1 : 0);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The number must use up the whole atom and be the last argument. A lone L, trailing letters
    // or a value above 4294967295 therefore also end in this reply. The E is written by hand, as Q
    // is not among the letters that IsQuery() knows.
    if (error != std::errc() || end != digits.data() + digits.size() || !args.AtClose()) {
        // The collocation page's condition line begins with the same letter.
        out_.Line('n', "Collocations are counted by Tavik itself, not by a query");
        out_.Line('E', "");
        return;
    }
    std::string payload;
    // The payload is filled inside and written outside, so a Refusal thrown while reading leaves
    // no half-written line.
    corpus.WithSnapshot([&](store::Snapshot& snapshot) {
        RecordWriter& records = corpus.Records(snapshot.Info().loadId);
        payload = byId ? SentenceById(snapshot, records, corpus.Name(), corpus.Charset(), number)
                       : SentenceByPosition(snapshot, records, corpus.Name(), corpus.Charset(), number);
    });
    out_.Line('R', payload);
}

void Session::Context(std::string_view arguments) {
    Arguments args(arguments, settings_.encoding);
    OpenCorpus& corpus = *corpora_.Named(args);
    const std::uint32_t position = args.Position();
    ContextUnits units;
    // Reads one side of the context. In "-5W" the sign is at 0, the digits start at 1 and the
    // number's end must be the last character. The order of the checks matters: *end is read only
    // once end is known to lie inside the atom. The std::min keeps the start within an empty atom.
    const auto unit = [&](char sign, std::uint32_t& count) {
        const std::string atom = args.Atom();
        std::uint32_t n = 0;
        const auto [end, error] =
            std::from_chars(atom.data() + std::min<std::size_t>(1, atom.size()), atom.data() + atom.size(), n);
        if (atom.size() < 3 || atom[0] != sign || error != std::errc() || end + 1 != atom.data() + atom.size() ||
            (*end != 'S' && *end != 'W'))
            throw Refusal("The context must be written as -1S +1S or -5W +5W");
        count = n;
        // Called for both sides, so the unit of the second atom is the one that counts for the
        // two.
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
    Arguments args(arguments, settings_.encoding);
    OpenCorpus& corpus = *corpora_.Named(args);
    const std::string surface = args.String();
    std::string payload;
    corpus.WithSnapshot([&](store::Snapshot& snapshot) {
        payload = CandidatesOf(snapshot, corpus.Records(snapshot.Info().loadId), corpus.Charset(), surface);
    });
    out_.Line('f', payload);
}

void Session::SpanWords(std::string_view arguments) {
    Arguments args(arguments, settings_.encoding);
    OpenCorpus& corpus = *corpora_.Named(args);
    // Two statements fix the order in which the positions are read; as arguments of one call,
    // their order would be unspecified.
    const std::uint32_t begin = args.Position();
    const std::uint32_t end = args.Position();
    std::string payload;
    corpus.WithSnapshot([&](store::Snapshot& snapshot) {
        payload =
            WordsOfSpan(snapshot, corpus.Records(snapshot.Info().loadId), corpus.Name(), corpus.Charset(), begin, end);
    });
    out_.Line('d', payload);
}

// Parses the whole list before the corpus is read, so a malformed list or an unknown attribute is
// refused without that work. Each group holds two numbers, which are read past, then a name and a
// value.
void Session::CollocateCount(std::string_view arguments) {
    Arguments args(arguments, settings_.encoding);
    OpenCorpus& corpus = *corpora_.Named(args);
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
        // The index in kNames is the attribute number handed to CountWords(), so the order of the
        // names matters: "pos" gives 4. Reaching the array's size means that no name matched.
        std::size_t attribute = 0;
        while (attribute < kNames.size() && kNames[attribute] != name) ++attribute;
        if (attribute == kNames.size()) throw Refusal("Unknown attribute '" + name + "'");
        values.emplace_back(attribute, value);
    }
    args.Close();
    const CorpusData& data = ShownReading(corpus, settings_.displayMode);
    // The member collocateCounts_ goes along with each call and so lives on between commands.
    out_.Line('Z', std::to_string(CountWords(data, corpus.Charset(), values, collocateCounts_)));
}

void Session::Structure(std::string_view arguments) {
    Arguments args(arguments, settings_.encoding);
    OpenCorpus& corpus = *corpora_.Named(args);
    // Numbers outside the 32-bit range are held to its ends rather than refused: -1 becomes 0 and
    // 5000000000 becomes 4294967295. Without the clamp the cast would wrap them to some other
    // position.
    const auto position = static_cast<std::uint32_t>(std::clamp<std::int64_t>(args.Number(), 0, UINT32_MAX));
    std::string payload;
    corpus.WithSnapshot([&](store::Snapshot& snapshot) {
        payload = WordStructureAt(snapshot, corpus.Records(snapshot.Info().loadId), corpus.Charset(), position);
    });
    out_.Line('T', payload);
}

// Both lists are parsed before Edit() opens a transaction, so a malformed command never touches
// the database. The call needs its trelk:: prefix, since the plain name would find this member
// function first.
void Session::StoreWords(std::string_view arguments) {
    Arguments args(arguments, settings_.encoding);
    OpenCorpus& corpus = *corpora_.Named(args);
    const std::vector<Span> spans = ReadSpans(args);
    const std::vector<SentWord> words = ReadWordList(args);
    Edit(corpus,
         [&](store::Transaction& transaction) { trelk::StoreWords(transaction, corpus.Charset(), spans, words); });
}

// The tree text begins like a command's arguments, with the corpus; its end position is not used.
void Session::StoreTree(std::string_view arguments) {
    Arguments args(arguments, settings_.encoding);
    OpenCorpus& corpus = *corpora_.Named(args);
    const std::uint32_t start = args.Position();
    // Reads past the end position, so that the word list comes next.
    args.Number();
    const std::vector<SentWord> words = ReadWordList(args);
    Edit(corpus,
         [&](store::Transaction& transaction) { trelk::StoreTree(transaction, corpus.Charset(), start, words); });
}

// One transaction, and the answer only once it is committed.
void Session::Edit(OpenCorpus& corpus, const std::function<void(store::Transaction&)>& change) {
    // Whether or not the commit is reached, the next reading asks the database.
    corpus.Stored();
    // An exception from the change skips Commit() and also the y below; Dispatch() then answers
    // with a refusal.
    corpus.WithConnection([&](store::Connection& connection) {
        store::Transaction transaction(connection);
        change(transaction);
        transaction.Commit();
    });
    out_.Line('y', "");
}

}  // namespace trelk
