#pragma once

#include "pendra/DefinitionPage.h"

class QRadioButton;

namespace pendra {

// The wizard's first page: what it does with a definition, which is to create one, copy one, or modify one in
// place.
class CPage1 : public DefinitionPage {
    Q_OBJECT

public:
    CPage1(CorpusDefinition& record, QWidget* parent);

    void Show() override;
    void Take() override {}
    // Next: reads the chosen definition, or starts afresh.
    bool validatePage() override;

private:
    QRadioButton* create_;
    QRadioButton* copy_;
    QRadioButton* modify_;
};

}  // namespace pendra
