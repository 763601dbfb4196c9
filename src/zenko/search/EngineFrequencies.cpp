/*
 * Turns the engine's asynchronous replies into one blocking answer. Ask sends all queries in a
 * single request and waits, while OnReceiveLines fills answer_ from the reader thread; mutex_
 * guards the state they share. Counts are kept in order of arrival, and the wait ends when all are
 * in, when the engine refuses, or when no count comes within the time limit.
 */
#include "zenko/search/EngineFrequencies.h"

#include "engine/link/Commands.h"
#include "engine/link/EngineEncoding.h"
#include "engine/link/EngineLink.h"
#include "engine/link/Replies.h"
#include "engine/model/Corpus.h"
#include "engine/text/ListFormatException.h"
#include "kwicoption/AppSettings.h"
#include "platform/Positions.h"
#include "zenko/search/CShellDlg2.h"

namespace zenko {

EngineFrequencies::EngineFrequencies(CShellDlg2& pane) : pane_(pane), encoding_(engine::EngineEncoding()) {}

FrequencySource::Answer EngineFrequencies::Ask(const engine::Corpus& corpus, const std::vector<Query>& queries,
                                               const std::function<void(int)>& answered) {
    engine::Request request(encoding_);
    engine::commands::Open(request, {corpus.corpusName, corpus.server, corpus.user, corpus.password});
    engine::commands::CorpusSize(request, corpus.corpusName);
    for (const Query& query : queries) engine::commands::CollocateCount(request, corpus.corpusName, query);
    {
        // The state is reset before the send, because the first replies can arrive before
        // SendCommand returns.
        const std::lock_guard lock(mutex_);
        answer_ = Answer();
        expected_ = queries.size();
        listening_ = true;
        refused_ = false;
    }
    if (!pane_.SendCommand(this, request)) {
        const std::lock_guard lock(mutex_);
        listening_ = false;
        // A request that could not be sent is reported like a timeout, with no frequencies.
        answer_.timedOut = true;
        return answer_;
    }
    std::unique_lock lock(mutex_);
    std::size_t told = 0;
    while (answer_.frequencies.size() < expected_ && !refused_) {
        const std::size_t before = answer_.frequencies.size();
        // The limit applies to each wait, not to the whole request, so a long list may take many
        // times kTimeoutMs. A corpus size alone does not end or extend the wait.
        const bool moved = arrived_.wait_for(lock, std::chrono::milliseconds(kTimeoutMs),
                                             [&] { return answer_.frequencies.size() > before || refused_; });
        if (!moved) {
            answer_.timedOut = true;
            break;
        }
        while (told < answer_.frequencies.size()) {
            ++told;
            // The callback runs unlocked, so the reader thread can go on storing counts. Three
            // counts arriving together are still told as 1, 2 and 3.
            lock.unlock();
            answered(platform::ToInt(told));
            lock.lock();
        }
    }
    listening_ = false;
    Answer answer = std::move(answer_);
    lock.unlock();
    // Stopping the link keeps late counts from being taken for the next request's. It happens
    // after the unlock, so that a reader waiting for mutex_ is not held up.
    if (answer.timedOut) pane_.Link().Stop();
    return answer;
}

// On the link's reader thread.
void EngineFrequencies::OnReceiveLines(std::span<const std::string_view> lines) {
    const std::lock_guard lock(mutex_);
    if (!listening_) return;
    for (const std::string_view line : lines) {
        const char letter = engine::replies::Letter(line);
        const std::string_view payload = engine::replies::Payload(line);
        try {
            if (letter == 'Z') {
                answer_.frequencies.push_back(engine::replies::ReadCount(payload, encoding_));
            } else if (letter == 'P') {
                answer_.corpusSize = engine::replies::ReadCorpusSize(payload, encoding_).words;
            } else if (letter == 'n') {
                answer_.problems << QStringLiteral("コマンド実行エラー：\n\n  %1").arg(encoding_.Decode(line));
                refused_ = true;
            }
        } catch (const engine::ListFormatException& error) {
            if (letter == 'Z') {
                // An unreadable count is stored as 0, which keeps later counts in their places and
                // lets the total reach expected_.
                answer_.frequencies.push_back(0);
                answer_.problems << QStringLiteral("構文エラー\nコマンド: Z\n\n%1").arg(encoding_.Decode(line));
            } else {
                answer_.problems
                    << QStringLiteral("構文エラー: %1\nコマンド: P\n\n%2").arg(error.Message(), encoding_.Decode(line));
            }
        }
    }
    arrived_.notify_one();
}

}  // namespace zenko
