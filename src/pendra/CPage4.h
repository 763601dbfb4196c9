#pragma once

#include "pendra/DefinitionPage.h"

class QComboBox;
class QLineEdit;
class QListWidget;

namespace pendra {

// The wizard's last page: the part-of-speech list, the attributes the corpus carries, and the dependency label
// list; Finish saves the definition and checks it.
class CPage4 : public DefinitionPage {
    Q_OBJECT

public:
    CPage4(CorpusDefinition& record, QWidget* parent);

    void Show() override;
    void Take() override;
    bool validatePage() override;

private:
    void Browse(QLineEdit* field, const QString& filter);
    void Edit(QLineEdit* field);
    bool SaveAndCheck();

    QLineEdit* posList_;
    QComboBox* posType_;
    QListWidget* attributes_;
    QLineEdit* depList_;
};

}  // namespace pendra
