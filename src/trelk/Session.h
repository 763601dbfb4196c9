#pragma once

#include <functional>
#include <string>

#include "store/Transaction.h"
#include "trelk/DependencyLines.h"
#include "trelk/OpenCorpora.h"
#include "trelk/PendingExport.h"
#include "trelk/ReplyStream.h"
#include "trelk/Searches.h"
#include "trelk/SessionSettings.h"
#include "trelk/WordCounts.h"

namespace trelk {

class Arguments;

// The longest command line: a tree or sentence text of the longest sentences fits many times.
inline constexpr std::size_t kLineLimit = std::size_t{64} << 20;

// One engine's state between commands, and the dispatch of each command line to its work.
class Session {
public:
    explicit Session(ReplyStream& out) : out_(out), searches_(out, corpora_, settings_) {}

    // One line without its line feed. Answers as the command requires, and never throws.
    void Handle(const std::string& line);
    // Answers a line longer than kLineLimit, of which only the letter is known.
    void RefuseLongLine(char letter);

private:
    void Dispatch(char letter, std::string_view arguments);
    void Open(std::string_view arguments);
    void Modes(std::string_view arguments);
    void Counts(std::string_view arguments);
    void TextFilter(std::string_view arguments);
    void SentenceQuery(std::string_view arguments);
    void Context(std::string_view arguments);
    void CollocateCount(std::string_view arguments);
    void Candidates(std::string_view arguments);
    void SpanWords(std::string_view arguments);
    void Structure(std::string_view arguments);
    void StoreWords(std::string_view arguments);
    void StoreTree(std::string_view arguments);
    void Edit(OpenCorpus& corpus, const std::function<void(store::Transaction&)>& change);

    ReplyStream& out_;
    OpenCorpora corpora_;
    SessionSettings settings_;
    Searches searches_;
    DependencyLines dependency_;
    PendingExport export_;
    // Counts of Z, kept for the load and revision that they were made from.
    WordCountCache collocateCounts_;
};

}  // namespace trelk
