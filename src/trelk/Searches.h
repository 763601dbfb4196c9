#pragma once

#include <string_view>
#include <vector>

#include "trelk/DependencyLines.h"
#include "trelk/OpenCorpora.h"
#include "trelk/ReplyStream.h"
#include "trelk/SessionSettings.h"

namespace trelk {

// The queries that search a corpus in memory and send its hits or their words' counts: S, G, L, F, and D or W
// once their lines have come. Each throws Refusal for what it cannot answer; the closing E is the caller's,
// but for D and W.
class Searches {
public:
    Searches(ReplyStream& out, OpenCorpora& corpora, const SessionSettings& settings)
        : out_(out), corpora_(corpora), settings_(settings) {}

    void String(std::string_view arguments);
    void Tag(char letter, std::string_view arguments);
    void Filter(std::string_view arguments);
    // Answers the query, its closing E included, whatever happens.
    void Dependency(PendingDependencyQuery pending);

private:
    std::vector<bool> SourcesPassing(const CorpusData& data, const std::string& filter) const;

    ReplyStream& out_;
    OpenCorpora& corpora_;
    const SessionSettings& settings_;
};

}  // namespace trelk
