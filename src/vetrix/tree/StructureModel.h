#pragma once

#include <optional>
#include <vector>

#include "engine/model/KwicProperty.h"
#include "platform/Positions.h"
#include "vetrix/tree/Dependency.h"

namespace vetrix {

// One sentence's dependency tree without a window: its phrases in order, one arrow at most from each, and the
// final phrase, an empty one numbered after the last that takes the arrow of the root. Edits keep the words'
// phrase and head numbers equal to the boxes and arrows that show them.
class StructureModel {
public:
    using Phrase = std::vector<engine::KwicProperty>;

    // The phrases with words; the final phrase is not among them.
    const std::vector<Phrase>& Phrases() const { return phrases_; }
    const std::vector<Dependency>& Arrows() const { return arrows_; }
    int PhraseCount() const { return platform::IntSize(phrases_); }
    int FinalPhrase() const { return PhraseCount() + 1; }
    // The phrase that carries `number` (1 to PhraseCount()); phrase numbers start at 1, the vector at 0.
    const Phrase& Numbered(int number) const { return phrases_.at(Slot(number)); }

    void Clear();
    // Appends a phrase; its words take its number when the model is next renumbered.
    void AddPhrase(Phrase words);
    // The arrow from `source`, replacing any there was: a phrase has one head.
    void AddArrow(Dependency arrow);
    // The index of the arrow leaving `source`, or none.
    std::optional<int> ArrowFrom(int source) const;
    bool HasDependency(int a, int b) const;

    // The arrow at `index` now points at `target`; false, with nothing changed, for its own source or a number
    // outside the tree.
    bool SetHead(int index, int target);
    // Sets the arrow's label and stores `wordLabel` in its source phrase's words.
    void SetLabel(int index, char label, char wordLabel);
    // The words after `word` (0-based, within phrase `phrase`) form a new phrase right after it, which takes the
    // phrase's arrow; the first half depends on the second. False when there is nothing after the word.
    bool SplitPhrase(int phrase, int word);
    // Phrase `phrase` takes the words of the next one and that one's arrow. Never leaves a phrase depending on
    // itself: when the next phrase depended on this one, the joined phrase keeps this one's head instead.
    bool ConcatenatePhrases(int phrase);

    // For every arrow, whether it crosses another; a span crosses when it starts strictly inside another and ends
    // strictly outside it.
    std::vector<bool> Crossings() const;
    bool HasCrossing() const;

    // Words get their box's number as phrase and their arrow's target as head (0 without an arrow).
    void Renumber();

private:
    static std::size_t Slot(int number) { return platform::ToIndex(number - 1); }
    Phrase& EditNumbered(int number) { return phrases_.at(Slot(number)); }
    // An index into Arrows(), which the windows hold as an int.
    Dependency& EditArrowAt(int index) { return arrows_.at(platform::ToIndex(index)); }
    // The arrow leaving `source`, or null.
    const Dependency* Leaving(int source) const;
    void RemoveArrowsFrom(int source);
    // Makes room for a phrase after `phrase`, whose own arrow then leaves from the new one.
    void ShiftArrowsAfter(int phrase);

    std::vector<Phrase> phrases_;
    std::vector<Dependency> arrows_;
};

}  // namespace vetrix
