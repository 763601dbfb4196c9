#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <span>
#include <string_view>

#include "engine/model/Corpus.h"
#include "engine/text/Encoding.h"
#include "zenko/search/ReplyBatch.h"

namespace zenko {

// Matches the engine's lines to the requests that were sent, in order, and parses them. Every request that expects
// an answer is announced with Expect before it is written and ends with an "E" line, so the lines between belong
// to that request's corpus, whatever the user has selected meanwhile. Lines that arrive when no answer is
// expected (after Abort, say) are dropped.
//
// Expect and Clear come from the main thread, Parse from the console's reader thread.
class ReplyDispatcher {
public:
    struct Answer {
        reply::AnswerKind kind = reply::AnswerKind::Search;
        engine::Corpus corpus;  // a copy: its name table fills from the answer's J lines
        engine::Encoding encoding;
        // An answer without an "E" line, such as an export's, ends with its so many "y" or "n" lines.
        int replies = 0;
        bool refused = false;      // one of those lines was "n"
        std::uint64_t ticket = 0;  // the sender's number for the request, given back with its end
    };

    void Expect(Answer answer);
    // Forgets every expected answer; batches parsed before it are stale from then on.
    void Clear();
    bool Waiting() const;
    // Counts the calls of Clear.
    std::uint64_t Generation() const;

    // The generation in which the batch was parsed goes to `generation`, taken under the same lock.
    ReplyBatch Parse(std::span<const std::string_view> lines, std::uint64_t* generation = nullptr);

private:
    void ParseLine(std::string_view line, Answer& answer, ReplyBatch& batch);
    static void AddItem(std::string_view line, Answer& answer, ReplyBatch& batch);

    mutable std::mutex mutex_;
    std::deque<Answer> answers_;
    std::uint64_t generation_ = 0;
};

// "構文エラー: …": the box for a reply that did not parse.
QString SyntaxErrorText(const QString& message, char letter, int position, const QString& line);

}  // namespace zenko
