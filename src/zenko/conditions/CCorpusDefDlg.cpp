/*
 * Builds the whole dialog in its constructor: a form of labelled read-only fields filled from the
 * corpus, the part-of-speech list below them and a Close button. The corpus is read only during
 * construction and no reference to it is kept, so the dialog does not follow later changes to it.
 */
#include "zenko/conditions/CCorpusDefDlg.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/model/Corpus.h"
#include "widgets/Ids.h"
#include "widgets/POSMenus.h"
#include "zenko/ids/ControlIds.h"

namespace zenko {
namespace {

// The field is made without a parent; it gets the dialog as its parent once the form joins the
// dialog's layout. The object name derived from the id lets the field be looked up among the
// dialog's children.
QLineEdit* Field(const QString& text, int id) {
    auto* field = new QLineEdit(text);
    field->setObjectName(widgets::IdName(id));
    field->setReadOnly(true);
    // Shows the beginning of a text that is wider than the field, such as a long path, instead of
    // its end.
    field->setCursorPosition(0);
    return field;
}

}  // namespace

CCorpusDefDlg::CCorpusDefDlg(const engine::Corpus& corpus, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Corpus Definition"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("File Path:"), Field(corpus.definitionPath, ids::corpus_definition::kDefinitionPath));
    form->addRow(QStringLiteral("Corpus Name:"), Field(corpus.corpusName, ids::corpus_definition::kCorpusName));
    form->addRow(QStringLiteral("Server:"), Field(corpus.server, ids::corpus_definition::kServer));
    form->addRow(QStringLiteral("Username:"), Field(corpus.user, ids::corpus_definition::kUser));
    QLineEdit* password = Field(corpus.password, ids::corpus_definition::kPassword);
    password->setEchoMode(QLineEdit::Password);
    form->addRow(QStringLiteral("Password:"), password);
    form->addRow(QStringLiteral("POS File:"), Field(corpus.posListPath, ids::corpus_definition::kPosListPath));
    // The part-of-speech hierarchy is shown once the corpus's part-of-speech menu has been built; until then the
    // field stays empty.
    auto* posList = new QPlainTextEdit(widgets::POSListText(corpus.corpusName));
    posList->setObjectName(widgets::IdName(ids::corpus_definition::kPosList));
    posList->setReadOnly(true);
    // A level is one tab; two letters of indent keep deep hierarchies in view.
    posList->setTabStopDistance(posList->fontMetrics().horizontalAdvance(QStringLiteral("MM")));
    form->addRow(QStringLiteral("POS List:"), posList);

    auto* buttons = new QDialogButtonBox;
    QPushButton* close = buttons->addButton(QStringLiteral("Close"), QDialogButtonBox::AcceptRole);
    // As the default button, Close also responds to Enter. Its accept role makes the button box
    // emit accepted, which closes the dialog.
    close->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // The width is measured in average characters of the dialog's font, so it grows with the font
    // size.
    setMinimumWidth(fontMetrics().averageCharWidth() * 70);
}

}  // namespace zenko
