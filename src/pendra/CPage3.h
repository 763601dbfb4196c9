#pragma once

#include "pendra/DefinitionPage.h"

class QLineEdit;
class QListWidget;

namespace pendra {

// The wizard's third page: the corpus's name, which is its database's, and the account on the server that holds
// it.
class CPage3 : public DefinitionPage {
    Q_OBJECT

public:
    CPage3(CorpusDefinition& record, QWidget* parent);

    void Show() override;
    void Take() override;

private:
    void CheckExistingDatabases();

    QLineEdit* corpusName_;
    QLineEdit* server_;
    QLineEdit* user_;
    QLineEdit* password_;
    QListWidget* databases_;
};

}  // namespace pendra
