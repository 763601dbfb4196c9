/*
 * Hosts the tag search's column canvas in a scroll area and passes the page's work on to it. The
 * pane's controls hold the query: Write takes it out as a TagSearchCondition and adds the corpus
 * name and the result-set filter, while ReadCondition fills such a value from the reader and hands
 * it back to the pane.
 */
#include "zenko/conditions/CKwicSearchDlgGraph.h"

#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "engine/model/Corpus.h"
#include "widgets/POSMenus.h"
#include "zenko/conditions/CKwicSearchGraphPane.h"
#include "zenko/conditions/CNumEdit.h"
#include "zenko/conditions/PositionRangeEdit.h"

namespace zenko {

CKwicSearchDlgGraph::CKwicSearchDlgGraph(CKwicSearchBar* bar, QWidget* parent)
    : CKwicSearchDlg(bar, parent), scroll_(new QScrollArea(this)), pane_(new CKwicSearchGraphPane) {
    // The pane was made without a parent; setWidget gives it to the scroll area, which deletes it.
    scroll_->setWidget(pane_);
    scroll_->setWidgetResizable(false);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setBackgroundRole(QPalette::Base);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll_);
    connect(pane_, &CKwicSearchGraphPane::hovered, this, &CKwicSearchDlgGraph::ShowStatus);
}

void CKwicSearchDlgGraph::SetDefaultFocus() {
    const int center = pane_->CenterIndex();
    if (center >= 0) {
        pane_->Range(center)->FromField()->setFocus();
    } else {
        pane_->AddRightButton()->setFocus();
    }
}

WrittenLines CKwicSearchDlgGraph::Write(engine::Request& request, ConditionMode mode, const engine::Corpus* corpus) {
    // Carries the ranges as they now stand into the boxes, before Condition() collects both.
    pane_->RecalcLayout();
    pane_->Condition().Write(request, mode == ConditionMode::WordCount ? 'L' : 'G', NameOf(corpus),
                             GetResultsetFilter().ToText());
    return WrittenLines::Query;
}

void CKwicSearchDlgGraph::ReadCondition(engine::StreamReader& reader) {
    TagSearchCondition condition;
    try {
        condition.Read(reader);
    } catch (...) {
        // The columns read before the bad item stay, for the user to mend.
        pane_->SetCondition(condition);
        throw;
    }
    pane_->SetCondition(condition);
}

void CKwicSearchDlgGraph::ResetCondition() {
    pane_->Reset(true);
}

bool CKwicSearchDlgGraph::SetCorpus(engine::Corpus* corpus) {
    if (corpus) widgets::ReadPOSList(*corpus);
    // Null goes on to the pane too, which then drops the corpus it kept.
    pane_->SetAttributes(corpus);
    return true;
}

}  // namespace zenko
