#pragma once

namespace zenko {

// The condition pages of the search bar, in the order of their tabs.
enum class SearchPage { Corpus, Filter, String, Tag, Dependency, Collocation };

inline constexpr int kSearchPageCount = 6;

}  // namespace zenko
