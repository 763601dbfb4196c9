#include "pendra/CPage4.h"

#include <QFormLayout>
#include <QListWidget>

#include "pendra/Controls.h"
#include "pendra/CorpusDefinition.h"
#include "pendra/Ids.h"
#include "pendra/Messages.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Prompt.h"
#include "widgets/Ids.h"

namespace pendra {

CPage4::CPage4(CorpusDefinition& record, QWidget* parent)
    : DefinitionPage(record, QStringLiteral("Other Settings (4/4)"), parent) {
    posList_ = MakeEdit(this, ids::other::kPosList);
    posType_ = MakeList(this, ids::other::kPosType, {"Normal", "BNC Type"});
    attributes_ = new QListWidget(this);
    attributes_->setObjectName(widgets::IdName(ids::other::kAttributes));
    attributes_->setSelectionMode(QAbstractItemView::MultiSelection);
    for (const QString& name : engine::AttributeNames()) attributes_->addItem(name);
    depList_ = MakeEdit(this, ids::other::kDependencyList);
    QPushButton* browsePos = MakeButton(this, ids::other::kBrowsePos, QStringLiteral("Browse..."));
    QPushButton* editPos = MakeButton(this, ids::other::kEditPos, QStringLiteral("Edit..."));
    QPushButton* browseDep = MakeButton(this, ids::other::kBrowseDependencies, QStringLiteral("Browse..."));
    QPushButton* editDep = MakeButton(this, ids::other::kEditDependencies, QStringLiteral("Edit..."));
    connect(browsePos, &QPushButton::clicked, this,
            [this] { Browse(posList_, QStringLiteral("POS Tag List Files (*.pos)|*.pos|All Files (*.*)|*.*||")); });
    connect(browseDep, &QPushButton::clicked, this,
            [this] { Browse(depList_, QStringLiteral("DepAttr Files (*.dps)|*.dps|All Files (*.*)|*.*||")); });
    connect(editPos, &QPushButton::clicked, this, [this] { Edit(posList_); });
    connect(editDep, &QPushButton::clicked, this, [this] { Edit(depList_); });

    auto* form = new QFormLayout(this);
    AddRow(form, QStringLiteral("POS Tag List:"), posList_, {browsePos, editPos});
    AddRow(form, QStringLiteral("POS Tag Type:"), posType_);
    AddRow(form, QStringLiteral("Attributes:"), attributes_);
    AddRow(form, QStringLiteral("Dependency Attribute List:"), depList_, {browseDep, editDep});
}

void CPage4::Show() {
    posList_->setText(record_.posList);
    posType_->setCurrentIndex(record_.posType);
    for (int attribute = 0; attribute < engine::kAttributeCount; ++attribute) {
        attributes_->item(attribute)->setSelected(record_.attributes[engine::AttributeSlot(attribute)]);
    }
    depList_->setText(record_.depList);
}

void CPage4::Take() {
    record_.posList = posList_->text();
    if (posType_->currentIndex() >= 0) record_.posType = posType_->currentIndex();
    for (int attribute = 0; attribute < engine::kAttributeCount; ++attribute) {
        record_.attributes[engine::AttributeSlot(attribute)] = attributes_->item(attribute)->isSelected();
    }
    record_.depList = depList_->text();
}

void CPage4::Browse(QLineEdit* field, const QString& filter) {
    const QString path = platform::ui::Prompt::OpenFileName({}, field->text(), QtFilter(filter), this);
    if (!path.isEmpty()) field->setText(path);
}

// The desktop's editor for the file; the path is handed over whole, whatever it holds.
void CPage4::Edit(QLineEdit* field) {
    if (platform::ui::OpenWithDesktop(field->text())) return;
    platform::ui::Prompt::Message(
        QMessageBox::Information,
        QStringLiteral("command = [%1]\n  %2").arg(field->text(), QStringLiteral("No program opens this file.")),
        QMessageBox::Ok, this);
}

bool CPage4::validatePage() {
    Take();
    return SaveAndCheck();
}

bool CPage4::SaveAndCheck() {
    const auto tell = [this](int id) {
        platform::ui::Prompt::Message(QMessageBox::Warning, MessageText(id), QMessageBox::Ok, this);
        return false;
    };
    if (!record_.task || record_.definitionPath.isEmpty()) {
        const QString path = platform::ui::Prompt::SaveFileName(
            QStringLiteral("Save settings to DEF file"), record_.definitionPath,
            QtFilter(QStringLiteral("Def Files (*.def)|*.def|All Files (*.*)|*.*||")), this);
        if (path.isEmpty()) return false;
        record_.definitionPath = path;
    }
    if (record_.definitionPath.isEmpty()) return tell(kUnnamed);
    if (!record_.Save(record_.definitionPath)) return tell(kSaveFailed);
    const int check = record_.Validate(this);
    if (check == kFine) return true;
    if (check != kRefused) tell(check);
    return false;
}

}  // namespace pendra
