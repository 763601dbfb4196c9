#pragma once

#include "zenko/conditions/CKwicSearchDlg.h"

class QScrollArea;

namespace zenko {

class CKwicSearchGraphPane;

// The search bar's tag page (index 3): the tag search, drawn as word columns on a canvas that scrolls. It writes "G",
// or "L" for a word count, and reads a "G" line back.
class CKwicSearchDlgGraph : public CKwicSearchDlg {
public:
    explicit CKwicSearchDlgGraph(CKwicSearchBar* bar, QWidget* parent = nullptr);

    CKwicSearchGraphPane* Pane() const { return pane_; }

    void SetDefaultFocus() override;
    // A line that cannot be read leaves one empty column.
    void ReadCondition(engine::StreamReader& reader) override;
    void ResetCondition() override;
    // Reads the corpus's part-of-speech list, then gives the boxes its attributes.
    bool SetCorpus(engine::Corpus* corpus) override;

protected:
    WrittenLines Write(engine::Request& request, ConditionMode mode, const engine::Corpus* corpus) override;

private:
    QScrollArea* scroll_;
    CKwicSearchGraphPane* pane_;
};

}  // namespace zenko
