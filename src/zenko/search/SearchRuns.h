#pragma once

#include <QString>

#include <vector>

#include "engine/model/Corpus.h"
#include "zenko/search/ReplyBatch.h"

namespace engine {
class KwicBrowser;
class KwicItem;
class Request;
}  // namespace engine

namespace zenko {

class CKwicSearchBar;
class CShellDlg2;
class CZenkoView;
class ReplyDispatcher;

// The commands of a worksheet window: they take their texts from the search bar on the main thread, announce the
// answer they expect to the dispatcher and write through the engine pane. Writing never waits for the engine, so
// no command needs a thread of its own, and Abort has nothing to stop but the engine.
class SearchRuns {
public:
    SearchRuns(CKwicSearchBar& bar, CShellDlg2& pane, ReplyDispatcher& dispatcher, engine::KwicBrowser& listener,
               CZenkoView* view);

    // Every selected corpus in turn: its open lines, then the active page's query. False when nothing was sent.
    bool BeginSearch();
    bool QueryContext(const engine::KwicItem& item);
    // The sentences at these positions (or with these ids) of the corpus, as records.
    bool FetchSentences(const engine::Corpus& corpus, const std::vector<long long>& numbers, bool byId);
    // A line that the list wrote (a word structure request), after the current corpus's open lines, with a bare
    // "E" to end its answer.
    bool SendLine(const std::string& line);
    // The current corpus's open lines alone, so that the engine (re)reads it. Asks first when a corpus was opened
    // since the engine started. The name of the first selected corpus goes to `opened`. False when nothing was sent.
    bool OpenCorpus(QString* opened);
    // The engine has stopped: no corpus is open any more.
    void ForgetOpenCorpus() { corpusOpen_ = false; }
    // "M": the compound-word modes of the settings.
    bool SendModes();
    void Abort();

private:
    bool Send(engine::Request& request, reply::AnswerKind kind, const engine::Corpus& corpus);

    CKwicSearchBar& bar_;
    CShellDlg2& pane_;
    ReplyDispatcher& dispatcher_;
    engine::KwicBrowser& listener_;
    CZenkoView* view_;
    bool corpusOpen_ = false;
};

// The texts of the boxes that the runs show.
inline constexpr char kNoCorpus[] = "No corpus selected.  Please specify corpus first.";
inline constexpr char kUnmatchedBracket[] = "Unmatched bracket!";
inline constexpr char kReread[] = "Corpus is already open.\nReread from source?";

}  // namespace zenko
