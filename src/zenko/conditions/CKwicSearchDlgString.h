#pragma once

#include "zenko/conditions/CKwicSearchDlg.h"

class QCheckBox;
class QLineEdit;

namespace zenko {

// The search bar's string page (index 2): a text that the engine looks for in the sentences, with case sensitivity and
// regular expressions. Return anywhere on the page starts the search.
class CKwicSearchDlgString : public CKwicSearchDlg {
public:
    explicit CKwicSearchDlgString(CKwicSearchBar* bar, QWidget* parent = nullptr);

    void SetDefaultFocus() override;
    // The string search command, in every mode.
    void ReadCondition(engine::StreamReader& reader) override;
    void ResetCondition() override;
    bool SetCorpus(engine::Corpus*) override { return true; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    WrittenLines Write(engine::Request& request, ConditionMode mode, const engine::Corpus* corpus) override;

private:
    void ReadOptions(engine::StreamReader& reader);
    void RequestSearch();

    QLineEdit* expression_;
    QCheckBox* caseSensitive_;
    QCheckBox* regularExpression_;
};

}  // namespace zenko
