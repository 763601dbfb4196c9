#pragma once

#include <unicode/regex.h>

#include <chrono>

namespace engine {

// A bound in time on each match of an ICU matcher. ICU's own limit counts the matcher's steps, and a step takes the
// longer the more state a pattern carries: a pattern of a few hundred nested quantifiers ran for half a minute
// within a limit meant as two seconds. So the matcher also asks, at each of its ticks, whether the match has run
// past its time.
class MatchDeadline {
public:
    // Gives the matcher, which must not outlive this, `steps` of its steps and at most `allowed` for each match.
    MatchDeadline(icu::RegexMatcher& matcher, std::int32_t steps, std::chrono::milliseconds allowed);
    MatchDeadline(const MatchDeadline&) = delete;
    MatchDeadline& operator=(const MatchDeadline&) = delete;

    // Before each match. The clock is read first at the match's first tick, so that the many short matches, which
    // end before one, never read it; the bound is so late by at most a tick.
    void Start() { deadline_ = {}; }
    // Whether a match ended because it took too long, by either measure.
    static bool TookTooLong(UErrorCode status) {
        return status == U_REGEX_TIME_OUT || status == U_REGEX_STOPPED_BY_CALLER;
    }

private:
    static UBool InTime(const void* context, int32_t steps);

    std::chrono::milliseconds allowed_;
    // None until the running match's first tick.
    mutable std::chrono::steady_clock::time_point deadline_;
};

}  // namespace engine
