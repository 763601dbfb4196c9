#include "support/FirstAnswer.h"

#include <unistd.h>

#include <chrono>
#include <thread>

#include "support/CorpusImages.h"
#include "trelk/ReplyStream.h"
#include "trelk/Session.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

// Reads the engine's replies until the pipe closes, and notes when the first line that ends a query came.
Clock::time_point ReadUntilClosed(int fd) {
    Clock::time_point answered{};
    std::string pending;
    char buffer[65536];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) {
        if (answered != Clock::time_point{}) continue;
        pending.append(buffer, static_cast<std::size_t>(n));
        if (pending.starts_with("E \n") || pending.find("\nE \n") != std::string::npos) answered = Clock::now();
        pending.erase(0, pending.size() > 3 ? pending.size() - 3 : 0);
    }
    return answered;
}

// The time from the open to the end of the query's answer, in seconds.
double AnswerOnce(const std::string& open, const std::string& query) {
    int ends[2];
    if (::pipe(ends) != 0) return 0;
    Clock::time_point answered;
    std::thread reader([&] { answered = ReadUntilClosed(ends[0]); });
    const Clock::time_point start = Clock::now();
    {
        trelk::ReplyStream out(ends[1]);
        trelk::Session session(out);
        session.Handle(open);
        session.Handle(query);
    }
    ::close(ends[1]);
    reader.join();
    ::close(ends[0]);
    return std::chrono::duration<double>(answered - start).count();
}

}  // namespace

void TimeFirstAnswer(benchmark::State& state, const std::string& open, const std::string& query, bool cold) {
    if (!cold) AnswerOnce(open, query);
    for (auto _ : state) {
        if (cold) RemoveCorpusImages();
        const double seconds = AnswerOnce(open, query);
        if (seconds <= 0) state.SkipWithError("the engine gave no answer");
        state.SetIterationTime(seconds);
    }
}

}  // namespace bench
