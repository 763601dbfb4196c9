/*
 * Adds a wall-clock bound to an ICU matcher's own step limit, through a callback that stops the
 * match by returning false.
 */
#include "engine/text/MatchDeadline.h"

namespace engine {

MatchDeadline::MatchDeadline(icu::RegexMatcher& matcher, std::int32_t steps, std::chrono::milliseconds allowed)
    : allowed_(allowed) {
    UErrorCode status = U_ZERO_ERROR;
    matcher.setTimeLimit(steps, status);
    matcher.setMatchCallback(&MatchDeadline::InTime, this, status);
}

UBool MatchDeadline::InTime(const void* context, int32_t) {
    const auto& bound = *static_cast<const MatchDeadline*>(context);
    const auto now = std::chrono::steady_clock::now();
    // With 2000 ms allowed, a first tick at t sets t + 2000 ms, and a tick at exactly that time
    // stops the match.
    if (bound.deadline_ == std::chrono::steady_clock::time_point{}) bound.deadline_ = now + bound.allowed_;
    return now < bound.deadline_;
}

}  // namespace engine
