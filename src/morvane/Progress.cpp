/*
 * Shows a load's advance as a percentage of its bytes. On a terminal Show redraws one unfinished
 * line, which Print wipes before other text and draws again after it; elsewhere whole lines are
 * written.
 */
#include "morvane/Progress.h"

#include <unistd.h>

#include <algorithm>

namespace morvane {

// A total of at least 1 keeps Percent from dividing by zero when there is nothing to read.
Progress::Progress(std::FILE* out, std::uint64_t totalBytes)
    : out_(out), terminal_(isatty(fileno(out)) != 0), totalBytes_(std::max<std::uint64_t>(totalBytes, 1)) {}

void Progress::BeginFile(const std::string& name, std::size_t index, std::size_t count) {
    file_ = name + " (" + std::to_string(index + 1) + " of " + std::to_string(count) + ")";
    if (terminal_) {
        Show();
    } else {
        Say("Reading " + file_);
    }
}

void Progress::Advance(std::uint64_t bytes) {
    doneBytes_ += bytes;
    const unsigned percent = Percent();
    // Without a terminal a line is due only when a new tenth is reached: going from 19 to 20
    // prints "20%", and a jump from 9 to 35 prints just "30%".
    if (terminal_ ? percent == shownPercent_ : percent / 10 == shownPercent_ / 10) return;
    shownPercent_ = percent;
    if (terminal_) {
        Show();
    } else {
        Say(std::to_string(percent / 10 * 10) + "%");
    }
}

void Progress::Say(const std::string& text) {
    Print(out_, text);
}

void Progress::Warn(const std::string& text) {
    Print(stderr, text);
}

void Progress::Print(std::FILE* to, const std::string& text) {
    // The wipe goes to `out_` and is flushed even when the text goes to the standard error, so
    // that it is sent before the text.
    if (lineOpen_) std::fputs("\r\033[K", out_);
    std::fflush(out_);
    std::fprintf(to, "%s\n", text.c_str());
    std::fflush(to);
    lineOpen_ = false;
    if (terminal_ && !file_.empty()) Show();
}

unsigned Progress::Percent() const {
    return static_cast<unsigned>(std::min<std::uint64_t>(100, doneBytes_ * 100 / totalBytes_));
}

void Progress::Show() {
    std::fprintf(out_, "\r\033[KReading %s: %u%%", file_.c_str(), Percent());
    lineOpen_ = true;
    std::fflush(out_);
}

}  // namespace morvane
