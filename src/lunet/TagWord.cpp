/*
 * Keeps a word's characters, chosen analysis and candidates in step as the word is read, split,
 * joined or given another candidate. The analysis's third number ties the choice to its row:
 * SelectCandidate writes it and SetChosen reads it back. Moving characters leaves the analyses
 * alone, so the caller resets them afterwards.
 */
#include "lunet/TagWord.h"

#include <QTextBoundaryFinder>

#include "engine/model/AttributeNames.h"

namespace lunet {

QStringList TagWord::SplitCharacters(const QString& text) {
    QStringList characters;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (finder.toNextBoundary() != -1) {
        const qsizetype end = finder.position();
        if (end > start) characters << text.mid(start, end - start);
        start = end;
    }
    return characters;
}

void TagWord::SetChosen(const engine::KwicProperty& analysis) {
    chosen_ = analysis;
    const QString& morph = analysis.GetValue(engine::Morph);
    if (characters_.isEmpty() && !morph.isEmpty()) characters_ = SplitCharacters(morph);
    if (analysis.Third() >= 0) candidates_.current = analysis.Third();
    candidates_.fetched = false;
}

void TagWord::SelectCandidate(int row) {
    candidates_.current = row;
    // A row out of range leaves no chosen analysis at all, whereas ResetAnalysis leaves one marked
    // kNone.
    chosen_.reset();
    if (!candidates_.Has(row)) return;
    chosen_ = candidates_.At(row);
    chosen_->SetThird(static_cast<std::int16_t>(row));
}

void TagWord::ResetAnalysis() {
    candidates_.Clear();
    engine::KwicProperty analysis;
    analysis.SetValue(engine::Morph, GetText());
    analysis.SetThird(kNone);
    chosen_ = analysis;
}

void TagWord::MoveCharsAfter(int first, TagWord& other) {
    for (qsizetype i = first; i < characters_.size(); ++i) other.characters_ << characters_[i];
    // Without the minimum, a `first` past the end would lengthen the list with empty characters.
    characters_.resize(std::min<qsizetype>(first, characters_.size()));
}

void TagWord::TakeCharsFrom(TagWord& other) {
    characters_ << other.characters_;
    other.characters_.clear();
}

void TagWord::SetEditableValue(int attribute, const QString& value) {
    if (candidates_.candidates.empty()) return;
    candidates_.candidates.back().SetValue(attribute, value);
    const int last = candidates_.Size() - 1;
    // The third number is compared too, so that an analysis marked kNone or kUnmatched is not
    // changed by typing.
    if (candidates_.current == last && chosen_ && chosen_->Third() == last) chosen_->SetValue(attribute, value);
}

void TagWord::MarkUnmatched() {
    if (chosen_) chosen_->SetThird(kUnmatched);
}

}  // namespace lunet
