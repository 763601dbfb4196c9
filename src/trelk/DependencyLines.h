#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/text/Encoding.h"
#include "trelk/DependencyQuery.h"

namespace trelk {

class OpenCorpora;
class OpenCorpus;

// A D or W line whose H and E lines have come.
struct PendingDependencyQuery {
    char letter = 'D';
    OpenCorpus* corpus = nullptr;
    std::string filter = "0";
    std::size_t phrases = 0;
    DependencyQuery query;
    std::string refusal;  // the first reason to refuse it, given once its lines have come
};

// Gathers a D or W line and the H and E lines that it announces. A fault in any of them is kept, to be given once
// the last line has come, so that no line of the query is taken for a command of its own.
class DependencyLines {
public:
    void Begin(char letter, std::string_view arguments, const engine::Encoding& encoding, OpenCorpora& corpora);
    // Whether a query has begun and not been taken.
    bool Waiting() const { return waiting_; }
    // Whether every line that the query announced has come.
    bool Complete() const { return waiting_ && remaining_ == 0; }
    // One H or E line of the query.
    void Add(char letter, std::string_view arguments, const engine::Encoding& encoding);
    // Keeps `reason` as the query's refusal, unless it has one already.
    void Refuse(const std::string& reason);
    // The query as its lines gave it, which no longer waits.
    PendingDependencyQuery Take();

private:
    bool waiting_ = false;
    std::size_t remaining_ = 0;
    PendingDependencyQuery query_;
};

}  // namespace trelk
