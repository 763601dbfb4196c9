#pragma once

#include <QtGlobal>

#include <algorithm>
#include <iterator>
#include <ranges>
#include <utility>

namespace platform {

// Qt and the windows count rows, columns, boxes and words in int, with -1 for none; the standard containers count
// in std::size_t. These are the two places where a container's count or position becomes such an int.

// A container's size as an int. Everything counted this way is shown in a window, far below the limit of an int.
template <std::ranges::sized_range Range>
int IntSize(const Range& range) {
    const auto size = std::ranges::size(range);
    Q_ASSERT(std::in_range<int>(size));
    return static_cast<int>(size);
}

// The position of an element of `range`, or -1 for its end.
template <std::ranges::random_access_range Range>
int IntPosition(const Range& range, std::ranges::iterator_t<const Range> element) {
    if (element == std::ranges::end(range)) return -1;
    return static_cast<int>(element - std::ranges::begin(range));
}

// The position of the first element that passes `test`, or -1 when none does.
template <std::ranges::random_access_range Range, class Test>
int IntFind(const Range& range, Test test) {
    return IntPosition(range, std::ranges::find_if(range, test));
}

}  // namespace platform
