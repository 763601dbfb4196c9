#pragma once

#include <QString>

#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/link/Request.h"

// The engine's commands as the programs write them. Each appends whole lines to a request. Texts are list-format
// strings; a result-set filter, word conditions, phrase boxes, trees and sentences come already written by their
// own records, in the engine encoding.
namespace engine::commands {

struct Login {
    QString corpus;
    QString server;
    QString user;
    QString password;
};

// O: connects to the corpus. The encoding name goes between double quotes, unescaped.
void Open(Request& request, const Login& login);
// M: the compound-word modes of queries and of the display.
void Modes(Request& request, bool compoundQuery, bool compoundDisplay);
void CorpusSize(Request& request, const QString& corpus);                             // P
void NameTable(Request& request, const QString& corpus);                              // J
void TextFilter(Request& request, const QString& corpus, const QString& textFilter);  // I

// S: a string search.
void StringSearch(Request& request, const QString& corpus, std::string_view resultFilter, const QString& expression,
                  bool ignoreCase, bool regularExpression);
// G (search) or L (word count): a tag query over the word conditions.
void TagQuery(Request& request, char letter, const QString& corpus, std::string_view resultFilter,
              std::string_view conditions);
// The corpus page's query: G with one condition that every sentence start meets.
void SentenceStarts(Request& request, const QString& corpus, std::string_view resultFilter);
// D (search, with a result-set filter) or W (word count, whose filter is empty): the head of a dependency query,
// which the phrase boxes (PhraseBox) and the edges (Edge) follow.
void DependencyQuery(Request& request, char letter, const QString& corpus, std::string_view resultFilter, int phrases,
                     int edges, int centrePhrase, int centreWord);
void PhraseBox(Request& request, std::string_view box);                  // H
void Edge(Request& request, int from, int to, const QString& relation);  // E (a b c)
// E alone: ends a batch of sentence requests or of export positions.
void EndBatch(Request& request);
// F: every sentence under the two filters.
void FilterQuery(Request& request, const QString& textFilter, std::string_view resultFilter, bool autoIncrement);

void SentenceAt(Request& request, const QString& corpus, long long position);  // Q by a word's position
void SentenceById(Request& request, const QString& corpus, long long id);      // Q by sentence id
// C: the context of a hit, so many sentences (or words) before and after.
void Context(Request& request, const QString& corpus, long long position, int before, int after, bool words);
void WordStructure(Request& request, const QString& corpus, long long position);  // Y
// K: an export to the path in a format such as Plain; the positions (ExportPosition) and EndBatch follow.
void Export(Request& request, const QString& corpus, const QString& path, const QString& format);
void ExportPosition(Request& request, long long position);
// Z: how many words have these attribute values.
void CollocateCount(Request& request, const QString& corpus, std::span<const std::pair<QString, QString>> values);

void StoreTree(Request& request, std::string_view tree);                                      // v
void FetchSentence(Request& request, const QString& corpus, long long begin, long long end);  // g
void Candidates(Request& request, const QString& corpus, const QString& surface);             // f
// u: stores the words of the sentence text over the spans.
void StoreWords(Request& request, const QString& corpus, std::span<const std::pair<long long, long long>> spans,
                std::string_view sentence);

}  // namespace engine::commands
