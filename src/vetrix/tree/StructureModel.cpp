#include "vetrix/tree/StructureModel.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace vetrix {

int StructureModel::WordCount() const {
    int count = 0;
    for (const Phrase& phrase : phrases_) count += static_cast<int>(phrase.size());
    return count;
}

void StructureModel::Clear() {
    phrases_.clear();
    arrows_.clear();
}

void StructureModel::AddPhrase(Phrase words) {
    phrases_.push_back(std::move(words));
}

void StructureModel::AddArrow(Dependency arrow) {
    RemoveArrowsFrom(arrow.source);
    arrows_.push_back(arrow);
}

std::optional<int> StructureModel::ArrowFrom(int source) const {
    for (std::size_t i = 0; i < arrows_.size(); ++i) {
        if (arrows_[i].source == source) return static_cast<int>(i);
    }
    return std::nullopt;
}

bool StructureModel::HasDependency(int a, int b) const {
    return std::any_of(arrows_.begin(), arrows_.end(), [&](const Dependency& arrow) {
        return (arrow.source == a && arrow.target == b) || (arrow.source == b && arrow.target == a);
    });
}

bool StructureModel::SetHead(int index, int target) {
    Dependency& arrow = arrows_.at(static_cast<std::size_t>(index));
    if (target < 1 || target > FinalPhrase() || target == arrow.source) return false;
    arrow.target = target;
    Renumber();
    return true;
}

void StructureModel::SetLabel(int index, char label, char wordLabel) {
    Dependency& arrow = arrows_.at(static_cast<std::size_t>(index));
    arrow.label = label;
    if (arrow.source < 1 || arrow.source > PhraseCount()) return;
    for (engine::KwicProperty& word : phrases_[static_cast<std::size_t>(arrow.source - 1)]) {
        word.SetRelation(wordLabel);
    }
}

bool StructureModel::SplitPhrase(int phrase, int word) {
    if (phrase < 1 || phrase > PhraseCount()) return false;
    Phrase& first = phrases_[static_cast<std::size_t>(phrase - 1)];
    const auto cut = static_cast<std::ptrdiff_t>(word) + 1;
    if (word < 0 || cut >= static_cast<std::ptrdiff_t>(first.size())) return false;
    Phrase second(std::make_move_iterator(first.begin() + cut), std::make_move_iterator(first.end()));
    first.erase(first.begin() + cut, first.end());
    phrases_.insert(phrases_.begin() + phrase, std::move(second));
    ShiftArrowsAfter(phrase);
    // The second half takes the phrase's arrow and its label; the first half's new arrow has none, and neither
    // have its words, which would otherwise store the old label under an arrow that shows none.
    arrows_.push_back({phrase, phrase + 1, ' '});
    for (engine::KwicProperty& kept : phrases_[static_cast<std::size_t>(phrase - 1)]) kept.SetRelation(' ');
    Renumber();
    return true;
}

bool StructureModel::ConcatenatePhrases(int phrase) {
    if (phrase < 1 || phrase >= PhraseCount()) return false;
    const auto at = static_cast<std::size_t>(phrase - 1);
    Phrase& first = phrases_[at];
    Phrase& next = phrases_[at + 1];
    const char firstLabel = first.front().Relation();
    const char nextLabel = next.front().Relation();
    first.insert(first.end(), std::make_move_iterator(next.begin()), std::make_move_iterator(next.end()));
    phrases_.erase(phrases_.begin() + static_cast<std::ptrdiff_t>(at + 1));

    const std::optional<int> nexts = ArrowFrom(phrase + 1);
    const bool keepsOwn = nexts && arrows_[static_cast<std::size_t>(*nexts)].target == phrase;
    if (keepsOwn) {
        // The next phrase depended on this one: joined, that arrow would loop, so the joined phrase keeps its own.
        RemoveArrowsFrom(phrase + 1);
    } else {
        RemoveArrowsFrom(phrase);
    }
    // Every word of the joined phrase stores the label of the arrow that it kept.
    for (engine::KwicProperty& word : first) word.SetRelation(keepsOwn ? firstLabel : nextLabel);
    for (Dependency& arrow : arrows_) {
        if (arrow.source > phrase) --arrow.source;
        if (arrow.target > phrase) --arrow.target;
    }
    if (const std::optional<int> kept = ArrowFrom(phrase)) {
        const Dependency& arrow = arrows_[static_cast<std::size_t>(*kept)];
        if (arrow.target == phrase) RemoveArrowsFrom(phrase);
    }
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
    for (std::size_t i = 0; i < phrases_.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        const std::optional<int> arrow = ArrowFrom(number);
        const int head = arrow ? arrows_[static_cast<std::size_t>(*arrow)].target : 0;
        for (engine::KwicProperty& word : phrases_[i]) {
            word.SetPhrase(static_cast<std::int16_t>(number));
            word.SetHead(static_cast<std::int16_t>(head));
        }
    }
}

void StructureModel::RemoveArrowsFrom(int source) {
    std::erase_if(arrows_, [&](const Dependency& arrow) { return arrow.source == source; });
}

void StructureModel::ShiftArrowsAfter(int phrase) {
    for (Dependency& arrow : arrows_) {
        if (arrow.source >= phrase) ++arrow.source;
        if (arrow.target > phrase) ++arrow.target;
    }
}

}  // namespace vetrix
