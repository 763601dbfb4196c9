/*
 * Turns a D or W line and its H and E lines into one pending query. Begin reads the line's counts,
 * Add parses and counts down each later line, and Take hands the result over. Exceptions caught
 * while parsing become the query's refusal text, so the countdown can go on after a fault.
 */
#include "trelk/DependencyLines.h"

#include <limits>

#include "trelk/Arguments.h"
#include "trelk/OpenCorpora.h"
#include "trelk/Refusal.h"

namespace trelk {

void DependencyLines::Begin(char letter, std::string_view arguments, const engine::Encoding& encoding,
                            OpenCorpora& corpora) {
    waiting_ = true;
    // Until the counts are read, every H and E line belongs to this query.
    remaining_ = std::numeric_limits<std::size_t>::max();
    // Resets every other field to its default, so no refusal or phrase of an earlier query carries
    // over.
    query_ = {letter};
    Arguments args(arguments, encoding);
    try {
        // A corpus that is refused must not stop the reading here, since the counts further on
        // tell how many lines to take.
        try {
            query_.corpus = corpora.Named(args);
        } catch (const Refusal& error) {
            query_.refusal = error.what();
        }
        if (letter == 'D') query_.filter = args.Atom();
        const std::int64_t phrases = args.Number();
        const std::int64_t edges = args.Number();
        args.Number();
        const std::int64_t centrePhrase = args.Number();
        const std::int64_t centreWord = args.Number();
        if (phrases < 0 || edges < 0 || phrases + edges > 4096) throw Refusal("The dependency query is too large");
        // Set before the centre is checked, so a bad centre still leaves the right count: 2
        // phrases and 4 edges wait for 6 lines.
        remaining_ = static_cast<std::size_t>(phrases + edges);
        query_.phrases = static_cast<std::size_t>(phrases);
        if (centrePhrase < 1 || centreWord < 1) throw Refusal("The centre word is not one of the query's words");
        query_.query.centrePhrase = static_cast<std::size_t>(centrePhrase - 1);
        query_.query.centreBox = static_cast<std::size_t>(centreWord - 1);
    } catch (const std::exception& error) {
        Refuse(error.what());
    }
}

void DependencyLines::Add(char letter, std::string_view arguments, const engine::Encoding& encoding) {
    if (query_.refusal.empty()) {
        try {
            Arguments args(arguments, encoding);
            if (letter == 'E') {
                query_.query.AddEdge(args);
            } else if (query_.query.phrases.size() < query_.phrases) {
                query_.query.phrases.push_back(DependencyQuery::ReadPhrase(args));
            } else {
                throw Refusal("The dependency query has more H lines than it announced");
            }
        } catch (const std::exception& error) {
            query_.refusal = error.what();
        }
    }
    // A refused query still counts its lines, unparsed.
    if (remaining_ > 0) --remaining_;
}

void DependencyLines::Refuse(const std::string& reason) {
    if (query_.refusal.empty()) query_.refusal = reason;
}

PendingDependencyQuery DependencyLines::Take() {
    waiting_ = false;
    return std::move(query_);
}

}  // namespace trelk
