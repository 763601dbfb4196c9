/*
 * Passes batches of sentences from a parsing thread to its caller through a bounded queue. Read
 * fills a batch and Push queues it, waiting while the queue is full; Next takes batches out and
 * returns used ones to a spare list, from which Push draws. One mutex guards the queue, the
 * spares, the flags and the error, and one condition variable serves both sides, so a notification
 * goes to all waiters.
 */
#include "morvane/ParsingThread.h"

#include "morvane/CorpusParser.h"
#include "morvane/ParseError.h"
#include "morvane/SourceFile.h"

namespace morvane {
namespace {

constexpr std::size_t kBatchSentences = 1000;
constexpr std::size_t kBatchesAhead = 4;

// Stops the reading from inside the visitor.
struct Stopped {};

}  // namespace

// The thread starts here and uses the other members at once, so `thread_` must stay the last one
// declared.
ParsingThread::ParsingThread(std::filesystem::path path, CorpusFormat format)
    : path_(std::move(path)), format_(format), thread_([this] { Run(); }) {}

ParsingThread::~ParsingThread() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

bool ParsingThread::Next(Batch& batch) {
    std::unique_lock lock(mutex_);
    if (!batch.sentences.empty()) spare_.push_back(std::move(batch));
    changed_.wait(lock, [this] { return !queue_.empty() || finished_; });
    if (queue_.empty()) {
        if (error_) std::rethrow_exception(error_);
        return false;
    }
    batch = std::move(queue_.front());
    queue_.pop_front();
    changed_.notify_all();
    return true;
}

void ParsingThread::Run() {
    try {
        Read();
    } catch (const Stopped&) {
    } catch (...) {
        const std::lock_guard lock(mutex_);
        error_ = std::current_exception();
    }
    {
        const std::lock_guard lock(mutex_);
        finished_ = true;
    }
    changed_.notify_all();
}

void ParsingThread::Read() {
    Batch batch;
    std::size_t used = 0;
    std::uint64_t current = 0;
    CorpusParser parser(
        format_,
        [&](ParsedSentence& sentence) {
            // The parser gets the old sentence's memory back, to fill with the next.
            if (used < batch.sentences.size()) {
                std::swap(batch.sentences[used], sentence);
            } else {
                batch.sentences.push_back(std::move(sentence));
            }
            // A line's bytes are added only after its visit, so those of the line that fills a
            // batch count towards the next one.
            if (++used >= kBatchSentences && !Push(batch, used)) throw Stopped();
        },
        [&](std::uint64_t line, const std::string& text) {
            batch.warnings.push_back(Place(path_, line) + "warning: " + text);
        });
    try {
        const SourceFile file(path_);
        file.ForEachLine(
            [&](std::string_view line, std::uint64_t number) {
                current = number;
                parser.Read(line, number);
            },
            [&](std::uint64_t bytes) { batch.bytes += bytes; });
        parser.Finish();
    } catch (const ParseError& error) {
        // What came before the fault is handed over first, its warnings above all.
        if (!Push(batch, used)) throw Stopped();
        throw Placed(path_, current, error);
    }
    // This last batch may hold no sentences, only bytes or warnings, so a caller must go by the
    // result of Next and not take an empty batch for the end.
    Push(batch, used);
}

bool ParsingThread::Push(Batch& batch, std::size_t& used) {
    // Sentences past `used` are left from an earlier use of the batch: a spare of 1000 that
    // received 300 new ones is cut to 300 here.
    batch.sentences.resize(used);
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return queue_.size() < kBatchesAhead || stopping_; });
    if (stopping_) return false;
    queue_.push_back(std::move(batch));
    changed_.notify_all();
    if (spare_.empty()) {
        batch = Batch();
    } else {
        // Its old sentences stay in place, for Read to swap out one by one.
        batch = std::move(spare_.back());
        spare_.pop_back();
        batch.warnings.clear();
        batch.bytes = 0;
    }
    used = 0;
    return true;
}

}  // namespace morvane
