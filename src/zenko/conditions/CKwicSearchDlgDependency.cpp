#include "zenko/conditions/CKwicSearchDlgDependency.h"

#include <QScrollArea>
#include <QVBoxLayout>

#include "zenko/conditions/CKwicSearchDependencyPane.h"

namespace zenko {

CKwicSearchDlgDependency::CKwicSearchDlgDependency(CKwicSearchBar* bar, QWidget* parent)
    : CKwicSearchDlg(bar, parent), scroll_(new QScrollArea(this)) {
    pane_ = new CKwicSearchDependencyPane(*this);
    scroll_->setWidget(pane_);
    scroll_->setWidgetResizable(false);
    scroll_->setBackgroundRole(QPalette::Window);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll_);
    connect(pane_, &CKwicSearchDependencyPane::hovered, this, &CKwicSearchDlgDependency::ShowStatus);
}

void CKwicSearchDlgDependency::SetDefaultFocus() {
    pane_->setFocus();
}

WrittenLines CKwicSearchDlgDependency::Write(engine::Request& request, ConditionMode mode,
                                             const engine::Corpus* corpus) {
    pane_->WriteCondition(request, mode, corpus);
    return WrittenLines::Query;
}

void CKwicSearchDlgDependency::WriteConditionText(engine::Request& request) {
    pane_->WriteCondition(request, ConditionMode::Search, GetCurrentCorpus(), phrase_text::Brackets::AsTheyStand);
}

void CKwicSearchDlgDependency::ReadCondition(engine::StreamReader& reader) {
    pane_->ReadLine(reader);
}

void CKwicSearchDlgDependency::ConditionRead() {
    pane_->FinishReading();
}

void CKwicSearchDlgDependency::ResetCondition() {
    pane_->Reset();
}

bool CKwicSearchDlgDependency::SetCorpus(engine::Corpus* corpus) {
    return pane_->SetCorpus(corpus);
}

}  // namespace zenko
