/*
 * Bounds an ICU match by ICU's own time limit and by a steady clock deadline; the matcher keeps
 * this object's address, which must stay valid while it runs.
 */
#include "trelk/MatchDeadline.h"

namespace trelk {

MatchDeadline::MatchDeadline(icu::RegexMatcher& matcher, std::int32_t steps, std::chrono::milliseconds allowed)
    : allowed_(allowed), deadline_(std::chrono::steady_clock::now() + allowed) {
    UErrorCode status = U_ZERO_ERROR;
    matcher.setTimeLimit(steps, status);
    matcher.setMatchCallback(&MatchDeadline::InTime, this, status);
}

UBool MatchDeadline::InTime(const void* context, int32_t) {
    return std::chrono::steady_clock::now() < static_cast<const MatchDeadline*>(context)->deadline_;
}

}  // namespace trelk
