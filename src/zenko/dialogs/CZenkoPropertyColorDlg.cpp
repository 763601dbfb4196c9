/*
 * Edits a corpus's colour rules through one ColourRuleEditor per rule. The constructor stacks the
 * editors and then loads rule i into editor i; accept() collects the rules in the same order, puts
 * them into the corpus and asks it to save them. Editor and rule are matched by array position
 * alone.
 */
#include "zenko/dialogs/CZenkoPropertyColorDlg.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "platform/ui/Prompt.h"
#include "platform/ui/Widths.h"
#include "widgets/Ids.h"
#include "zenko/dialogs/ColourRuleEditor.h"
#include "zenko/dialogs/OkCancelButtons.h"
#include "zenko/ids/ControlIds.h"

namespace zenko {

CZenkoPropertyColorDlg::CZenkoPropertyColorDlg(engine::Corpus& corpus, QWidget* parent,
                                               const ColourButton::ColourChooser& chooser)
    : QDialog(parent), corpus_(corpus) {
    setWindowTitle(QStringLiteral("Attribute Color Settings"));
    platform::ui::FitTitle(*this);
    auto* name = new QLineEdit(corpus.corpusName, this);
    name->setObjectName(widgets::IdName(ids::colour_rule::kName));
    name->setReadOnly(true);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Setting for :"), name);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    int index = 0;
    // The reference lets the loop fill the array itself. The running index gives each editor its
    // own control names.
    for (ColourRuleEditor*& editor : editors_) {
        editor = new ColourRuleEditor(index++, corpus, chooser, this);
        layout->addWidget(editor);
    }
    QDialogButtonBox* buttons = OkCancelButtons(*this);
    layout->addWidget(buttons);
    // Each editor tells its own unreadable pattern, in rule order.
    for (std::size_t i = 0; i < editors_.size(); ++i) editors_[i]->Load(corpus.colorRules[i]);
}

void CZenkoPropertyColorDlg::accept() {
    // Assigning a rule compiles it.
    for (std::size_t i = 0; i < editors_.size(); ++i) corpus_.colorRules[i] = editors_[i]->Rule();
    // A failed save neither undoes the rules nor holds the dialog open: the user is warned and OK
    // goes through.
    if (!corpus_.SaveColorRules()) {
        // For an empty path the message falls back on the corpus name: a corpus named news shows
        // news.clr.
        const QString path = corpus_.ColorRulePath();
        platform::ui::Prompt::Warning(
            QStringLiteral("The color rules could not be saved to %1.\nThey hold until the program closes.")
                .arg(path.isEmpty() ? corpus_.corpusName + QStringLiteral(".clr") : path),
            this);
    }
    QDialog::accept();
}

}  // namespace zenko
