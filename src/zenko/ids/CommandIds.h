#pragma once

#include "widgets/Ids.h"

// Tavik's commands, by menu. Each id is the objectName of its action, which the tool bars, their stored layouts and
// the settings name, so the numbers stay as they are. Those that every program shares are written once, in the
// widgets' table.
namespace zenko::ids {

// File
inline constexpr int kFileNew = 57600;
inline constexpr int kFileOpen = 57601;
inline constexpr int kFileClose = 57602;
inline constexpr int kFileSave = 57603;
inline constexpr int kFileSaveAs = widgets::ids::kFileSaveAs;
inline constexpr int kPrinterSettings = 57606;
inline constexpr int kPrint = 57607;
inline constexpr int kPrintDirect = 57608;
inline constexpr int kPrintPreview = 57609;
inline constexpr int kSendToCsv = 32926;
inline constexpr int kSendToExcel = 32827;
inline constexpr int kExit = widgets::ids::kAppExit;
// The first of the recent files; the others follow it.
inline constexpr int kRecentFileFirst = 57616;

// Edit
inline constexpr int kUndo = widgets::ids::kEditUndo;
inline constexpr int kCut = widgets::ids::kEditCut;
inline constexpr int kCopy = widgets::ids::kEditCopy;
inline constexpr int kPaste = widgets::ids::kEditPaste;
inline constexpr int kClear = 57632;
inline constexpr int kDeleteAll = 21000;
inline constexpr int kSelectAll = 32887;
inline constexpr int kSelectChecked = 32889;
inline constexpr int kCheckAll = 32890;
inline constexpr int kUncheckAll = 32891;
inline constexpr int kCheckSelected = 32893;

// Search
inline constexpr int kOpenCorpus = 22020;
inline constexpr int kSelectCorpus = 22030;
inline constexpr int kSetSearchFilters = 32950;
inline constexpr int kStringSearchSettings = 22040;
inline constexpr int kTagSearchSettings = 22050;
inline constexpr int kDependencySearchSettings = 32886;
inline constexpr int kCollocationSettings = 32825;
inline constexpr int kBeginSearch = 22060;
inline constexpr int kResetSearchSettings = 32818;
inline constexpr int kAttributeColourSettings = 32856;
inline constexpr int kCompoundQueryMode = 32850;
inline constexpr int kCompoundDisplayMode = 32934;
inline constexpr int kSaveConditions = 32919;
inline constexpr int kLoadConditions = 32923;
inline constexpr int kWordCount = 32809;
inline constexpr int kCollocationTable = 32810;

// View
inline constexpr int kSearchBar = 23010;
inline constexpr int kQueryBar = 32906;
inline constexpr int kToolBar = widgets::ids::kToolBar;
inline constexpr int kTreeToolBar = 32990;
inline constexpr int kViewAttributes = 23030;
inline constexpr int kShowPhrases = 32998;
inline constexpr int kAutoRowWidth = 32814;
inline constexpr int kLeftRowWidth = 32947;
inline constexpr int kPopupAttributes = 32816;
inline constexpr int kShowStructure = 32932;
inline constexpr int kShowBibInfo = 32937;
inline constexpr int kShiftPivotLeft = 24000;
inline constexpr int kShiftPivotRight = 24010;
inline constexpr int kHighlightPrevious = 24020;
inline constexpr int kHighlightNext = 24030;
inline constexpr int kSplitView = 32984;
// The tool bar's button for Split View, which has an id of its own.
inline constexpr int kSplitViewButton = 32985;
inline constexpr int kMaximizeList = 32986;
inline constexpr int kMaximizeTree = 32988;

// Tree
inline constexpr int kTreeUndo = 32972;
inline constexpr int kTreeRedo = 32973;
inline constexpr int kDiagonalMode = 32974;
inline constexpr int kHorizontalMode = 32975;
inline constexpr int kTreeZoomIn = 32976;
inline constexpr int kTreeZoomOut = 32977;
inline constexpr int kTreeDefaultSize = 32978;
inline constexpr int kTreeAutofit = 32979;
inline constexpr int kPreviousSentence = 32980;
inline constexpr int kNextSentence = 32981;
inline constexpr int kSaveTree = 32982;
inline constexpr int kSnapToClipboard = 32989;

// Tools
inline constexpr int kLunet = 32840;
inline constexpr int kBorvo = 32903;
inline constexpr int kSedrin = 32907;
inline constexpr int kPendra = 32908;
inline constexpr int kMergeGrids = 32832;
inline constexpr int kSearchOptions = 25000;
inline constexpr int kContextWindowOptions = 32823;
inline constexpr int kGeneralSettings = 32826;
inline constexpr int kFont = 32812;
inline constexpr int kSortKeySettings = 32817;
inline constexpr int kColumnSetting = 32811;
inline constexpr int kRowSetting = 32813;

// Help
inline constexpr int kHelpTopics = 57667;
inline constexpr int kContextHelp = 57669;
inline constexpr int kAbout = widgets::ids::kAppAbout;

// A grid's menus.
inline constexpr int kGridSaveAs = kFileSaveAs;
inline constexpr int kCompactRow = 32822;
inline constexpr int kExpandRow = 32820;
inline constexpr int kListOccurrences = 32899;

// The menu of a separator between the search boxes, by the relation character it sets.
inline constexpr int kRelationSpace = 32880;
inline constexpr int kRelationPlus = 32869;
inline constexpr int kRelationMinus = 32870;
inline constexpr int kRelationLess = 32867;
inline constexpr int kRelationCaret = 32879;
inline constexpr int kRelationDollar = 32878;
inline constexpr int kRelationBar = 32868;

// The phrase box's context menu.
inline constexpr int kPhraseCut = 32881;
inline constexpr int kPhraseCopy = 32882;
inline constexpr int kPhrasePaste = 32883;
inline constexpr int kPhraseDelete = 32884;

// The dependency pane's menus: deleting an arrow, and the labels, one id each from the first on.
inline constexpr int kDeleteArrow = 32894;
inline constexpr int kFirstArrowLabel = 32913;

}  // namespace zenko::ids
