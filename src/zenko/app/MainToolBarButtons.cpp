#include "zenko/app/MainToolBarButtons.h"

#include "zenko/ids/CommandIds.h"

namespace zenko {
namespace {

constexpr BarButton kButtons[] = {
    {ids::kFileNew, "new", "New"},
    {ids::kFileOpen, "open", "Open"},
    {ids::kFileSave, "save", "Save"},
    {},
    {ids::kPrint, "print", "Print"},
    {},
    {ids::kSendToCsv, "send-csv", "Send to Excel/CSV"},
    {ids::kSendToExcel, "send-excel", "Send to Excel"},
    {},
    {ids::kCut, "cut", "Cut"},
    {ids::kCopy, "copy", "Copy"},
    {ids::kPaste, "paste", "Paste"},
    {ids::kDeleteAll, "delete-all", "Delete All"},
    {},
    {ids::kBeginSearch, "search", "Begin Search"},
    {ids::kLoadConditions, "load-conditions", "Load Search Conditions"},
    {ids::kSaveConditions, "save-conditions", "Save Current Search Conditions"},
    {ids::kResetSearchSettings, "reset", "Reset All Search Settings"},
    {},
    {ids::kSplitViewButton, "split-view", "Split View"},
    {ids::kMaximizeList, "maximize-list", "Maximize KWIC List View"},
    {ids::kMaximizeTree, "maximize-tree", "Maximize Dependency Tree View"},
    {},
    {ids::kCompoundQueryMode, "compound-query", "Compound Word Query Mode"},
    {ids::kCompoundDisplayMode, "compound-display", "Compound Word Display Mode"},
    {},
    {ids::kShiftPivotLeft, "pivot-left", "Shift Pivot Left"},
    {ids::kShiftPivotRight, "pivot-right", "Shift Pivot Right"},
    {},
    {ids::kHighlightPrevious, "highlight-previous", "Highlight Previous Word"},
    {ids::kHighlightNext, "highlight-next", "Highlight Next Word"},
    {},
    {ids::kViewAttributes, "view-attributes", "View Attributes"},
    {ids::kShowPhrases, "show-phrases", "Show Phrases"},
    {ids::kAutoRowWidth, "auto-width", "Auto Adjust Row Width"},
    {ids::kLeftRowWidth, "left-width", "Adjust Row Width to the Left"},
    {ids::kPopupAttributes, "popup-attributes", "Popup Attributes"},
    {},
    {ids::kAbout, "about", "About"},
    {ids::kContextHelp, "context-help", "Context Help"},
};

}  // namespace

std::span<const BarButton> MainToolBarButtons() {
    return kButtons;
}

}  // namespace zenko
