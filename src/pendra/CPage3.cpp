#include "pendra/CPage3.h"

#include <QFormLayout>
#include <QListWidget>

#include "pendra/CAlphaEdit.h"
#include "pendra/Controls.h"
#include "pendra/CorpusDefinition.h"
#include "pendra/Ids.h"
#include "pendra/Messages.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/WaitCursor.h"
#include "widgets/Ids.h"

namespace pendra {

CPage3::CPage3(CorpusDefinition& record, QWidget* parent)
    : DefinitionPage(record, QStringLiteral("Database Settings (3/4)"), parent) {
    corpusName_ = new CAlphaEdit(this);
    corpusName_->setObjectName(widgets::IdName(ids::database::kCorpusName));
    server_ = MakeEdit(this, ids::database::kServer);
    user_ = MakeEdit(this, ids::database::kUser);
    password_ = MakeEdit(this, ids::database::kPassword);
    password_->setEchoMode(QLineEdit::Password);
    QPushButton* check = MakeButton(this, ids::database::kCheckDatabases, QStringLiteral("&Check Existing Databases"));
    connect(check, &QPushButton::clicked, this, &CPage3::CheckExistingDatabases);
    databases_ = new QListWidget(this);
    databases_->setObjectName(widgets::IdName(ids::database::kDatabases));
    databases_->setSortingEnabled(true);

    auto* form = new QFormLayout(this);
    AddRow(form, QStringLiteral("Corpus &Name:"), corpusName_);
    AddRow(form, QStringLiteral("DB &Server:"), server_);
    AddRow(form, QStringLiteral("DB &Username:"), user_);
    AddRow(form, QStringLiteral("DB &Password:"), password_);
    form->addRow(check);
    form->addRow(databases_);
}

void CPage3::Show() {
    corpusName_->setText(record_.corpusName);
    server_->setText(record_.server);
    user_->setText(record_.user);
    password_->setText(record_.password);
}

void CPage3::Take() {
    record_.corpusName = corpusName_->text();
    record_.server = server_->text();
    record_.user = user_->text();
    record_.password = password_->text();
}

void CPage3::CheckExistingDatabases() {
    Take();
    QString error;
    QStringList names;
    int result = kFine;
    {
        const platform::ui::WaitCursor wait;
        result = record_.ListDatabases(&error, &names);
    }
    databases_->clear();
    if (result != kFine) {
        platform::ui::Prompt::Message(QMessageBox::Warning, MessageText(result) + QLatin1Char('\n') + error,
                                      QMessageBox::Ok, this);
    }
    databases_->addItems(names);
}

}  // namespace pendra
