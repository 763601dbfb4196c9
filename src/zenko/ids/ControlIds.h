#pragma once

// The ids of Tavik's bars and of the controls of its condition pages that other code and the tests find by
// objectName. Settings and layouts store some of them, so the numbers stay as they are.
namespace zenko::ids {

// The main window's bars.
inline constexpr int kContextBar = 23000;
inline constexpr int kGuideBar = 32830;
// The tabs of a worksheet's search bar.
inline constexpr int kSearchBarTabs = 2000;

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

// The controls of each page and dialog, a namespace each, since they give the same numbers to different controls.

// The Select Corpus page.
namespace corpus_page {
inline constexpr int kAdd = 1010;
inline constexpr int kRemove = 1011;
inline constexpr int kShow = 1012;
inline constexpr int kUp = 1016;
inline constexpr int kDown = 1017;
inline constexpr int kList = 1021;
}  // namespace corpus_page

// The Set Search Filters page.
namespace filter_page {
inline constexpr int kFrom = 1001;
inline constexpr int kTo = 1002;
inline constexpr int kAutoIncrement = 1006;
inline constexpr int kTextFilter = 1013;
inline constexpr int kFromBeginning = 1015;
inline constexpr int kFromEnd = 1016;
inline constexpr int kRandom = 1017;
inline constexpr int kMaximum = 1022;
}  // namespace filter_page

// The String Search page.
namespace string_page {
inline constexpr int kExpression = 1000;
inline constexpr int kCaseSensitive = 1006;
inline constexpr int kRegularExpression = 1007;
}  // namespace string_page

// The Tag Search page.
namespace tag_page {
inline constexpr int kAddLeft = 1100;
inline constexpr int kAddRight = 1200;
}  // namespace tag_page

// The corpus definition dialog.
namespace corpus_definition {
inline constexpr int kDefinitionPath = 1000;
inline constexpr int kCorpusName = 1001;
inline constexpr int kServer = 1002;
inline constexpr int kUser = 1003;
inline constexpr int kPassword = 1004;
inline constexpr int kPosListPath = 1005;
inline constexpr int kPosList = 1030;
}  // namespace corpus_definition

// The Collocation page.
namespace collocation_page {
inline constexpr int kWindowLeft = 1000;
inline constexpr int kMinFrequency = 1001;
inline constexpr int kMinLength = 1002;
inline constexpr int kMaxGapWidth = 1003;
inline constexpr int kMaxGaps = 1004;
inline constexpr int kExactMatch = 1006;
inline constexpr int kSelectAll = 1010;
inline constexpr int kWindowRight = 1013;
inline constexpr int kClearAll = 1016;
inline constexpr int kStatisticLabel = 1017;
inline constexpr int kStatistic = 1018;
inline constexpr int kAttributesLabel = 1019;
inline constexpr int kAttributes = 1021;
inline constexpr int kStopWords = 1022;
inline constexpr int kMinFrequencyLabel = 1032;
inline constexpr int kMinLengthLabel = 1033;
inline constexpr int kGapWidthLabel = 1034;
inline constexpr int kStopWordsLabel = 1035;
inline constexpr int kMaxGapsLabel = 1036;
inline constexpr int kWindowLabel = 1037;
inline constexpr int kLeftLabel = 1038;
inline constexpr int kRightLabel = 1039;
inline constexpr int kGapsLabel = 1040;
}  // namespace collocation_page

// The corpus statistics dialog.
namespace statistics {
inline constexpr int kTextFilter = 1000;
inline constexpr int kSearch = 1010;
inline constexpr int kResultsetFilter = 1013;
inline constexpr int kWordCount = 1016;
inline constexpr int kTable = 1021;
inline constexpr int kAbort = 1024;
}  // namespace statistics

// The KWIC Display Row Setting dialog.
namespace row_setting {
inline constexpr int kShortPos = 1006;
inline constexpr int kFirstRow = 1007;
inline constexpr int kSecondRow = 1008;
inline constexpr int kFirstRowAttribute = 1018;
inline constexpr int kSecondRowAttribute = 1019;
}  // namespace row_setting

// The KWIC Display Column Setting dialog.
namespace column_setting {
inline constexpr int kGrid = 1006;
}  // namespace column_setting

// The Bib Info window.
namespace bib_info {
inline constexpr int kText = 1030;
}  // namespace bib_info

// The General Settings dialog.
namespace general_setting {
inline constexpr int kRowMargin = 1000;
inline constexpr int kConfirm = 1006;
}  // namespace general_setting

// The Attribute Color Settings dialog.
namespace colour_rule {
inline constexpr int kName = 1000;
// The controls of rule i, each kind's first id plus i.
inline constexpr int kBoxFirst = 2000;
inline constexpr int kEnableFirst = 3000;
inline constexpr int kResetFirst = 4000;
inline constexpr int kTextColourFirst = 5000;
inline constexpr int kBackColourFirst = 6000;
}  // namespace colour_rule

// The Context Window Options dialog.
namespace context_setting {
inline constexpr int kPrevious = 1000;
inline constexpr int kNext = 1013;
inline constexpr int kUnit = 1018;
}  // namespace context_setting

// The Sort-key Settings dialog.
namespace sort_key {
inline constexpr int kPrimary = 1018;
inline constexpr int kSecondary = 1019;
}  // namespace sort_key

// The Send to Excel/CSV dialog.
namespace export_dialog {
inline constexpr int kMixPos = 1006;
inline constexpr int kWordSpacing = 1007;
inline constexpr int kSentenceWise = 1012;
inline constexpr int kContextWise = 1013;
inline constexpr int kWordWise = 1014;
inline constexpr int kExcel = 1015;
inline constexpr int kCsv = 1016;
}  // namespace export_dialog

// The Search Options dialog.
namespace search_options {
inline constexpr int kCommand = 1000;
inline constexpr int kEditorCommand = 1001;
inline constexpr int kClear = 1006;
inline constexpr int kShowLog = 1007;
inline constexpr int kWorkingFolder = 1013;
inline constexpr int kEncoding = 1018;
}  // namespace search_options

// The Font dialog.
namespace font_manager {
inline constexpr int kClose = 2;
inline constexpr int kEdit = 1010;
inline constexpr int kList = 1021;
}  // namespace font_manager

// The progress dialog of a grid's count.
namespace grid_progress {
inline constexpr int kAbort = 2;
inline constexpr int kDialog = 105;
}  // namespace grid_progress

// The progress dialog of an export through the engine.
namespace export_progress {
inline constexpr int kAbort = 2;
inline constexpr int kDialog = 106;
inline constexpr int kText = 1000;
inline constexpr int kBar = 1001;
}  // namespace export_progress

// The dependency tree view.
namespace tree_view {
inline constexpr int kControlWindow = 1041;
inline constexpr int kContextMenu = 181;
}  // namespace tree_view

}  // namespace zenko::ids
