#pragma once

#include <QDockWidget>

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/model/Corpus.h"
#include "zenko/collocation/CollocationParams.h"
#include "zenko/conditions/CCorpusHolder.h"
#include "zenko/conditions/ConditionMode.h"
#include "zenko/conditions/SearchPage.h"

class QTabWidget;

namespace engine {
class Encoding;
class Request;
}  // namespace engine

namespace zenko {

class CKwicSearchDlg;
class CKwicSearchDlgCollocation;
class CKwicSearchDlgCorpus;
class CKwicSearchDlgFilter;

// The dock with the condition pages.
// A page that is not built has no tab, and GetPage answers null for it. It is the frame's one channel to the
// pages: it writes the active condition, runs the condition files, and reports when the current corpus or the
// selected page changes.
class CKwicSearchBar : public QDockWidget, public CCorpusHolder {
    Q_OBJECT
public:
    // Caption "Search Condition". Loads the pages' states, so the corpora listed last time are there.
    explicit CKwicSearchBar(QWidget* frame);
    // Saves the pages' states.
    ~CKwicSearchBar() override;

    void ShowPage(SearchPage page);
    // Empty when none.
    std::optional<SearchPage> GetActivePage() const;
    // Null when absent.
    CKwicSearchDlg* GetPage(SearchPage page) const;
    // Every page is told, also after one refused; true when none did.
    bool SetCurrentCorpus(engine::Corpus* corpus);
    // The active page's lines for the corpus (the current one unless given); with the corpus page selected, its
    // query for every sentence, whatever the mode.
    WrittenLines WriteActiveCondition(engine::Request& request, ConditionMode mode);
    WrittenLines WriteActiveCondition(engine::Request& request, ConditionMode mode, const engine::Corpus* corpus);
    void ResetActiveCondition();
    // The condition file's text, in the encoding; the pages that are built fill their sections. Reading throws
    // std::runtime_error naming the section of the first line that cannot be read; the lines before it stay read.
    void WriteConditions(std::string& out, const engine::Encoding& encoding);
    void ReadConditions(std::string_view text, const engine::Encoding& encoding);
    // The collocation page's settings, for a collocation table.
    CollocationParams GetCollocationParams() const;
    // The engine's information lines, each followed by a line feed.
    void AppendInfoText(const QString& text);
    void AutoIncrementFrom(int recordNumber);

    void SelectCorpus(int index);
    bool SelectCorpusByName(const QString& name);
    void AddCorpus(const engine::Corpus& corpus);
    void ClearCorpora();
    // The open lines of the corpus (the current one unless given), for a search with the name table and the text
    // filter; Nothing without a corpus.
    WrittenLines WriteCorpusLines(engine::Request& request, ConditionMode mode);
    WrittenLines WriteCorpusLines(engine::Request& request, ConditionMode mode, const engine::Corpus* corpus);

    engine::Corpus* GetFirstCorpus() override;
    engine::Corpus* GetNextCorpus() override;
    std::vector<engine::Corpus*> GetCorpusList() override;
    engine::Corpus* GetCurrentCorpus() override;
    QString GetTextFilter() override;
    ResultsetFilter GetResultsetFilter() override;
    engine::Corpus* FindCorpus(const QString& name) override;

signals:
    void currentCorpusChanged(engine::Corpus* corpus);
    void activePageChanged();

private:
    void AddPage(SearchPage index, CKwicSearchDlg* page, const QString& caption);

    QTabWidget* tabs_;
    std::array<CKwicSearchDlg*, kSearchPageCount> pages_{};
    CKwicSearchDlgCorpus* corpusPage_ = nullptr;
    CKwicSearchDlgFilter* filterPage_ = nullptr;
    CKwicSearchDlgCollocation* collocationPage_ = nullptr;
    QString infoText_;
};

}  // namespace zenko
