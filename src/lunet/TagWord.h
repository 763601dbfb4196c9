#pragma once

#include <QString>
#include <QStringList>

#include <optional>

#include "engine/model/KwicProperty.h"
#include "lunet/CandidateList.h"

namespace lunet {

// One word of the sentence being tagged: its characters, the analysis chosen for it and its candidates.
//
// The third number of the chosen analysis tells where it came from: -2 it came with the sentence and is not yet
// matched against the candidates, -1 none was chosen (the word was split or joined), 0 or more the candidate row.
class TagWord {
public:
    static constexpr int kUnmatched = -2;
    static constexpr int kNone = -1;

    // The characters as the user sees them: a character outside the basic plane, or one with its combining marks,
    // is one character and is never split.
    static QStringList SplitCharacters(const QString& text);

    const QStringList& Characters() const { return characters_; }
    QString GetText() const { return characters_.join(QString()); }
    const std::optional<engine::KwicProperty>& Chosen() const { return chosen_; }
    bool HasAnalysis() const { return chosen_ && chosen_->Third() != kNone; }
    CandidateList& Candidates() { return candidates_; }
    const CandidateList& Candidates() const { return candidates_; }

    // A word without characters takes those of the analysis's morph.
    void SetChosen(const engine::KwicProperty& analysis);
    // The candidate of that row, or none for a row out of range.
    void SelectCandidate(int row);
    // No analysis: its morph is the word's text, and the candidates must be asked for again.
    void ResetAnalysis();
    // The characters from `first` on go to the end of `other`.
    void MoveCharsAfter(int first, TagWord& other);
    void TakeCharsFrom(TagWord& other);
    // When the editable candidate is the chosen one, the chosen analysis follows what is typed into it.
    void SetEditableValue(int attribute, const QString& value);
    void MarkUnmatched();

private:
    QStringList characters_;
    std::optional<engine::KwicProperty> chosen_;
    CandidateList candidates_;
};

}  // namespace lunet
