/*
 * Sets a page's title and binds it to the caller's record, not to a copy.
 */
#include "pendra/DefinitionPage.h"

namespace pendra {

DefinitionPage::DefinitionPage(CorpusDefinition& record, const QString& title, QWidget* parent)
    : QWizardPage(parent), record_(record) {
    setTitle(title);
}

}  // namespace pendra
