#pragma once

#include <QWizardPage>

namespace pendra {

class CorpusDefinition;

// A page of the wizard: it shows the record's values when it is entered and takes them back when it is left.
class DefinitionPage : public QWizardPage {
    Q_OBJECT

public:
    DefinitionPage(CorpusDefinition& record, const QString& title, QWidget* parent);

    virtual void Show() = 0;
    virtual void Take() = 0;

protected:
    CorpusDefinition& record_;
};

}  // namespace pendra
