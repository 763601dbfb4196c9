#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "trelk/DependencyQuery.h"
#include "trelk/Hit.h"
#include "trelk/OpenCorpus.h"
#include "trelk/ReplyStream.h"
#include "trelk/WordCounts.h"

namespace trelk {

class Arguments;

// A D or W line whose H and E lines are still coming.
struct PendingDependencyQuery {
    char letter = 'D';
    OpenCorpus* corpus = nullptr;
    std::string filter = "0";
    std::size_t phrases = 0;
    DependencyQuery query;
    std::string refusal;  // the first reason to refuse it, given once its lines have come
};

// The longest command line: a tree or sentence text of the longest sentences fits many times.
inline constexpr std::size_t kLineLimit = std::size_t{64} << 20;

// One engine's state between commands, and the dispatch of each command line to its work.
class Session {
public:
    explicit Session(ReplyStream& out) : out_(out) {}

    // One line without its line feed. Answers as the command requires, and never throws.
    void Handle(const std::string& line);
    // Answers a line longer than kLineLimit, of which only the letter is known.
    void RefuseLongLine(char letter);

private:
    enum class Pending { None, DependencyLines, ExportPositions };

    void Dispatch(char letter, std::string_view arguments);
    void Open(std::string_view arguments);
    void Modes(std::string_view arguments);
    void Counts(std::string_view arguments);
    void TextFilter(std::string_view arguments);
    void StringQuery(std::string_view arguments);
    void TagQuery(char letter, std::string_view arguments);
    void FilterQuery(std::string_view arguments);
    void SentenceQuery(std::string_view arguments);
    void Context(std::string_view arguments);
    void CollocateCount(std::string_view arguments);
    void Candidates(std::string_view arguments);
    void SpanWords(std::string_view arguments);
    void BeginDependencyQuery(char letter, std::string_view arguments);
    void ContinueDependencyQuery(char letter, std::string_view arguments);
    void FinishDependencyQuery();
    void BeginExport(std::string_view arguments);
    void ContinueExport(const std::string& line);

    // The corpus that the arguments name, which an O must have opened. Silent commands get null for one whose O
    // failed; others get a Refusal.
    OpenCorpus* Corpus(Arguments& arguments, bool silentIfFailed = false);
    OpenCorpus& LastOpened();
    std::vector<bool> SourcesPassing(const CorpusData& data, const std::string& filter) const;
    void Refuse(const std::string& reason);

    ReplyStream& out_;
    engine::Encoding encoding_ = engine::Encoding("Shift_JIS");
    std::map<std::string, std::unique_ptr<OpenCorpus>> corpora_;
    std::set<std::string> failed_;
    std::string lastOpened_;
    bool lastOpenFailed_ = false;
    std::string textFilter_;
    char queryMode_ = 'w';
    char displayMode_ = 'w';
    Pending pending_ = Pending::None;
    std::size_t pendingLines_ = 0;
    PendingDependencyQuery dependency_;
    // Counts of Z, kept for the load and revision that they were made from.
    WordCountCache collocateCounts_;
};

}  // namespace trelk
