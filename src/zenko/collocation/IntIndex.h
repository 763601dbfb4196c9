#pragma once

#include <QtGlobal>

#include <cstddef>
#include <iterator>
#include <ranges>
#include <stdexcept>
#include <utility>

namespace zenko {

// Qt numbers rows, columns, tabs, items and progress in ints, and sizes its own containers in qsizetype; the
// standard containers behind Tavik's pages, grids and counters count in std::size_t. These are the one place where
// the two meet. Each checks that the value fits, so that nothing wraps on the way across: a value that does not
// is a caller's fault, and throws std::out_of_range.

// A standard container's count or index as Qt's int.
constexpr int ToInt(std::size_t n) {
    if (!std::in_range<int>(n)) throw std::out_of_range("count beyond Qt's int");
    return static_cast<int>(n);
}

// Qt's row, column or size, which the caller has found to be 0 or more, as a standard container's index.
constexpr std::size_t ToIndex(int n) {
    if (n < 0) throw std::out_of_range("negative index");
    return static_cast<std::size_t>(n);
}
constexpr std::size_t ToIndex(qsizetype n) {
    if (n < 0) throw std::out_of_range("negative index");
    return static_cast<std::size_t>(n);
}

// Whether Qt's number `n` names an element of `container`.
template <std::ranges::sized_range Container>
constexpr bool HoldsIndex(const Container& container, int n) {
    return n >= 0 && static_cast<std::size_t>(n) < std::ranges::size(container);
}

// The iterator to element k of a container, as insert and erase take it; k may be its size, for the end.
template <std::ranges::random_access_range Container>
constexpr auto IteratorAt(Container& container, std::size_t k) {
    if (k > std::ranges::size(container)) throw std::out_of_range("index beyond the end");
    return std::ranges::begin(container) + static_cast<std::ranges::range_difference_t<Container>>(k);
}

}  // namespace zenko
