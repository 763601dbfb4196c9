#include "pendra/CPage2.h"

#include <QFormLayout>

#include "pendra/Controls.h"
#include "pendra/CorpusDefinition.h"
#include "pendra/Ids.h"
#include "platform/ui/Prompt.h"

namespace pendra {

CPage2::CPage2(CorpusDefinition& record, QWidget* parent)
    : DefinitionPage(record, QStringLiteral("Source Settings (2/4)"), parent) {
    source_ = MakeEdit(this, ids::source::kSourceFile);
    sourceType_ = MakeList(this, ids::source::kSourceType, {"English", "CaboCha", "ChaSen", "MeCab", "KNP", "JUMAN"});
    spacing_ = MakeList(this, ids::source::kSpacing, {"English", "Japanese"});
    lexiconType_ = MakeList(this, ids::source::kLexiconType, {"", "English", "CaboCha", "ChaSen", "Comp"});
    lexiconFile_ = MakeEdit(this, ids::source::kLexiconFile);
    QPushButton* browseSource = MakeButton(this, ids::source::kBrowseSource, QStringLiteral("Browse..."));
    QPushButton* browseLexicon = MakeButton(this, ids::source::kBrowseLexicon, QStringLiteral("Browse..."));
    connect(browseSource, &QPushButton::clicked, this, &CPage2::BrowseSource);
    connect(browseLexicon, &QPushButton::clicked, this, &CPage2::BrowseLexicon);

    auto* form = new QFormLayout(this);
    AddRow(form, QStringLiteral("Source file / folder:"), source_, {browseSource});
    AddRow(form, QStringLiteral("Source Type:"), sourceType_);
    AddRow(form, QStringLiteral("Spacing:"), spacing_);
    AddRow(form, QStringLiteral("Lexicon format: (optional)"), lexiconType_);
    AddRow(form, QStringLiteral("Lexicon file: (optional)"), lexiconFile_, {browseLexicon});
}

void CPage2::Show() {
    source_->setText(record_.source);
    sourceType_->setCurrentIndex(record_.sourceType);
    spacing_->setCurrentIndex(record_.spacing);
    lexiconType_->setCurrentIndex(record_.lexiconType);
    lexiconFile_->setText(record_.lexiconFile);
}

// An index that the lists do not hold, from a hand-edited file, is kept.
void CPage2::Take() {
    record_.source = source_->text();
    if (sourceType_->currentIndex() >= 0) record_.sourceType = sourceType_->currentIndex();
    if (spacing_->currentIndex() >= 0) record_.spacing = spacing_->currentIndex();
    if (lexiconType_->currentIndex() >= 0) record_.lexiconType = lexiconType_->currentIndex();
    record_.lexiconFile = lexiconFile_->text();
}

void CPage2::BrowseSource() {
    const QString path = platform::ui::Prompt::OpenFileOrFolder(
        {}, source_->text(),
        QtFilter(QStringLiteral("CaboCha Files (*.cabocha)|*.cabocha|Chasen Files (*.chasen)|*.chasen|Parsed Files "
                                "(*.parsed)|*.parsed|All Files (*.*)|*.*||")),
        this);
    if (!path.isEmpty()) source_->setText(path);
}

void CPage2::BrowseLexicon() {
    const QString path = platform::ui::Prompt::OpenFileName({}, lexiconFile_->text(),
                                                            QtFilter(QStringLiteral("All Files (*.*)|*.*||")), this);
    if (!path.isEmpty()) lexiconFile_->setText(path);
}

}  // namespace pendra
