/*
 * Builds the command list of one worksheet window and keeps its check marks and enabled states in
 * step with the window. Three tables are joined in menu order and made into actions; the last two
 * are then replaced by the docks' own toggles. Later calls find their action in that one list by
 * id, so ids and table order tie the parts together. The check marks of the page commands come
 * from the page in front, those of the compound modes from the shared settings.
 */
#include "zenko/app/ChildFrameCommands.h"

#include <QAction>
#include <QDockWidget>

#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/model/Corpus.h"
#include "kwicoption/AppSettings.h"
#include "platform/Positions.h"
#include "widgets/Command.h"
#include "widgets/Ids.h"
#include "zenko/app/CChildFrame.h"
#include "zenko/app/CMainFrame.h"
#include "zenko/app/ColourRuleCommand.h"
#include "zenko/app/Icons.h"
#include "zenko/conditions/KwicSearchBar.h"
#include "zenko/ids/CommandIds.h"

namespace zenko {
namespace {

// The commands that bring a page of the search bar to the front, in the pages' order.
constexpr int kPageCommands[] = {ids::kSelectCorpus,      ids::kSetSearchFilters,         ids::kStringSearchSettings,
                                 ids::kTagSearchSettings, ids::kDependencySearchSettings, ids::kCollocationSettings};
// The lexiconType for which ShowCorpus offers the two compound modes; with any other value they
// are disabled.
constexpr int kCompoundLexicon = 4;

// Puts the dock's own action in the place of the one made from the table. It takes over the object
// name first, since lookups go by that name, and the old action is deleted only after the name has
// been read. The index must be a valid position in the list.
void TakeDockAction(QList<QAction*>& actions, int index, QDockWidget& dock, const QString& text) {
    QAction* action = dock.toggleViewAction();
    action->setObjectName(actions[index]->objectName());
    action->setText(text);
    delete actions[index];
    actions[index] = action;
}

// The Search menu's first commands: begin, the counts and the pages of the search bar.
std::vector<widgets::Command> SearchCommands(CChildFrame* f) {
    const auto icon = [](const char* name) { return Icon(QString::fromLatin1(name)); };
    // Makes the handler for one page command. The inner lambda holds copies of the frame pointer
    // and the page, because it runs long after this function has returned.
    const auto page = [f](SearchPage index) {
        return [f, index] {
            f->SearchBar()->ShowPage(index);
            f->UpdateButtons();
        };
    };
    // The closing true stands on the rows whose actions are given a check mark later, by ShowPage
    // here and by FollowCompoundMode in the next table.
    return {
        {ids::kBeginSearch,
         "Begin Sea&rch\tF5",
         nullptr,
         {QKeySequence(Qt::Key_F5)},
         icon("search"),
         [f] { f->OnBeginSearch(); }},
        {ids::kWordCount, "&Word Count", nullptr, {}, icon("word-count"), [f] { f->OnWordCount(); }},
        {ids::kCollocationTable,
         "&Collocation Table",
         nullptr,
         {},
         icon("collocation"),
         [f] { f->OnCollocationTable(); }},
        {},
        {ids::kOpenCorpus, "&Open Corpus", nullptr, {}, {}, [f] { f->OnOpenCorpus(); }},
        {ids::kSelectCorpus, "Select &Corpus", nullptr, {}, {}, page(SearchPage::Corpus), true},
        {ids::kSetSearchFilters, "Set Search &Filters", nullptr, {}, {}, page(SearchPage::Filter), true},
        {ids::kStringSearchSettings, "Stri&ng Search Settings", nullptr, {}, {}, page(SearchPage::String), true},
        {ids::kTagSearchSettings, "Ta&g Search Settings", nullptr, {}, {}, page(SearchPage::Tag), true},
        {ids::kDependencySearchSettings,
         "&Dependency Search Settings",
         nullptr,
         {},
         {},
         page(SearchPage::Dependency),
         true},
        {ids::kCollocationSettings, "C&ollocation Settings", nullptr, {}, {}, page(SearchPage::Collocation), true},
        {ids::kResetSearchSettings,
         "Rese&t All Search Settings",
         nullptr,
         {},
         icon("reset"),
         [f] { f->SearchBar()->ResetActiveCondition(); }},
    };
}

// The rest of the Search menu: the colour rules, the compound modes and the condition files.
std::vector<widgets::Command> ConditionCommands(CChildFrame* f) {
    const auto icon = [](const char* name) { return Icon(QString::fromLatin1(name)); };
    // Without a main window the colour command gets a list of this frame alone, so no other
    // worksheet takes the rules. The flag of ToggleCompoundMode picks the mode: false for query,
    // true for display.
    return {
        {},
        {ids::kAttributeColourSettings,
         "&Attribute Color Settings...",
         nullptr,
         {},
         {},
         [f] { EditColourRules(*f, f->MainFrame() ? f->MainFrame()->Children() : QList<CChildFrame*>{f}); }},
        {},
        {ids::kCompoundQueryMode,
         "Compound Word &Query Mode",
         nullptr,
         {},
         icon("compound-query"),
         [f] { f->ToggleCompoundMode(false); },
         true},
        {ids::kCompoundDisplayMode,
         "Compound Word Displa&y Mode",
         nullptr,
         {},
         icon("compound-display"),
         [f] { f->ToggleCompoundMode(true); },
         true},
        {},
        {ids::kSaveConditions,
         "&Save Current Search Conditions",
         nullptr,
         {},
         icon("save-conditions"),
         [f] { f->SaveConditions(); }},
        {ids::kLoadConditions,
         "&Load Search Conditions",
         nullptr,
         {},
         icon("load-conditions"),
         [f] { f->LoadConditions(); }},
    };
}

// Moving between the rows, the panes of the window and its bars.
std::vector<widgets::Command> ViewCommands(CChildFrame* f) {
    const auto icon = [](const char* name) { return Icon(QString::fromLatin1(name)); };
    // ShowPanes takes the list first and the tree second: 1, 1 shows both, 1, 0 the list alone and
    // 0, 1 the tree alone. The two bar rows have no handler, as they only hold a place and an id
    // for the dock actions. They must stay the last two rows, because the constructor finds them
    // by counting from the end.
    return {
        {},
        {ids::kPreviousSentence, "&Previous Sentence", nullptr, {}, icon("previous"), [f] { f->MoveCurrent(-1); }},
        {ids::kNextSentence, "&Next Sentence", nullptr, {}, icon("next"), [f] { f->MoveCurrent(1); }},
        {ids::kSplitView, "Spl&it View", nullptr, {}, icon("split-view"), [f] { f->ShowPanes(1, 1); }},
        {ids::kMaximizeList,
         "Maximize K&WIC List View",
         nullptr,
         {},
         icon("maximize-list"),
         [f] { f->ShowPanes(1, 0); }},
        {ids::kMaximizeTree,
         "Maximize D&ependency Tree View",
         nullptr,
         {},
         icon("maximize-tree"),
         [f] { f->ShowPanes(0, 1); }},
        {},
        {ids::kSearchBar, "Sea&rch Bar"},
        {ids::kQueryBar, "&Query Bar"},
    };
}

}  // namespace

ChildFrameCommands::ChildFrameCommands(CChildFrame& frame, QDockWidget& searchBar, QDockWidget& queryBar) {
    std::vector<widgets::Command> table = SearchCommands(&frame);
    std::ranges::move(ConditionCommands(&frame), std::back_inserter(table));
    std::ranges::move(ViewCommands(&frame), std::back_inserter(table));
    actions_ = widgets::MakeActions(table, &frame);
    // The bars are counted from the end, so rows can be added further up without touching this.
    // The tables have 12, 8 and 9 rows, 29 in all; with one action for each row, the docks take
    // positions 27 and 28.
    const int bars = platform::IntSize(actions_);
    TakeDockAction(actions_, bars - 2, searchBar, QStringLiteral("Sea&rch Bar"));
    TakeDockAction(actions_, bars - 1, queryBar, QStringLiteral("&Query Bar"));
    FollowCompoundMode(ids::kCompoundQueryMode, kwicoption::setting::CompoundWordQueryMode);
    FollowCompoundMode(ids::kCompoundDisplayMode, kwicoption::setting::CompoundWordDispMode);
}

// The modes are the user's, not a worksheet's: a toggle in one worksheet checks the command in every one.
void ChildFrameCommands::FollowCompoundMode(int id, const kwicoption::SettingKey<bool>& key) {
    // The callback reads the setting afresh instead of flipping the check mark, so the action
    // cannot drift from the stored value. It holds the key by reference, so the key passed in must
    // live as long as the watch does.
    QAction* action = Action(id);
    action->setChecked(kwicoption::GetAppSettings().Get(key));
    kwicoption::GetAppSettings().Watch(key, action,
                                       [action, &key] { action->setChecked(kwicoption::GetAppSettings().Get(key)); });
}

// The callers in this class use the result without a null test, so an id they ask for has to be in
// one of the tables.
QAction* ChildFrameCommands::Action(QStringView id) const {
    return widgets::FindAction(actions_, id);
}

// Position i in kPageCommands stands for the page with the value i, so the array and the
// SearchPage enum must keep the same order: the page with value 2 checks kStringSearchSettings and
// unchecks the other five. An empty page equals none of them and clears all six.
void ChildFrameCommands::ShowPage(std::optional<SearchPage> page) {
    for (int i = 0; i < platform::IntSize(kPageCommands); ++i) {
        widgets::FindAction(actions_, kPageCommands[i])->setChecked(page == static_cast<SearchPage>(i));
    }
    // An empty page would count as one that searches, so Begin Search is touched only when there
    // is a page; otherwise it keeps its state.
    const bool searches = page != SearchPage::Filter && page != SearchPage::Collocation;
    if (page) Action(ids::kBeginSearch)->setEnabled(searches);
}

// A null corpus disables both modes. Only the enabled state changes here; the check marks still
// follow the settings.
void ChildFrameCommands::ShowCorpus(const engine::Corpus* corpus) {
    const bool compound = corpus && corpus->lexiconType == kCompoundLexicon;
    Action(ids::kCompoundQueryMode)->setEnabled(compound);
    Action(ids::kCompoundDisplayMode)->setEnabled(compound);
}

}  // namespace zenko
