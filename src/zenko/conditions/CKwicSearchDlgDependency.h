#pragma once

#include "zenko/conditions/CKwicSearchDlg.h"

class QScrollArea;

namespace zenko {

class CKwicSearchDependencyPane;

// The search bar's dependency page (index 4): scrolls the dependency query's canvas and hands it the page's operations;
// the condition is the pane's.
class CKwicSearchDlgDependency : public CKwicSearchDlg {
public:
    explicit CKwicSearchDlgDependency(CKwicSearchBar* bar, QWidget* parent = nullptr);

    void SetDefaultFocus() override;
    // Brackets that do not pair yet are kept, to be mended after loading; only a search refuses them.
    void WriteConditionText(engine::Request& request) override;
    // One D, W, H or E line; a D or W line starts afresh, the others add to what the pane holds.
    void ReadCondition(engine::StreamReader& reader) override;
    void ConditionRead() override;
    void ResetCondition() override;
    bool SetCorpus(engine::Corpus* corpus) override;

    CKwicSearchDependencyPane& Pane() const { return *pane_; }

protected:
    WrittenLines Write(engine::Request& request, ConditionMode mode, const engine::Corpus* corpus) override;

private:
    QScrollArea* scroll_;
    CKwicSearchDependencyPane* pane_;
};

}  // namespace zenko
