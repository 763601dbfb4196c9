#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <iterator>
#include <ranges>
#include <stdexcept>
#include <utility>

namespace platform {

// Qt and the windows count rows, columns, tabs, boxes, words and progress in int, with -1 for none, and size Qt's
// own containers in qsizetype; the standard containers count in std::size_t. These are the one place where the two
// meet. Each checks that the value fits, in every build, so that nothing wraps on the way across: a value that does
// not is a caller's fault, and throws std::out_of_range.

// A count or index as Qt's int.
template <std::integral N>
constexpr int ToInt(N n) {
    if (!std::in_range<int>(n)) throw std::out_of_range("count beyond Qt's int");
    return static_cast<int>(n);
}

// Qt's row, column or size, which the caller has found to be 0 or more, as a standard container's index.
template <std::signed_integral N>
constexpr std::size_t ToIndex(N n) {
    if (n < 0) throw std::out_of_range("negative index");
    return static_cast<std::size_t>(n);
}

// A container's size as an int.
template <std::ranges::sized_range Range>
constexpr int IntSize(const Range& range) {
    return ToInt(std::ranges::size(range));
}

// Whether Qt's number `n` names an element of `container`.
template <std::ranges::sized_range Container>
constexpr bool HoldsIndex(const Container& container, int n) {
    return n >= 0 && std::cmp_less(n, std::ranges::size(container));
}

// The position of an element of `range`, or -1 for its end.
template <std::ranges::random_access_range Range>
constexpr int IntPosition(const Range& range, std::ranges::iterator_t<const Range> element) {
    if (element == std::ranges::end(range)) return -1;
    return ToInt(element - std::ranges::begin(range));
}

// The position of the first element that passes `test`, or -1 when none does.
template <std::ranges::random_access_range Range, class Test>
constexpr int IntFind(const Range& range, Test test) {
    return IntPosition(range, std::ranges::find_if(range, test));
}

// The iterator to element k of a container, as insert and erase take it; k may be its size, for the end.
template <std::ranges::random_access_range Container>
constexpr auto IteratorAt(Container& container, std::size_t k) {
    if (k > std::ranges::size(container)) throw std::out_of_range("index beyond the end");
    return std::ranges::begin(container) + static_cast<std::ranges::range_difference_t<Container>>(k);
}

}  // namespace platform
