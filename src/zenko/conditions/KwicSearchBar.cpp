/*
 * Builds the tabbed search dock and routes requests to its pages. Pages sit in pages_ by their
 * SearchPage slot, where a slot may be empty, and the visible tab decides which page writes or
 * resets the active condition. Corpus, filter and collocation questions go straight to their own
 * page, whichever tab is showing. Page state is loaded at the end of construction and saved on
 * destruction.
 */
#include "zenko/conditions/KwicSearchBar.h"

#include <QTabBar>
#include <QTabWidget>

#include "engine/model/Corpus.h"
#include "widgets/Ids.h"
#include "zenko/conditions/CKwicSearchDlgCollocation.h"
#include "zenko/conditions/CKwicSearchDlgCorpus.h"
#include "zenko/conditions/CKwicSearchDlgDependency.h"
#include "zenko/conditions/CKwicSearchDlgFilter.h"
#include "zenko/conditions/CKwicSearchDlgGraph.h"
#include "zenko/conditions/CKwicSearchDlgString.h"
#include "zenko/conditions/SearchConditionText.h"
#include "zenko/ids/ControlIds.h"

namespace zenko {

CKwicSearchBar::CKwicSearchBar(QWidget* frame) : QDockWidget(QStringLiteral("Search Condition"), frame) {
    // QMainWindow identifies a dock by its object name when it saves and restores the window
    // layout.
    setObjectName(QStringLiteral("SearchConditionBar"));
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(widgets::IdName(ids::kSearchBarTabs));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(15);
    font.setBold(true);
    tabs_->tabBar()->setFont(font);
    setWidget(tabs_);

    corpusPage_ = new CKwicSearchDlgCorpus(this);
    filterPage_ = new CKwicSearchDlgFilter(this);
    AddPage(SearchPage::Corpus, corpusPage_, QStringLiteral("Corpus"));
    AddPage(SearchPage::Filter, filterPage_, QStringLiteral("Filter"));
    AddPage(SearchPage::String, new CKwicSearchDlgString(this), QStringLiteral("String"));
    AddPage(SearchPage::Tag, new CKwicSearchDlgGraph(this), QStringLiteral("Tag"));
    AddPage(SearchPage::Dependency, new CKwicSearchDlgDependency(this), QStringLiteral("Dependency"));
    collocationPage_ = new CKwicSearchDlgCollocation(this);
    AddPage(SearchPage::Collocation, collocationPage_, QStringLiteral("Collocation"));
    // Connected before the pages load, so a list change during loading already resets the filter
    // page.
    connect(corpusPage_, &CKwicSearchDlgCorpus::listChanged, filterPage_, &CKwicSearchDlgFilter::ResetCondition);
    // Connected after the tabs are in, because inserting the first tab makes it current and would
    // otherwise emit activePageChanged.
    connect(tabs_, &QTabWidget::currentChanged, this, [this] { emit activePageChanged(); });

    // Only once every page exists, since loading the corpora makes one current, which every page is told.
    for (CKwicSearchDlg* page : pages_) {
        if (page) page->LoadState();
    }
    // The bar opens on the first tab, whatever loading made current.
    tabs_->setCurrentIndex(0);
}

CKwicSearchBar::~CKwicSearchBar() {
    // The pages are still alive here: as child widgets they are deleted by the QWidget destructor,
    // which runs after this body.
    for (CKwicSearchDlg* page : pages_) {
        if (page) page->SaveState();
    }
}

// Tabs stand in page order, so that later pages slot in between.
void CKwicSearchBar::AddPage(SearchPage index, CKwicSearchDlg* page, const QString& caption) {
    const std::size_t slot = PageSlot(index);
    pages_[slot] = page;
    // The tab position is the number of filled slots before this one. With slots 0, 1 and 4
    // filled, a page for slot 2 becomes tab 2 and the page of slot 4 moves to tab 3. A tab index
    // is therefore not a slot, and lookups go by widget.
    int tab = 0;
    for (std::size_t before = 0; before < slot; ++before) {
        if (pages_[before]) ++tab;
    }
    tabs_->insertTab(tab, page, caption);
}

void CKwicSearchBar::ShowPage(SearchPage index) {
    if (CKwicSearchDlg* page = GetPage(index)) tabs_->setCurrentWidget(page);
}

std::optional<SearchPage> CKwicSearchBar::GetActivePage() const {
    const QWidget* current = tabs_->currentWidget();
    for (std::size_t slot = 0; slot < pages_.size(); ++slot) {
        // Without the test of current, an empty slot would match when there is no current tab.
        if (current && pages_[slot] == current) return static_cast<SearchPage>(slot);
    }
    return std::nullopt;
}

// Null for an empty slot as well as for a value past the end, so callers check before use.
CKwicSearchDlg* CKwicSearchBar::GetPage(SearchPage page) const {
    const std::size_t slot = PageSlot(page);
    return slot < pages_.size() ? pages_[slot] : nullptr;
}

// Every page is told even after one refuses, and the signal follows in either case; the result is
// false if at least one refused.
bool CKwicSearchBar::SetCurrentCorpus(engine::Corpus* corpus) {
    bool accepted = true;
    for (CKwicSearchDlg* page : pages_) {
        if (page && !page->SetCorpus(corpus)) accepted = false;
    }
    emit currentCorpusChanged(corpus);
    return accepted;
}

WrittenLines CKwicSearchBar::WriteActiveCondition(engine::Request& request, ConditionMode mode) {
    return WriteActiveCondition(request, mode, GetCurrentCorpus());
}

WrittenLines CKwicSearchBar::WriteActiveCondition(engine::Request& request, ConditionMode mode,
                                                  const engine::Corpus* corpus) {
    const std::optional<SearchPage> page = GetActivePage();
    if (!page) return WrittenLines::Nothing;
    // GetActivePage returns only slots that hold a page, so the pointer needs no check. With the
    // corpus page showing, a Search request is written as WholeCorpus; other pages get the mode
    // unchanged.
    return GetPage(*page)->WriteCondition(request, *page == SearchPage::Corpus ? ConditionMode::WholeCorpus : mode,
                                          corpus);
}

void CKwicSearchBar::ResetActiveCondition() {
    // With no active page the corpus page is reset instead.
    if (CKwicSearchDlg* page = GetPage(GetActivePage().value_or(SearchPage::Corpus))) page->ResetCondition();
}

void CKwicSearchBar::WriteConditions(std::string& out, const engine::Encoding& encoding) {
    WriteSearchConditions(*this, out, encoding);
}

void CKwicSearchBar::ReadConditions(std::string_view text, const engine::Encoding& encoding) {
    ReadSearchConditions(*this, text, encoding);
}

CollocationParams CKwicSearchBar::GetCollocationParams() const {
    return collocationPage_->GetParams();
}

void CKwicSearchBar::AppendInfoText(const QString& text) {
    // The text accumulates and is passed on whole: after "a" and then "b" the filter page gets
    // both lines, each ended by a newline.
    infoText_ += text + u'\n';
    filterPage_->ShowInfoText(infoText_);
}

void CKwicSearchBar::AutoIncrementFrom(int recordNumber) {
    filterPage_->AutoIncrementFrom(recordNumber);
}

void CKwicSearchBar::SelectCorpus(int index) {
    corpusPage_->SelectCorpus(index);
}

bool CKwicSearchBar::SelectCorpusByName(const QString& name) {
    return corpusPage_->SelectCorpusByName(name);
}

void CKwicSearchBar::AddCorpus(const engine::Corpus& corpus) {
    corpusPage_->AddCorpus(corpus);
}

void CKwicSearchBar::ClearCorpora() {
    corpusPage_->ClearCorpora();
}

// Unlike WriteActiveCondition, this writes the corpus page's lines whichever tab is showing and
// passes the mode on unchanged.
WrittenLines CKwicSearchBar::WriteCorpusLines(engine::Request& request, ConditionMode mode) {
    return WriteCorpusLines(request, mode, GetCurrentCorpus());
}

WrittenLines CKwicSearchBar::WriteCorpusLines(engine::Request& request, ConditionMode mode,
                                              const engine::Corpus* corpus) {
    return corpusPage_->WriteCondition(request, mode, corpus);
}

engine::Corpus* CKwicSearchBar::GetFirstCorpus() {
    return corpusPage_->GetFirstCorpus();
}

engine::Corpus* CKwicSearchBar::GetNextCorpus() {
    return corpusPage_->GetNextCorpus();
}

std::vector<engine::Corpus*> CKwicSearchBar::GetCorpusList() {
    return corpusPage_->GetCorpusList();
}

// The corpus page is the source for the overloads that take no corpus; SetCurrentCorpus stores
// nothing in the bar itself.
engine::Corpus* CKwicSearchBar::GetCurrentCorpus() {
    return corpusPage_->GetCurrentCorpus();
}

// Read from the filter page even while another tab is showing, so a filter can apply to a
// condition written by a different page.
QString CKwicSearchBar::GetTextFilter() {
    return filterPage_->GetTextFilter();
}

ResultsetFilter CKwicSearchBar::GetResultsetFilter() {
    return filterPage_->GetResultsetFilter();
}

engine::Corpus* CKwicSearchBar::FindCorpus(const QString& name) {
    return corpusPage_->FindCorpus(name);
}

}  // namespace zenko
