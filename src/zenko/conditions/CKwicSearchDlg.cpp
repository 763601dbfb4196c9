/*
 * Passes a page's questions about corpora and filters on to its search bar and keeps no answer
 * itself, so the bar must exist whenever one is asked. Status text goes up the chain of parents
 * instead.
 */
#include "zenko/conditions/CKwicSearchDlg.h"

#include "engine/link/KwicBrowser.h"
#include "engine/model/Corpus.h"
#include "zenko/conditions/KwicSearchBar.h"

namespace zenko {

engine::Corpus* CKwicSearchDlg::GetFirstCorpus() {
    return bar_->GetFirstCorpus();
}

engine::Corpus* CKwicSearchDlg::GetNextCorpus() {
    return bar_->GetNextCorpus();
}

std::vector<engine::Corpus*> CKwicSearchDlg::GetCorpusList() {
    return bar_->GetCorpusList();
}

engine::Corpus* CKwicSearchDlg::GetCurrentCorpus() {
    return bar_->GetCurrentCorpus();
}

QString CKwicSearchDlg::GetTextFilter() {
    return bar_->GetTextFilter();
}

ResultsetFilter CKwicSearchDlg::GetResultsetFilter() {
    return bar_->GetResultsetFilter();
}

engine::Corpus* CKwicSearchDlg::FindCorpus(const QString& name) {
    return bar_->FindCorpus(name);
}

QString CKwicSearchDlg::NameOf(const engine::Corpus* corpus) {
    return corpus ? corpus->corpusName : QString();
}

void CKwicSearchDlg::ShowStatus(const QString& text) {
    // The walk ends at the first engine::KwicBrowser above the page; when there is none, the text
    // is dropped.
    for (QObject* object = parent(); object; object = object->parent()) {
        if (auto* browser = dynamic_cast<engine::KwicBrowser*>(object)) {
            browser->SetStatusText(text);
            return;
        }
    }
}

}  // namespace zenko
