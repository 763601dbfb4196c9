#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "morvane/Formats.h"
#include "morvane/ParsedSentence.h"

namespace morvane {

// Reads and parses one file on a thread of its own while the caller stores the sentences before, since the two
// take about as long. It stays a few batches ahead, so its memory is that of a few thousand sentences. The batches
// that the caller has done with come back to be filled again, so that the words' memory is neither allocated anew
// nor freed on the caller's thread, where it would wait on this one's allocations.
class ParsingThread {
public:
    struct Batch {
        std::vector<ParsedSentence> sentences;
        std::vector<std::string> warnings;  // with their file and line
        std::uint64_t bytes = 0;            // of the file, read for this batch
    };

    ParsingThread(std::filesystem::path path, CorpusFormat format);
    ParsingThread(const ParsingThread&) = delete;
    ParsingThread& operator=(const ParsingThread&) = delete;
    // Asks the thread to stop, and joins it.
    ~ParsingThread();

    // False at the end of the file. Throws the reader's ParseError once the batches before it have been taken.
    // What `batch` held before is taken back for reuse.
    bool Next(Batch& batch);

private:
    void Run();
    void Read();
    // Hands over the first `used` sentences of the batch, and puts a spare one in its place, with `used` at 0.
    // False when the thread has been asked to stop.
    bool Push(Batch& batch, std::size_t& used);

    std::filesystem::path path_;
    CorpusFormat format_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Batch> queue_;
    std::vector<Batch> spare_;
    bool finished_ = false;
    bool stopping_ = false;
    std::exception_ptr error_;
    std::thread thread_;
};

}  // namespace morvane
