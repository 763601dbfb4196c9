#pragma once

#include "zenko/conditions/CKwicSearchDlg.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace zenko {

// The search bar's filter page (index 1): the text information filter and the result-set filter that every search of
// the frame carries. It keeps its state in its controls.
class CKwicSearchDlgFilter : public CKwicSearchDlg {
public:
    explicit CKwicSearchDlgFilter(CKwicSearchBar* bar, QWidget* parent = nullptr);

    void SetDefaultFocus() override {}
    bool LoadState() override;
    // Stores the filter line in Engine.LastFilter, which nothing reads back.
    bool SaveState() override;
    // The filter line "F (text filter result-set-filter auto )", in every mode.
    void ReadCondition(engine::StreamReader& reader) override;
    void ResetCondition() override;
    bool SetCorpus(engine::Corpus*) override { return true; }

    QString GetTextFilter() override;
    ResultsetFilter GetResultsetFilter() override;

    void SetTextFilter(const QString& text);
    // Selects the mode's button without changing which fields are enabled; a negative from or to is an empty field.
    void SetResultsetFilter(const ResultsetFilter& filter);
    // With Auto Increment on, the next search starts at this record.
    void AutoIncrementFrom(int recordNumber);
    // The engine's information lines, collected by the bar.
    void ShowInfoText(const QString& text);

protected:
    WrittenLines Write(engine::Request& request, ConditionMode mode, const engine::Corpus* corpus) override;

private:
    QWidget* MakeTextFilterGroup();
    QWidget* MakeResultsetGroup();
    void EnableRange(bool fromBeginning);

    QLineEdit* textFilter_;
    QRadioButton* modes_[3];
    QLineEdit* maximum_;
    QLineEdit* from_;
    QLineEdit* to_;
    QCheckBox* autoIncrement_;
    QPlainTextEdit* info_;
};

}  // namespace zenko
