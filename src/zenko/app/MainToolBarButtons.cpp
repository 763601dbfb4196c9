#include "zenko/app/MainToolBarButtons.h"

namespace zenko {
namespace {

constexpr BarButton kButtons[] = {
    {"57600", "new", "New"},
    {"57601", "open", "Open"},
    {"57603", "save", "Save"},
    {},
    {"57607", "print", "Print"},
    {},
    {"32926", "send-csv", "Send to Excel/CSV"},
    {"32827", "send-excel", "Send to Excel"},
    {},
    {"57635", "cut", "Cut"},
    {"57634", "copy", "Copy"},
    {"57637", "paste", "Paste"},
    {"21000", "delete-all", "Delete All"},
    {},
    {"22060", "search", "Begin Search"},
    {"32923", "load-conditions", "Load Search Conditions"},
    {"32919", "save-conditions", "Save Current Search Conditions"},
    {"32818", "reset", "Reset All Search Settings"},
    {},
    {"32985", "split-view", "Split View"},
    {"32986", "maximize-list", "Maximize KWIC List View"},
    {"32988", "maximize-tree", "Maximize Dependency Tree View"},
    {},
    {"32850", "compound-query", "Compound Word Query Mode"},
    {"32934", "compound-display", "Compound Word Display Mode"},
    {},
    {"24000", "pivot-left", "Shift Pivot Left"},
    {"24010", "pivot-right", "Shift Pivot Right"},
    {},
    {"24020", "highlight-previous", "Highlight Previous Word"},
    {"24030", "highlight-next", "Highlight Next Word"},
    {},
    {"23030", "view-attributes", "View Attributes"},
    {"32998", "show-phrases", "Show Phrases"},
    {"32814", "auto-width", "Auto Adjust Row Width"},
    {"32947", "left-width", "Adjust Row Width to the Left"},
    {"32816", "popup-attributes", "Popup Attributes"},
    {},
    {"57664", "about", "About"},
    {"57669", "context-help", "Context Help"},
};

}  // namespace

std::span<const BarButton> MainToolBarButtons() {
    return kButtons;
}

}  // namespace zenko
