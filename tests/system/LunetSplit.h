#pragma once

#include <QImage>
#include <QRect>

#include <functional>
#include <vector>

namespace system_test {

class ForeignWindow;

// Waits until the tag editor's window shows what a step expects; false when it never does.
using ShowsOnScreen = std::function<bool(const std::function<bool(const QImage&)>&)>;

// In a tag editor that shows one word of two characters, a click between them splits it, and each half is given
// the engine's analysis, the candidate table's first row. `boxes` ends as the two halves' word boxes; false, with
// the failure reported, when a step does not show.
bool SplitAndChooseFirstAnalyses(const ForeignWindow& lunet, const ShowsOnScreen& shows, std::vector<QRect>& boxes);

}  // namespace system_test
