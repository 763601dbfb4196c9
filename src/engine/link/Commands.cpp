/*
 * Builds the engine's commands as text in a Request that the caller supplies, and keeps nothing
 * between calls. Most commands start through Head, which leaves a parenthesis open for the command
 * to close, and each line finishes with End. Texts and numbers go through String, Atom or Number,
 * while parts already in list format go in unchanged through Raw. Dependency queries and exports
 * span several lines, so their head has to be appended before the lines that belong to it.
 */
#include "engine/link/Commands.h"

namespace engine::commands {
namespace {

// "X (corpus" — the opening of most commands.
Request& Head(Request& request, char letter, const QString& corpus) {
    // The parenthesis stays open, so every command built on this must close it after its last
    // argument.
    return request.Begin(letter).Open().String(corpus);
}

Request& Positioned(Request& request, char letter, const QString& corpus, long long position) {
    return Head(request, letter, corpus).Blank().Number(position);
}

}  // namespace

void Open(Request& request, const Login& login) {
    request.Begin('O').Open();
    // Nothing in the line names these fields, so their order is what tells them apart.
    for (const QString* text : {&login.corpus, &login.server, &login.user, &login.password}) {
        request.String(*text).Blank();
    }
    request.Put('"').Raw(request.GetEncoding().Name()).Put('"').Blank().Close().End();
}

void Modes(Request& request, bool compoundQuery, bool compoundDisplay) {
    // Compound words on for queries and off for the display give the arguments "c w", without
    // parentheses.
    request.Begin('M').Put(compoundQuery ? 'c' : 'w').Blank().Put(compoundDisplay ? 'c' : 'w').End();
}

void CorpusSize(Request& request, const QString& corpus) {
    Head(request, 'P', corpus).Close().End();
}

void NameTable(Request& request, const QString& corpus) {
    Head(request, 'J', corpus).Close().End();
}

void TextFilter(Request& request, const QString& corpus, const QString& textFilter) {
    Head(request, 'I', corpus).Blank().String(textFilter).Close().End();
}

void StringSearch(Request& request, const QString& corpus, std::string_view resultFilter, const QString& expression,
                  bool ignoreCase, bool regularExpression) {
    Head(request, 'S', corpus).Blank().Raw(resultFilter).Blank().String(expression);
    // With case ignored and no regular expression this adds " ((IgnoreCase 1) (UseRegExp 0) ))".
    // The last two parentheses end the option list and the one Head opened, which is why no Close
    // follows.
    request.Raw(" ((IgnoreCase ").Number(ignoreCase ? 1 : 0).Raw(") (UseRegExp ").Number(regularExpression ? 1 : 0);
    request.Raw(") ))").End();
}

void TagQuery(Request& request, char letter, const QString& corpus, std::string_view resultFilter,
              std::string_view conditions) {
    // The first Close ends the list around the conditions, the second the command.
    Head(request, letter, corpus).Blank().Raw(resultFilter).Blank().Open().Raw(conditions).Close().Close().End();
}

void SentenceStarts(Request& request, const QString& corpus, std::string_view resultFilter) {
    std::string condition = "(0 0 morph ";
    // TagQuery passes conditions through Raw, so the quoted word must be in the engine encoding
    // already.
    condition += request.GetEncoding().Encode(u"\"BOS\"");
    condition += " ) ";
    TagQuery(request, 'G', corpus, resultFilter, condition);
}

void DependencyQuery(Request& request, char letter, const QString& corpus, std::string_view resultFilter, int phrases,
                     int edges, int centrePhrase, int centreWord) {
    Head(request, letter, corpus).Blank();
    // An empty filter is left out together with its blank, so the numbers follow the corpus
    // directly.
    if (!resultFilter.empty()) request.Raw(resultFilter).Blank();
    // Three phrases, two edges, centre phrase 1 and centre word 0 give "3 2 0 1 0 "; the third
    // number is fixed at 0.
    for (const int number : {phrases, edges, 0, centrePhrase, centreWord}) request.Number(number).Blank();
    request.Close().End();
}

void PhraseBox(Request& request, std::string_view box) {
    request.Begin('H').Raw(box).End();
}

void Edge(Request& request, int from, int to, const QString& relation) {
    request.Begin('E').Open().Number(from).Blank().Number(to).Blank().Atom(relation).Close().End();
}

void EndBatch(Request& request) {
    // The letter stands alone here, whereas Edge writes the same letter with a list after it.
    request.BeginBare().Put('E').End();
}

void FilterQuery(Request& request, const QString& textFilter, std::string_view resultFilter, bool autoIncrement) {
    request.Begin('F').Open().String(textFilter).Blank().Raw(resultFilter).Blank();
    request.Number(autoIncrement ? 1 : 0).Blank().Close().End();
}

void SentenceAt(Request& request, const QString& corpus, long long position) {
    Positioned(request, 'Q', corpus, position).Close().End();
}

void SentenceById(Request& request, const QString& corpus, long long id) {
    // The L sets an id apart from a position: id 42 is written "L42", while SentenceAt writes a
    // plain 42.
    Head(request, 'Q', corpus).Raw(" L").Number(id).Close().End();
}

void Context(Request& request, const QString& corpus, long long position, int before, int after, bool words) {
    const char unit = words ? 'W' : 'S';
    // The signs are literal, so both counts are passed without one: 2 before and 3 after, in
    // words, give " -2W +3W".
    Positioned(request, 'C', corpus, position).Raw(" -").Number(before).Put(unit).Raw(" +").Number(after).Put(unit);
    request.Close().End();
}

void WordStructure(Request& request, const QString& corpus, long long position) {
    Positioned(request, 'Y', corpus, position).Blank().Close().End();
}

void Export(Request& request, const QString& corpus, const QString& path, const QString& format) {
    Head(request, 'K', corpus).Blank().String(path).Blank().Atom(format).Close().End();
}

void ExportPosition(Request& request, long long position) {
    request.BeginBare().Number(position).End();
}

void CollocateCount(Request& request, const QString& corpus, std::span<const std::pair<QString, QString>> values) {
    Head(request, 'Z', corpus).Blank().Open();
    for (const auto& [attribute, value] : values) {
        // The Close matches the parenthesis inside the raw text, so each pair is a complete
        // condition of its own.
        request.Raw("(0 0 ").String(attribute).Blank().String(value).Close().Blank();
    }
    request.Close().Close().End();
}

void StoreTree(Request& request, std::string_view tree) {
    request.Begin('v').Raw(tree).End();
}

void FetchSentence(Request& request, const QString& corpus, long long begin, long long end) {
    Positioned(request, 'g', corpus, begin).Blank().Number(end).Close().End();
}

void Candidates(Request& request, const QString& corpus, const QString& surface) {
    Head(request, 'f', corpus).Blank().String(surface).Close().End();
}

void StoreWords(Request& request, const QString& corpus, std::span<const std::pair<long long, long long>> spans,
                std::string_view sentence) {
    Head(request, 'u', corpus).Blank().Open();
    // Spans 10 to 12 and 12 to 15 become "(10 12) (12 15) " inside the list opened above.
    for (const auto& [begin, end] : spans) request.Open().Number(begin).Blank().Number(end).Close().Blank();
    request.Close().Blank().Raw(sentence).Close().End();
}

}  // namespace engine::commands
