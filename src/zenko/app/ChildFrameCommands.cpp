#include "zenko/app/ChildFrameCommands.h"

#include <QAction>
#include <QDockWidget>

#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/model/Corpus.h"
#include "kwicoption/AppSettings.h"
#include "widgets/Command.h"
#include "zenko/app/CChildFrame.h"
#include "zenko/app/CMainFrame.h"
#include "zenko/app/ColourRuleCommand.h"
#include "zenko/app/Icons.h"
#include "zenko/conditions/KwicSearchBar.h"

namespace zenko {
namespace {

// The commands that bring a page of the search bar to the front, in the pages' order.
constexpr int kPageCommands[] = {22030, 32950, 22040, 22050, 32886, 32825};
constexpr int kCompoundLexicon = 4;

void TakeDockAction(QList<QAction*>& actions, int index, QDockWidget& dock, const QString& text) {
    QAction* action = dock.toggleViewAction();
    action->setObjectName(actions[index]->objectName());
    action->setText(text);
    delete actions[index];
    actions[index] = action;
}

// The Search menu's commands: begin, the pages of the search bar, the colour rules, the compound modes and the
// condition files.
std::vector<widgets::Command> SearchCommands(CChildFrame* f) {
    const auto icon = [](const char* name) { return Icon(QString::fromLatin1(name)); };
    const auto page = [f](SearchPage index) {
        return [f, index] {
            f->SearchBar()->ShowPage(index);
            f->UpdateButtons();
        };
    };
    return {
        {22060, "Begin Sea&rch\tF5", nullptr, {QKeySequence(Qt::Key_F5)}, icon("search"), [f] { f->OnBeginSearch(); }},
        {32809, "&Word Count", nullptr, {}, icon("word-count"), [f] { f->OnWordCount(); }},
        {32810, "&Collocation Table", nullptr, {}, icon("collocation"), [f] { f->OnCollocationTable(); }},
        {},
        {22020, "&Open Corpus", nullptr, {}, {}, [f] { f->OnOpenCorpus(); }},
        {22030, "Select &Corpus", nullptr, {}, {}, page(SearchPage::Corpus), true},
        {32950, "Set Search &Filters", nullptr, {}, {}, page(SearchPage::Filter), true},
        {22040, "Stri&ng Search Settings", nullptr, {}, {}, page(SearchPage::String), true},
        {22050, "Ta&g Search Settings", nullptr, {}, {}, page(SearchPage::Tag), true},
        {32886, "&Dependency Search Settings", nullptr, {}, {}, page(SearchPage::Dependency), true},
        {32825, "C&ollocation Settings", nullptr, {}, {}, page(SearchPage::Collocation), true},
        {32818,
         "Rese&t All Search Settings",
         nullptr,
         {},
         icon("reset"),
         [f] { f->SearchBar()->ResetActiveCondition(); }},
        {},
        {32856,
         "&Attribute Color Settings...",
         nullptr,
         {},
         {},
         [f] { EditColourRules(*f, f->MainFrame() ? f->MainFrame()->Children() : QList<CChildFrame*>{f}); }},
        {},
        {32850,
         "Compound Word &Query Mode",
         nullptr,
         {},
         icon("compound-query"),
         [f] { f->ToggleCompoundMode(false); },
         true},
        {32934,
         "Compound Word Displa&y Mode",
         nullptr,
         {},
         icon("compound-display"),
         [f] { f->ToggleCompoundMode(true); },
         true},
        {},
        {32919, "&Save Current Search Conditions", nullptr, {}, icon("save-conditions"), [f] { f->SaveConditions(); }},
        {32923, "&Load Search Conditions", nullptr, {}, icon("load-conditions"), [f] { f->LoadConditions(); }},
    };
}

// Moving between the rows, the panes of the window and its bars.
std::vector<widgets::Command> ViewCommands(CChildFrame* f) {
    const auto icon = [](const char* name) { return Icon(QString::fromLatin1(name)); };
    return {
        {},
        {32980, "&Previous Sentence", nullptr, {}, icon("previous"), [f] { f->MoveCurrent(-1); }},
        {32981, "&Next Sentence", nullptr, {}, icon("next"), [f] { f->MoveCurrent(1); }},
        {32984, "Spl&it View", nullptr, {}, icon("split-view"), [f] { f->ShowPanes(1, 1); }},
        {32986, "Maximize K&WIC List View", nullptr, {}, icon("maximize-list"), [f] { f->ShowPanes(1, 0); }},
        {32988, "Maximize D&ependency Tree View", nullptr, {}, icon("maximize-tree"), [f] { f->ShowPanes(0, 1); }},
        {},
        {23010, "Sea&rch Bar"},
        {32906, "&Query Bar"},
    };
}

}  // namespace

ChildFrameCommands::ChildFrameCommands(CChildFrame& frame, QDockWidget& searchBar, QDockWidget& queryBar) {
    std::vector<widgets::Command> table = SearchCommands(&frame);
    std::ranges::move(ViewCommands(&frame), std::back_inserter(table));
    actions_ = widgets::MakeActions(table, &frame);
    const int bars = static_cast<int>(actions_.size());
    TakeDockAction(actions_, bars - 2, searchBar, QStringLiteral("Sea&rch Bar"));
    TakeDockAction(actions_, bars - 1, queryBar, QStringLiteral("&Query Bar"));
}

QAction* ChildFrameCommands::Action(QStringView id) const {
    return widgets::FindAction(actions_, id);
}

void ChildFrameCommands::ShowPage(std::optional<SearchPage> page) {
    for (int i = 0; i < static_cast<int>(std::size(kPageCommands)); ++i) {
        widgets::FindAction(actions_, kPageCommands[i])->setChecked(page == static_cast<SearchPage>(i));
    }
    const bool searches = page != SearchPage::Filter && page != SearchPage::Collocation;
    if (page) Action(u"22060")->setEnabled(searches);
}

void ChildFrameCommands::ShowCorpus(const engine::Corpus* corpus) {
    const bool compound = corpus && corpus->lexiconType == kCompoundLexicon;
    const kwicoption::AppSettings& settings = kwicoption::GetAppSettings();
    Action(u"32850")->setEnabled(compound);
    Action(u"32934")->setEnabled(compound);
    ShowCompoundMode(false, settings.Get(kwicoption::setting::CompoundWordQueryMode));
    ShowCompoundMode(true, settings.Get(kwicoption::setting::CompoundWordDispMode));
}

void ChildFrameCommands::ShowCompoundMode(bool display, bool on) {
    Action(display ? u"32934" : u"32850")->setChecked(on);
}

}  // namespace zenko
