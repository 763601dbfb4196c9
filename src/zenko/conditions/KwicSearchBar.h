#pragma once

#include <QDockWidget>

#include <array>
#include <string>
#include <string_view>

#include "engine/model/Corpus.h"
#include "zenko/collocation/CollocationParams.h"
#include "zenko/conditions/CCorpusHolder.h"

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

// The dock with the condition pages, by index: 0 corpus, 1 filter, 2 string, 3 tag, 4 dependency, 5 collocation.
// A page that is not built has no tab, and GetPage answers null for it. It is the frame's one channel to the
// pages: it writes the active condition, runs the condition files, and reports when the current corpus or the
// selected page changes.
class CKwicSearchBar : public QDockWidget, public CCorpusHolder {
    Q_OBJECT
public:
    enum Page { CorpusPage, FilterPage, StringPage, TagPage, DependencyPage, CollocationPage, PageCount };

    // Caption "Search Condition". Loads the pages' states, so the corpora listed last time are there.
    explicit CKwicSearchBar(QWidget* frame);
    // Saves the pages' states.
    ~CKwicSearchBar() override;

    void ShowPage(int index);
    // Negative when none.
    int GetActivePageIndex() const;
    // Null when absent.
    CKwicSearchDlg* GetPage(int index) const;
    // Every page is told, also after one refused; true when none did.
    bool SetCurrentCorpus(engine::Corpus* corpus);
    // With the corpus page selected, its query for every sentence, whatever the mode.
    void WriteActiveCondition(engine::Request& request, int mode);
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
    // The corpus lines of the current corpus (mode 0, or 2 with the name table and the text filter).
    void WriteCorpusLines(engine::Request& request, int mode);

    engine::Corpus* GetFirstCorpus() override;
    engine::Corpus* GetNextCorpus() override;
    std::vector<engine::Corpus*> GetCorpusList() override;
    engine::Corpus* GetCurrentCorpus() override;
    QString GetTextFilter() override;
    ResultsetFilter GetResultsetFilter() override;
    engine::Corpus* FindCorpus(const QString& name) override;

signals:
    void currentCorpusChanged(engine::Corpus* corpus);
    void activePageChanged(int index);

private:
    void AddPage(int index, CKwicSearchDlg* page, const QString& caption);

    QTabWidget* tabs_;
    std::array<CKwicSearchDlg*, PageCount> pages_{};
    CKwicSearchDlgCorpus* corpusPage_ = nullptr;
    CKwicSearchDlgFilter* filterPage_ = nullptr;
    CKwicSearchDlgCollocation* collocationPage_ = nullptr;
    QString infoText_;
};

}  // namespace zenko
