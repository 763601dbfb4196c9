#include "pendra/CPage1.h"

#include <QRadioButton>
#include <QVBoxLayout>

#include "pendra/Controls.h"
#include "pendra/CorpusDefinition.h"
#include "pendra/Ids.h"
#include "pendra/Messages.h"
#include "platform/ui/Prompt.h"
#include "widgets/Ids.h"

namespace pendra {

CPage1::CPage1(CorpusDefinition& record, QWidget* parent)
    : DefinitionPage(record, QStringLiteral("Corpus Definition File Settings (1/4)"), parent) {
    create_ = new QRadioButton(QStringLiteral("&Create New DEF File (Create)"), this);
    copy_ = new QRadioButton(QStringLiteral("&Open Existing DEF File for Reference (Copy)"), this);
    modify_ = new QRadioButton(QStringLiteral("&Modify Existing DEF File (Overwrite)"), this);
    create_->setObjectName(widgets::IdName(ids::definition::kCreate));
    copy_->setObjectName(widgets::IdName(ids::definition::kCopy));
    modify_->setObjectName(widgets::IdName(ids::definition::kModify));
    auto* layout = new QVBoxLayout(this);
    for (QRadioButton* radio : {create_, copy_, modify_}) layout->addWidget(radio, 0, Qt::AlignLeft);
    layout->addStretch();
}

void CPage1::Show() {
    QRadioButton* chosen = record_.definitionPath.isEmpty() ? create_ : record_.task ? modify_ : copy_;
    chosen->setChecked(true);
}

bool CPage1::validatePage() {
    // A new definition starts afresh from one that was read; what was typed for a new one stays, so that Back and
    // Next lose nothing.
    if (create_->isChecked()) {
        if (!record_.definitionPath.isEmpty()) record_.Reset();
        return true;
    }
    record_.task = modify_->isChecked();
    const QString path = platform::ui::Prompt::OpenFileName(
        {}, {}, QtFilter(QStringLiteral("Def Files (*.def)|*.def|All Files (*.*)|*.*||")), this);
    if (path.isEmpty()) return true;
    record_.definitionPath = path;
    if (record_.Load(path)) return true;
    platform::ui::Prompt::Message(QMessageBox::Warning, MessageText(kLoadFailed), QMessageBox::Ok, this);
    return false;
}

}  // namespace pendra
