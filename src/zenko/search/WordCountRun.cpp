/*
 * Writes one request that counts words in every selected corpus, and prepares the grid for the
 * rows. The loop collects the request, the corpora and each corpus's query text; the grid, the
 * pane and the dispatcher are touched only after it, so a return from inside the loop leaves them
 * as they were.
 */
#include "zenko/search/WordCountRun.h"

#include "engine/link/Commands.h"
#include "engine/link/EngineEncoding.h"
#include "engine/link/Request.h"
#include "engine/text/ListFormatException.h"
#include "kwicoption/AppSettings.h"
#include "platform/ui/Prompt.h"
#include "zenko/conditions/KwicSearchBar.h"
#include "zenko/grid/CZenkoViewGrid.h"
#include "zenko/search/CShellDlg2.h"
#include "zenko/search/ReplyDispatcher.h"
#include "zenko/search/SearchRuns.h"

namespace zenko {

bool RunWordCount(CKwicSearchBar& bar, CShellDlg2& pane, ReplyDispatcher& dispatcher, engine::KwicBrowser& listener,
                  CZenkoViewGrid& grid) {
    const std::vector<engine::Corpus*> corpora = bar.GetCorpusList();
    if (corpora.empty()) {
        platform::ui::Prompt::Warning(QString::fromUtf8(kNoCorpus), &pane);
        return false;
    }
    const engine::Encoding encoding = engine::EngineEncoding();
    const std::optional<SearchPage> page = bar.GetActivePage();
    // With no active page the optional is empty and equals neither value, so the general query is
    // used.
    const bool ownQuery = page == SearchPage::Tag || page == SearchPage::Dependency;
    engine::Request request(encoding);
    std::vector<engine::Corpus> copies;
    std::vector<std::string> queries;
    QStringList names;
    for (const engine::Corpus* corpus : corpora) {
        if (bar.WriteCorpusLines(request, ConditionMode::Search, corpus) != WrittenLines::Open) return false;
        const engine::Corpus copy = *corpus;
        // Marks where the query starts. If the open lines end at byte 120 and the query at 150,
        // the 30 bytes from 120 on are kept for the grid, without the open lines.
        const std::size_t query = request.Bytes().size();
        try {
            if (ownQuery) {
                bar.WriteActiveCondition(request, ConditionMode::WordCount, corpus);
            } else {
                engine::commands::TagQuery(request, 'L', copy.corpusName, "0", "");
            }
        } catch (const engine::ListFormatException&) {
            platform::ui::Prompt::Warning(QString::fromUtf8(kUnmatchedBracket), &pane);
            return false;
        }
        queries.push_back(request.Bytes().substr(query));
        copies.push_back(copy);
        names << copy.corpusName;
    }
    grid.SetUpWordCount(copies);
    // Queries are added in the order of `copies`, so the two lists match by index.
    for (std::string& query : queries) grid.AddQuery(std::move(query), encoding);
    pane.ResetCorpusList(names);
    for (const engine::Corpus& corpus : copies) dispatcher.Expect({reply::AnswerKind::WordCount, corpus, encoding});
    if (pane.SendCommand(&listener, request)) return true;
    dispatcher.Clear();
    return false;
}

}  // namespace zenko
