#pragma once

// The ids of Tavik's bars and of the controls of its condition pages that other code and the tests find by
// objectName. Settings and layouts store some of them, so the numbers stay as they are.
namespace zenko::ids {

// The main window's bars.
inline constexpr int kContextBar = 23000;
inline constexpr int kGuideBar = 32830;

// The string and tag pages: word box i is kWordBoxFirst + i, the button under it kCentreButtonFirst + i, and the
// separator after it kPhraseSeparatorFirst + i.
inline constexpr int kWordBoxFirst = 10000;
inline constexpr int kPhraseSeparatorFirst = 20000;
inline constexpr int kCentreButtonFirst = 30000;

// The dependency page: the pane itself, phrase i as kPhraseFirst + i and the separator after it as
// kPhraseLinkFirst + i.
inline constexpr int kDependencyPane = 10000;
inline constexpr int kPhraseFirst = 30000;
inline constexpr int kPhraseLinkFirst = 40000;

// The graph page: the box of node n is kNodeBoxFirst + n, its range kNodeRangeFirst + 2n.
inline constexpr int kNodeBoxFirst = 10000;
inline constexpr int kNodeRangeFirst = 20000;

}  // namespace zenko::ids
