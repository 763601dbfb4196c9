/*
 * Opens the colour dialog on the current corpus of one worksheet and, once it is accepted, copies
 * the rules into the matching corpus objects of the others.
 */
#include "zenko/app/ColourRuleCommand.h"

#include "engine/model/Corpus.h"
#include "platform/ui/Prompt.h"
#include "zenko/app/CChildFrame.h"
#include "zenko/conditions/KwicSearchBar.h"
#include "zenko/dialogs/CZenkoPropertyColorDlg.h"
#include "zenko/search/SearchRuns.h"
#include "zenko/worksheet/CZenkoView.h"

namespace zenko {

void EditColourRules(CChildFrame& frame, const QList<CChildFrame*>& worksheets) {
    engine::Corpus* corpus = frame.SearchBar()->GetCurrentCorpus();
    if (!corpus) {
        platform::ui::Prompt::Warning(QString::fromUtf8(kNoCorpus), &frame);
        return;
    }
    CZenkoPropertyColorDlg dialog(*corpus, &frame);
    if (dialog.exec() == QDialog::Accepted) {
        for (CChildFrame* other : worksheets) {
            if (other == &frame) continue;
            engine::Corpus* same = other->SearchBar()->FindCorpus(corpus->corpusName);
            // A name alone could match a different corpus, so the definition path has to agree as
            // well.
            if (!same || same->definitionPath != corpus->definitionPath) continue;
            same->colorRules = corpus->colorRules;
            other->View()->Refresh();
        }
    }
    // This worksheet repaints after a cancelled dialog too.
    frame.View()->Refresh();
    frame.update();
}

}  // namespace zenko
