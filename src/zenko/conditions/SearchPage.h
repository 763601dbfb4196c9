#pragma once

#include <cstddef>

namespace zenko {

// The condition pages of the search bar, in the order of their tabs.
enum class SearchPage { Corpus, Filter, String, Tag, Dependency, Collocation };

inline constexpr std::size_t kSearchPageCount = 6;

// A page's place in a table of the pages, such as the bar's.
constexpr std::size_t PageSlot(SearchPage page) {
    return static_cast<std::size_t>(page);
}

}  // namespace zenko
