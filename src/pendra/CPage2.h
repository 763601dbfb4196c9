#pragma once

#include "pendra/DefinitionPage.h"

class QComboBox;
class QLineEdit;

namespace pendra {

// The wizard's second page: the parser output to load, its format, and an optional lexicon.
class CPage2 : public DefinitionPage {
    Q_OBJECT

public:
    CPage2(CorpusDefinition& record, QWidget* parent);

    void Show() override;
    void Take() override;

private:
    void BrowseSource();
    void BrowseLexicon();

    QLineEdit* source_;
    QComboBox* sourceType_;
    QComboBox* spacing_;
    QComboBox* lexiconType_;
    QLineEdit* lexiconFile_;
};

}  // namespace pendra
