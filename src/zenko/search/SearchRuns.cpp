/*
 * Builds the engine requests of a worksheet window and pairs each one that is answered with
 * entries in the dispatcher's queue. A command collects all its lines in one Request, announces as
 * many answers as the engine will end with "E", and only then hands the bytes to the pane. The two
 * must agree in number and order, or later lines would be read for the wrong corpus. When the
 * write fails, the queue is cleared, since no answer will come. corpusOpen_ serves only the
 * question in OpenCorpus.
 */
#include "zenko/search/SearchRuns.h"

#include "engine/link/Commands.h"
#include "engine/link/EngineEncoding.h"
#include "engine/link/EngineLink.h"
#include "engine/link/Request.h"
#include "engine/model/KwicItem.h"
#include "engine/text/ListFormatException.h"
#include "kwicoption/AppSettings.h"
#include "platform/ui/Prompt.h"
#include "zenko/conditions/KwicSearchBar.h"
#include "zenko/conditions/UnencodableCondition.h"
#include "zenko/search/CShellDlg2.h"
#include "zenko/search/ReplyDispatcher.h"
#include "zenko/worksheet/CZenkoView.h"

namespace zenko {
SearchRuns::SearchRuns(CKwicSearchBar& bar, CShellDlg2& pane, ReplyDispatcher& dispatcher,
                       engine::KwicBrowser& listener, CZenkoView* view)
    : bar_(bar), pane_(pane), dispatcher_(dispatcher), listener_(listener), view_(view) {}

// The answer is announced before the request is written, since the engine may answer before the write returns.
bool SearchRuns::Send(engine::Request& request, reply::AnswerKind kind, const engine::Corpus& corpus) {
    dispatcher_.Expect({kind, corpus, request.GetEncoding()});
    if (pane_.SendCommand(&listener_, request)) return true;
    // Clear takes back more than this one: answers still due from earlier requests are forgotten
    // too, and the generation moves on.
    dispatcher_.Clear();
    return false;
}

bool SearchRuns::BeginSearch() {
    const std::vector<engine::Corpus*> corpora = bar_.GetCorpusList();
    if (corpora.empty()) {
        platform::ui::Prompt::Warning(QString::fromUtf8(kNoCorpus), &pane_);
        return false;
    }
    QStringList names;
    for (const engine::Corpus* corpus : corpora) names << corpus->corpusName;
    pane_.ResetCorpusList(names);
    pane_.SetFilters(bar_.GetTextFilter(), QString::fromStdString(bar_.GetResultsetFilter().ToText()));
    // Both the setting and a view are needed, since the window may have been made without one.
    if (kwicoption::GetAppSettings().Get(kwicoption::setting::EnginePreEraseFlag) && view_) view_->DeleteAll();

    // The texts of every corpus are written first, so that a condition that cannot be written sends nothing. Each
    // names its corpus, and the user's selection on the corpus page stays as it is.
    engine::Request request(engine::EngineEncoding());
    std::vector<engine::Corpus> copies;
    try {
        for (const engine::Corpus* corpus : corpora) {
            // The loop ends at the first corpus whose open lines are not written. Those before it
            // are still searched; if there are none, the method returns false below.
            if (bar_.WriteCorpusLines(request, ConditionMode::SearchOpen, corpus) != WrittenLines::Open) break;
            const WrittenLines query = bar_.WriteActiveCondition(request, ConditionMode::Search, corpus);
            if (view_ && query == WrittenLines::StringQuery) view_->SetDisplayMode(false);
            copies.push_back(*corpus);
        }
    } catch (const engine::ListFormatException&) {
        platform::ui::Prompt::Warning(QString::fromUtf8(kUnmatchedBracket), &pane_);
        return false;
    } catch (const UnencodableCondition& refused) {
        // Sent, the engine would search for the substituted characters instead.
        platform::ui::Prompt::Warning(refused.Message(), &pane_);
        return false;
    }
    if (copies.empty()) return false;
    // One answer for each corpus written, in the order of the request: three corpora put three
    // Search answers in the queue, each with its own copy for the names.
    for (const engine::Corpus& corpus : copies) {
        dispatcher_.Expect({reply::AnswerKind::Search, corpus, request.GetEncoding()});
    }
    if (pane_.SendCommand(&listener_, request)) return true;
    dispatcher_.Clear();
    return false;
}

bool SearchRuns::QueryContext(const engine::KwicItem& item) {
    const QString name = item.GetTargetName();
    bar_.SelectCorpusByName(name);
    const engine::Corpus* corpus = bar_.GetCurrentCorpus();
    // Compared by name after the selection, so that the context is not asked of another corpus
    // when the item's own could not be selected.
    if (!corpus || corpus->corpusName != name) {
        platform::ui::Prompt::Warning(QString::fromUtf8(kNoCorpus), &pane_);
        return false;
    }
    const engine::Corpus copy = *corpus;
    engine::Request request(engine::EngineEncoding());
    if (bar_.WriteCorpusLines(request, ConditionMode::Search) != WrittenLines::Open) return false;
    const kwicoption::AppSettings& settings = kwicoption::GetAppSettings();
    // Only the unit setting 1 passes true; every other value passes false.
    engine::commands::Context(request, name, item.position, settings.Get(kwicoption::setting::ContextQueryPre),
                              settings.Get(kwicoption::setting::ContextQueryPost),
                              settings.Get(kwicoption::setting::ContextQueryUnit) == 1);
    // A bare E marks the end of the answer, which a context alone does not.
    engine::commands::EndBatch(request);
    return Send(request, reply::AnswerKind::Context, copy);
}

// The corpus comes from the caller, so the open and mode lines are written here and the bar's
// selection plays no part. All numbers share one request and one closing E: 200 sentences still
// end in a single End event. An empty list sends the open lines and the E alone.
bool SearchRuns::FetchSentences(const engine::Corpus& corpus, const std::vector<long long>& numbers, bool byId) {
    engine::Request request(engine::EngineEncoding());
    const kwicoption::AppSettings& settings = kwicoption::GetAppSettings();
    engine::commands::Open(request, {corpus.corpusName, corpus.server, corpus.user, corpus.password});
    engine::commands::Modes(request, settings.Get(kwicoption::setting::CompoundWordQueryMode),
                            settings.Get(kwicoption::setting::CompoundWordDispMode));
    for (const long long number : numbers) {
        if (byId) {
            engine::commands::SentenceById(request, corpus.corpusName, number);
        } else {
            engine::commands::SentenceAt(request, corpus.corpusName, number);
        }
    }
    engine::commands::EndBatch(request);
    return Send(request, reply::AnswerKind::Sentences, corpus);
}

bool SearchRuns::SendLine(const std::string& line) {
    engine::Request request(engine::EngineEncoding());
    // Without a current corpus the line goes out with no open lines before it, and its answer is
    // read with an empty corpus.
    const engine::Corpus* corpus = bar_.GetCurrentCorpus();
    if (corpus) bar_.WriteCorpusLines(request, ConditionMode::Search);
    // All line ends at the back are cut, so "abc\r\n" is written as "abc".
    std::string_view text(line);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
    request.Raw(text).End();
    engine::commands::EndBatch(request);
    return Send(request, reply::AnswerKind::WordStructure, corpus ? *corpus : engine::Corpus());
}

bool SearchRuns::OpenCorpus(QString* opened) {
    engine::Request request(engine::EngineEncoding());
    const engine::Corpus* corpus = bar_.GetCurrentCorpus();
    // The lines are only collected here. Nothing leaves before Send, so a No to the question below
    // costs nothing.
    if (!corpus || bar_.WriteCorpusLines(request, ConditionMode::Search, corpus) != WrittenLines::Open) {
        platform::ui::Prompt::Warning(QString::fromUtf8(kNoCorpus), &pane_);
        return false;
    }
    if (corpusOpen_ && platform::ui::Prompt::Message(QMessageBox::Question, QString::fromUtf8(kReread),
                                                     QMessageBox::Yes | QMessageBox::No, &pane_) != QMessageBox::Yes) {
        return false;
    }
    const engine::Corpus copy = *corpus;
    QStringList names;
    for (const engine::Corpus* selected : bar_.GetCorpusList()) names << selected->corpusName;
    // The caller gets the first name of the list, which need not be the current corpus that is
    // opened here. It is set before the write, so it is filled even when that fails.
    if (opened) *opened = names.isEmpty() ? copy.corpusName : names.front();
    pane_.ResetCorpusList(names);
    // A bare E marks the end of the answer, which an open alone does not.
    engine::commands::EndBatch(request);
    if (!Send(request, reply::AnswerKind::Open, copy)) return false;
    // Set only after the write succeeded, so that a failed try does not make the next one ask
    // about rereading.
    corpusOpen_ = true;
    return true;
}

bool SearchRuns::SendModes() {
    engine::Request request(engine::EngineEncoding());
    const kwicoption::AppSettings& settings = kwicoption::GetAppSettings();
    engine::commands::Modes(request, settings.Get(kwicoption::setting::CompoundWordQueryMode),
                            settings.Get(kwicoption::setting::CompoundWordDispMode));
    // Sent without Expect and without an E. An answer announced here would never end, and would
    // stay at the front of the queue and take the lines of the next request.
    return pane_.SendCommand(&listener_, request);
}

// Lines still on their way belong to the engine that is being stopped, and are dropped with it.
void SearchRuns::Abort() {
    // Cleared before the engine is stopped, so that lines read during the stop find no answer
    // waiting, and batches already parsed carry an older generation.
    dispatcher_.Clear();
    corpusOpen_ = false;
    pane_.Link().SetListener(nullptr);
    pane_.Link().Stop();
}

}  // namespace zenko
