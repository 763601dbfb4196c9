/*
 * Holds phrases by position and arrows that name their ends by phrase number, counted from 1.
 * Splitting or joining therefore changes the phrases first, then corrects the arrows' numbers, and
 * last calls Renumber, which copies the numbers and heads into the words. AddPhrase and AddArrow
 * leave that last step to the caller, so that a whole tree can be built before it is numbered
 * once.
 */
#include "vetrix/tree/StructureModel.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>

namespace vetrix {

void StructureModel::Clear() {
    phrases_.clear();
    arrows_.clear();
}

void StructureModel::AddPhrase(Phrase words) {
    phrases_.push_back(std::move(words));
}

void StructureModel::AddArrow(Dependency arrow) {
    // The new arrow goes to the end, so a replacement shifts the indices of the arrows that stood
    // after the old one.
    RemoveArrowsFrom(arrow.source);
    arrows_.push_back(arrow);
}

std::optional<int> StructureModel::ArrowFrom(int source) const {
    const int index = platform::IntFind(arrows_, [&](const Dependency& arrow) { return arrow.source == source; });
    if (index < 0) return std::nullopt;
    return index;
}

// The pointer leads into arrows_ and must not be used after an arrow is added or removed.
const Dependency* StructureModel::Leaving(int source) const {
    const auto found = std::ranges::find(arrows_, source, &Dependency::source);
    return found == arrows_.end() ? nullptr : &*found;
}

bool StructureModel::HasDependency(int a, int b) const {
    return std::any_of(arrows_.begin(), arrows_.end(), [&](const Dependency& arrow) {
        return (arrow.source == a && arrow.target == b) || (arrow.source == b && arrow.target == a);
    });
}

bool StructureModel::SetHead(int index, int target) {
    Dependency& arrow = EditArrowAt(index);
    // The final phrase is a valid head: with three phrases, targets 1 to 4 are accepted, except
    // the arrow's own source.
    if (target < 1 || target > FinalPhrase() || target == arrow.source) return false;
    arrow.target = target;
    Renumber();
    return true;
}

void StructureModel::SetLabel(int index, char label, char wordLabel) {
    Dependency& arrow = EditArrowAt(index);
    arrow.label = label;
    if (arrow.source < 1 || arrow.source > PhraseCount()) return;
    for (engine::KwicProperty& word : EditNumbered(arrow.source)) {
        word.SetRelation(wordLabel);
    }
}

bool StructureModel::SplitPhrase(int phrase, int word) {
    if (phrase < 1 || phrase > PhraseCount()) return false;
    Phrase& first = EditNumbered(phrase);
    // Widened before the addition, so that the largest int cannot overflow.
    if (word < 0 || std::cmp_greater_equal(std::int64_t{word} + 1, first.size())) return false;
    const auto cut = first.begin() + word + 1;
    Phrase second(std::make_move_iterator(cut), std::make_move_iterator(first.end()));
    first.erase(cut, first.end());
    phrases_.insert(phrases_.begin() + phrase, std::move(second));
    // Must come before the new arrow is added, which already has its final numbers and would be
    // shifted as well.
    ShiftArrowsAfter(phrase);
    // The second half takes the phrase's arrow and its label; the first half's new arrow has none, and neither
    // have its words, which would otherwise store the old label under an arrow that shows none.
    arrows_.push_back({phrase, phrase + 1, ' '});
    // The phrase is looked up again because the insertion may have moved the vector's elements and
    // left `first` dangling.
    for (engine::KwicProperty& kept : EditNumbered(phrase)) kept.SetRelation(' ');
    Renumber();
    return true;
}

bool StructureModel::ConcatenatePhrases(int phrase) {
    if (phrase < 1 || phrase >= PhraseCount()) return false;
    Phrase& first = EditNumbered(phrase);
    Phrase& next = EditNumbered(phrase + 1);
    // Both labels are read before the words are moved and the next phrase is erased; each phrase
    // needs at least one word here.
    const char firstLabel = first.front().Relation();
    const char nextLabel = next.front().Relation();
    first.insert(first.end(), std::make_move_iterator(next.begin()), std::make_move_iterator(next.end()));
    // `first` stays valid, since it stands before the erased element.
    phrases_.erase(phrases_.begin() + phrase);

    // The arrows still carry the old numbers here, so the choice between the two heads has to be
    // made before the shift below.
    const Dependency* nexts = Leaving(phrase + 1);
    const bool keepsOwn = nexts && nexts->target == phrase;
    if (keepsOwn) {
        // The next phrase depended on this one: joined, that arrow would loop, so the joined phrase keeps its own.
        RemoveArrowsFrom(phrase + 1);
    } else {
        RemoveArrowsFrom(phrase);
    }
    // Every word of the joined phrase stores the label of the arrow that it kept.
    for (engine::KwicProperty& word : first) word.SetRelation(keepsOwn ? firstLabel : nextLabel);
    // Joining 2 and 3 turns the arrows 1 to 3 and 3 to 4 into 1 to 2 and 2 to 3.
    for (Dependency& arrow : arrows_) {
        if (arrow.source > phrase) --arrow.source;
        if (arrow.target > phrase) --arrow.target;
    }
    // If the two phrases pointed at each other, the arrow kept from the first now points at itself
    // and goes too.
    if (const Dependency* kept = Leaving(phrase); kept && kept->target == phrase) RemoveArrowsFrom(phrase);
    Renumber();
    return true;
}

std::vector<bool> StructureModel::Crossings() const {
    std::vector<bool> crossing(arrows_.size(), false);
    for (std::size_t i = 0; i < arrows_.size(); ++i) {
        const int lo1 = std::min(arrows_[i].source, arrows_[i].target);
        const int hi1 = std::max(arrows_[i].source, arrows_[i].target);
        for (std::size_t j = i + 1; j < arrows_.size(); ++j) {
            const int lo2 = std::min(arrows_[j].source, arrows_[j].target);
            const int hi2 = std::max(arrows_[j].source, arrows_[j].target);
            // Spans 1-3 and 2-4 cross. Spans 1-4 and 2-3 are nested, so not staggered, and 1-2 and
            // 2-3 only share an end, which the strict comparisons below leave out.
            const bool staggered = (lo1 < lo2 && hi1 < hi2) || (lo1 > lo2 && hi1 > hi2);
            if (staggered && lo2 < hi1 && lo1 < hi2) crossing[i] = crossing[j] = true;
        }
    }
    return crossing;
}

bool StructureModel::HasCrossing() const {
    const std::vector<bool> crossing = Crossings();
    return std::find(crossing.begin(), crossing.end(), true) != crossing.end();
}

void StructureModel::Renumber() {
    int number = 0;
    for (Phrase& phrase : phrases_) {
        ++number;
        const Dependency* arrow = Leaving(number);
        const auto head = static_cast<std::int16_t>(arrow ? arrow->target : 0);
        for (engine::KwicProperty& word : phrase) {
            word.SetPhrase(static_cast<std::int16_t>(number));
            word.SetHead(head);
        }
    }
}

void StructureModel::RemoveArrowsFrom(int source) {
    std::erase_if(arrows_, [&](const Dependency& arrow) { return arrow.source == source; });
}

void StructureModel::ShiftArrowsAfter(int phrase) {
    for (Dependency& arrow : arrows_) {
        // An arrow leaving the split phrase moves to the second half, while one pointing at it
        // stays with the first. Splitting 2 turns 2 to 3 into 3 to 4 but leaves 1 to 2 alone.
        if (arrow.source >= phrase) ++arrow.source;
        if (arrow.target > phrase) ++arrow.target;
    }
}

}  // namespace vetrix
