#include "trelk/DependencySearch.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "trelk/SentenceFit.h"

namespace trelk {
namespace {

// The share of sentences, expected from its words' frequency, that must lack a word for the rarest box before
// they are looked for it first.
constexpr double kRareBoxLacking = 0.25;

}  // namespace

DependencySearch::DependencySearch(DependencyQuery query, std::uint64_t stepBudget)
    : query_(std::move(query)), stepBudget_(stepBudget) {
    query_.Check();
}

// For each word id, which boxes the word meets: a bit for each of the query's first 64 boxes, in order. A box past
// those has no bit, and is judged by its words alone.
std::vector<std::uint64_t> DependencySearch::WordBoxes(const CorpusData& data) const {
    std::vector<std::uint64_t> boxes(data.Frequencies().size(), 0);
    unsigned bit = 0;
    for (const auto& phrase : query_.phrases) {
        for (const auto& box : phrase.boxes) {
            const std::uint64_t mask = SentenceFit::BoxBit(bit++);
            if (mask == 0) continue;
            for (std::size_t id = 0; id < box.meets.size() && id < boxes.size(); ++id) {
                if (box.meets[id]) boxes[id] |= mask;
            }
        }
    }
    return boxes;
}

// The map of the box whose condition the fewest words of the corpus meet, when so few do that a quarter of the
// sentences or more lack one: those are then settled by a look for such a word, which stops at the first one and
// reads a byte a word, before the full look of Reset(). Else null, since nearly every sentence would take both.
const std::uint8_t* DependencySearch::RareBox(const CorpusData& data) const {
    const std::uint8_t* rarest = nullptr;
    std::uint64_t fewest = std::numeric_limits<std::uint64_t>::max();
    for (const auto& phrase : query_.phrases) {
        for (const auto& box : phrase.boxes) {
            std::uint64_t words = 0;
            const std::size_t ids = std::min(box.meets.size(), data.Frequencies().size());
            for (std::size_t id = 0; id < ids; ++id) words += box.meets[id] ? data.Frequencies()[id] : 0;
            if (words < fewest) {
                fewest = words;
                rarest = box.meets.data();
            }
        }
    }
    const std::size_t sentences = data.Sentences().size();
    const std::size_t inner = data.Words().size() - 2 * sentences;
    if (rarest == nullptr || inner == 0) return rarest;
    const double share = static_cast<double>(fewest) / static_cast<double>(inner);
    const double lacking = std::pow(1 - share, static_cast<double>(inner) / static_cast<double>(sentences));
    return lacking >= kRareBoxLacking ? rarest : nullptr;
}

void DependencySearch::Run(const SearchScope& scope, ResultFilter& hits) {
    data_ = &scope.data;
    for (auto& phrase : query_.phrases) {
        for (auto& box : phrase.boxes) box.meets = box.condition.Evaluate(scope.data, scope.charset);
    }
    const std::size_t lines = query_.phrases.size();
    const auto& sentences = scope.data.Sentences();
    wordBoxes_ = WordBoxes(scope.data);
    SentenceFit fit(query_, scope.data, wordBoxes_, stepBudget_);
    const std::uint8_t* const rare = RareBox(scope.data);
    for (std::uint32_t id = 0; id < sentences.size(); ++id) {
        const SentenceData& sentence = sentences[id];
        if (!scope.Includes(sentence) || sentence.phraseCount < lines) continue;
        if (rare && std::ranges::none_of(scope.data.InnerWords(sentence), [&](store::WordId w) { return rare[w]; }))
            continue;
        if (!fit.Reset(sentence)) continue;
        for (const std::uint32_t phrase : fit.Centres()) {
            if (fit.Settled() || fit.FitPhrases(phrase)) AddHits(fit, id, phrase, hits);
        }
    }
}

// The words of sentence phrase `phrase`, which the centre's line takes in a match, that the centre box can take.
void DependencySearch::AddHits(SentenceFit& fit, std::uint32_t id, std::size_t phrase, ResultFilter& hits) {
    const auto [from, to] = fit.PhraseWords(phrase);
    const store::WordId* const words = fit.Words();
    // A word that the centre box's condition refuses is no hit, whatever the other boxes take; one that it meets is
    // when it needs no other box. Gathered without a branch, since a phrase mixes both.
    const std::uint8_t* const centre = query_.phrases[query_.centrePhrase].boxes[query_.centreBox].meets.data();
    if (phraseHits_.size() < to - from) phraseHits_.resize(to - from);
    std::size_t count = 0;
    for (std::uint32_t at = from; at < to; ++at) {
        phraseHits_[count] = at;
        count += centre[words[at]] != 0 ? 1 : 0;
    }
    if (!fit.OneWord(query_.centrePhrase)) {
        const auto refused = [&](std::uint32_t at) {
            return !fit.FitWords(query_.centrePhrase, phrase, static_cast<std::int64_t>(query_.centreBox), at);
        };
        count = static_cast<std::size_t>(std::remove_if(phraseHits_.begin(), phraseHits_.begin() + count, refused) -
                                         phraseHits_.begin());
    }
    hits.AddMany(count, [&](std::uint64_t k) { return Hit{id, phraseHits_[k], phraseHits_[k] + 1}; });
}

void DependencySearch::Mark(const Hit& hit, RecordSentence& record) {
    const SentenceData& sentence = data_->Sentences()[hit.sentence];
    SentenceFit fit(query_, *data_, wordBoxes_, stepBudget_);
    fit.Reset(sentence);
    std::size_t centre = 0;
    while (centre < fit.PhraseCount() && fit.PhraseWords(centre).second <= hit.begin) ++centre;
    const std::size_t lines = query_.phrases.size();
    if (!fit.FitPhrases(centre)) return;
    const std::vector<std::size_t> chosen = fit.Chosen();
    for (std::size_t line = 0; line < lines; ++line) {
        const bool isCentre = line == query_.centrePhrase;
        fit.FitWords(line, chosen[line], isCentre ? static_cast<std::int64_t>(query_.centreBox) : -1, hit.begin);
        const auto [from, to] = fit.PhraseWords(chosen[line]);
        for (std::uint32_t at = from; at < to; ++at) record.words[at].third = line % 8 + 1;
        const auto& boxes = query_.phrases[line].boxes;
        for (std::size_t box = 0; box < fit.Taken().size(); ++box) {
            if (!boxes[box].condition.Empty()) record.words[fit.Taken()[box]].flags |= kConditionFlag;
        }
    }
}

}  // namespace trelk
