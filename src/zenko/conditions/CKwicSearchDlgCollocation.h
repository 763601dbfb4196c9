#pragma once

#include <array>

#include "engine/model/AttributeNames.h"
#include "zenko/collocation/CollocationParams.h"
#include "zenko/conditions/CKwicSearchDlg.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace zenko {

// The search bar's collocation page (index 5): which statistic a collocation table computes, over which attributes, in
// which window and with which thresholds. Its settings are not kept between runs; a reset of the search settings leaves
// them alone.
class CKwicSearchDlgCollocation : public CKwicSearchDlg {
public:
    explicit CKwicSearchDlgCollocation(CKwicSearchBar* bar, QWidget* parent = nullptr);

    void SetDefaultFocus() override {}
    // The collocation line, in every mode.
    // Fields read before a bad number stay set.
    void ReadCondition(engine::StreamReader& reader) override;
    void ResetCondition() override {}
    // Lists the corpus's attributes in its order (all seven without one) and takes its stop words.
    bool SetCorpus(engine::Corpus* corpus) override;

    CollocationParams GetParams() const;

protected:
    WrittenLines Write(engine::Request& request, ConditionMode mode, const engine::Corpus* corpus) override;

private:
    QWidget* MakeAttributeGroup();
    QWidget* MakeNumberGroup();
    void SelectAll(bool on);
    void EnableForStatistic();
    void ShowGapLabel();

    QComboBox* statistic_;
    QListWidget* attributes_;
    QPushButton* selectAll_;
    QPushButton* clearAll_;
    QSpinBox* windowLeft_;
    QSpinBox* windowRight_;
    QLineEdit* minFrequency_;
    QLineEdit* minLength_;
    QLineEdit* maxGapWidth_;
    QLineEdit* maxGaps_;
    QCheckBox* exactMatch_;
    QLineEdit* stopWords_;
    QLabel* windowLabel_;
    QLabel* leftLabel_;
    QLabel* rightLabel_;
    QLabel* minFrequencyLabel_;
    QLabel* minLengthLabel_;
    QLabel* gapWidthLabel_;
    QLabel* maxGapsLabel_;
    QLabel* gapsLabel_;
    QLabel* stopWordsLabel_;
};

}  // namespace zenko
