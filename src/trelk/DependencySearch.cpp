#include "trelk/DependencySearch.h"

#include <algorithm>
#include <limits>

#include "trelk/Refusal.h"

namespace trelk {
namespace {

bool Ordered(char separator, std::int64_t before, std::int64_t after) {
    switch (separator) {
        case '-': return after == before + 1;
        case '<': return before < after;
        case '>': return before > after;
        default: return true;
    }
}

}  // namespace

// One sentence at a time: where its phrases lie, and the trials that fit the query to them. Its buffers serve
// every sentence of a search, so that a sentence costs no allocation.
class DependencySearch::SentenceFit {
public:
    SentenceFit(const DependencyQuery& query, const CorpusData& data, std::uint64_t budget)
        : query_(query), data_(data), budget_(budget) {}

    // Takes the next sentence to fit, with a budget of its own.
    void Reset(const SentenceData& sentence) {
        steps_ = 0;
        sentence_ = &sentence;
        words_ = data_.Words().data() + sentence.first;
        phrases_.clear();
        std::uint32_t at = 1;
        const PhraseLinks links = data_.Phrases(sentence);
        for (std::size_t p = 0; p < links.size(); ++p) {
            const std::uint32_t end = std::min(at + links[p].wordCount, sentence.size - 1);
            phrases_.push_back({at, end});
            at = end;
        }
        fits_.assign(query_.phrases.size() * phrases_.size(), kUnknown);
    }

    // Whether query phrase `line` can take sentence phrase `phrase`, found out when first asked: a link from a
    // chosen phrase leaves most pairs of the other lines unasked.
    bool Fits(std::size_t line, std::size_t phrase) {
        std::uint8_t& known = fits_[line * phrases_.size() + phrase];
        if (known == kUnknown) known = FitWords(line, phrase, -1, 0);
        return known;
    }

    std::size_t PhraseCount() const { return phrases_.size(); }
    std::pair<std::uint32_t, std::uint32_t> PhraseWords(std::size_t phrase) const { return phrases_[phrase]; }

    // Gives each box of query phrase `line` a word of sentence phrase `phrase`, the box `fixedBox` (if any) the
    // word `fixedAt`. The words, by box, are left in `taken`.
    bool FitWords(std::size_t line, std::size_t phrase, std::int64_t fixedBox, std::uint32_t fixedAt) {
        taken_.clear();
        if (query_.phrases[line].boxes.size() > phrases_[phrase].second - phrases_[phrase].first) return false;
        if (query_.phrases[line].boxes.size() == 1)
            return FitOneBox(query_.phrases[line], phrases_[phrase], fixedBox, fixedAt);
        return NextWord(query_.phrases[line], phrases_[phrase], 0, fixedBox, fixedAt);
    }
    const std::vector<std::uint32_t>& Taken() const { return taken_; }

    // Gives each query phrase a sentence phrase of its own that it fits, the centre's being `centre`. The
    // phrases, by line, are left in `chosen`.
    bool FitPhrases(std::size_t centre) {
        chosen_.clear();
        return NextPhrase(centre);
    }
    const std::vector<std::size_t>& Chosen() const { return chosen_; }

private:
    void Step() {
        if (++steps_ > budget_)
            throw Refusal("The dependency query has too many ways to match; give its words conditions or order");
    }

    // A phrase of one box, which has no order or group to try, takes the first word that it can: one look a word.
    bool FitOneBox(const DependencyQuery::Phrase& line, std::pair<std::uint32_t, std::uint32_t> words,
                   std::int64_t fixedBox, std::uint32_t fixedAt) {
        auto [begin, end] = words;
        if (line.separators[0] == '^') end = std::min(end, words.first + 1);
        if (line.separators[1] == '$') begin = std::max(begin, words.second - 1);
        if (fixedBox == 0) {
            begin = std::max(begin, fixedAt);
            end = std::min(end, fixedAt + 1);
        }
        const std::uint8_t* const meets = line.boxes[0].meets.data();
        for (std::uint32_t at = begin; at < end; ++at) {
            if (!meets[words_[at]]) continue;
            taken_.push_back(at);
            return true;
        }
        return false;
    }

    bool NextWord(const DependencyQuery::Phrase& line, std::pair<std::uint32_t, std::uint32_t> words, std::size_t box,
                  std::int64_t fixedBox, std::uint32_t fixedAt) {
        if (box == line.boxes.size()) return true;
        const std::size_t last = line.boxes.size() - 1;
        std::uint32_t begin = words.first;
        std::uint32_t end = words.second;
        // The fixed box tries its one word only.
        if (static_cast<std::int64_t>(box) == fixedBox) {
            if (fixedAt < begin || fixedAt >= end) return false;
            begin = fixedAt;
            end = fixedAt + 1;
        }
        const std::uint8_t* const meets = line.boxes[box].meets.data();
        for (std::uint32_t at = begin; at < end; ++at) {
            Step();
            if (!meets[words_[at]]) continue;
            if (std::ranges::find(taken_, at) != taken_.end()) continue;
            if (box == 0 && line.separators[0] == '^' && at != words.first) continue;
            if (box == last && line.separators[box + 1] == '$' && at + 1 != words.second) continue;
            if (box > 0 && !Ordered(line.separators[box], taken_[box - 1], at)) continue;
            taken_.push_back(at);
            if (GroupsHold(line, box) && NextWord(line, words, box + 1, fixedBox, fixedAt)) return true;
            taken_.pop_back();
        }
        return false;
    }

    // The groups that end with `box` stand on words next to each other.
    bool GroupsHold(const DependencyQuery::Phrase& line, std::size_t box) const {
        for (const DependencyQuery::Group& group : line.groups) {
            if (group.last != box) continue;
            const auto [low, high] = std::minmax_element(taken_.begin() + static_cast<std::ptrdiff_t>(group.first),
                                                         taken_.begin() + static_cast<std::ptrdiff_t>(box) + 1);
            if (*high - *low != box - group.first) return false;
        }
        return true;
    }

    bool NextPhrase(std::size_t centre) {
        const std::size_t line = chosen_.size();
        const std::size_t lines = query_.phrases.size();
        if (line == lines) return true;
        const auto [from, to] = Candidates(line);
        for (std::size_t phrase = from; phrase < to; ++phrase) {
            Step();
            if (line == query_.centrePhrase && phrase != centre) continue;
            if (std::ranges::find(chosen_, phrase) != chosen_.end()) continue;
            if (line == 0 && query_.separators[0] == '^' && phrase != 0) continue;
            if (line + 1 == lines && query_.separators[lines] == '$' && phrase + 1 != phrases_.size()) continue;
            if (line > 0 && !Ordered(query_.separators[line], static_cast<std::int64_t>(chosen_[line - 1]),
                                     static_cast<std::int64_t>(phrase)))
                continue;
            chosen_.push_back(phrase);
            // The links are cheaper to look at than the words.
            if (LinksHold() && Fits(line, phrase) && NextPhrase(centre)) return true;
            chosen_.pop_back();
        }
        return false;
    }

    // The phrases that `line` may take: a link from a chosen phrase to it leaves only that phrase's head, which
    // spares a query of linked phrases a look at every phrase of the sentence for each choice before it.
    std::pair<std::size_t, std::size_t> Candidates(std::size_t line) const {
        std::size_t from = 0;
        std::size_t to = phrases_.size();
        for (const DependencyQuery::Link& link : query_.links) {
            if (link.head != line || link.dependent >= line) continue;
            const std::uint32_t head = data_.Phrases(*sentence_)[chosen_[link.dependent]].head;
            if (head == 0 || head > phrases_.size()) return {0, 0};
            from = std::max<std::size_t>(from, head - 1);
            to = std::min<std::size_t>(to, head);
        }
        return {from, to};
    }

    // Each link whose two phrases are chosen: the first depends on the second, with a label of that initial.
    bool LinksHold() const {
        for (const DependencyQuery::Link& link : query_.links) {
            if (link.dependent >= chosen_.size() || link.head >= chosen_.size()) continue;
            const PhraseLink dependent = data_.Phrases(*sentence_)[chosen_[link.dependent]];
            if (dependent.head != chosen_[link.head] + 1) return false;
            const std::string& label = data_.Label(dependent.label);
            if (link.label != 'd' && (label.empty() || label[0] != link.label)) return false;
        }
        return true;
    }

    const DependencyQuery& query_;
    const CorpusData& data_;
    const std::uint64_t budget_;
    std::uint64_t steps_ = 0;
    const SentenceData* sentence_ = nullptr;
    const store::WordId* words_ = nullptr;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> phrases_;  // words from, to (excluded), BOS as 0
    std::vector<std::uint32_t> taken_;
    std::vector<std::size_t> chosen_;
    static constexpr std::uint8_t kUnknown = 2;
    // For each query phrase and sentence phrase, whether they fit, or kUnknown.
    std::vector<std::uint8_t> fits_;
};

DependencySearch::DependencySearch(DependencyQuery query, std::uint64_t stepBudget)
    : query_(std::move(query)), stepBudget_(stepBudget) {
    query_.Check();
}

// The map of the box whose condition the fewest words of the corpus meet, or null for a query without boxes.
const std::uint8_t* DependencySearch::RarestBox(const CorpusData& data) const {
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
    return rarest;
}

void DependencySearch::Run(const SearchScope& scope, ResultFilter& hits) {
    data_ = &scope.data;
    for (auto& phrase : query_.phrases) {
        for (auto& box : phrase.boxes) box.meets = box.condition.Evaluate(scope.data, scope.charset);
    }
    const std::size_t lines = query_.phrases.size();
    const auto& sentences = scope.data.Sentences();
    SentenceFit fit(query_, scope.data, stepBudget_);
    const std::uint8_t* const rarest = RarestBox(scope.data);
    for (std::uint32_t id = 0; id < sentences.size(); ++id) {
        const SentenceData& sentence = sentences[id];
        if (!scope.Includes(sentence) || sentence.phraseCount < lines) continue;
        // A sentence without a word for the rarest box cannot match; one look at each word settles most.
        if (rarest && std::ranges::none_of(scope.data.InnerWords(sentence), [&](store::WordId w) { return rarest[w]; }))
            continue;
        fit.Reset(sentence);
        for (std::size_t phrase = 0; phrase < fit.PhraseCount(); ++phrase) {
            if (!fit.Fits(query_.centrePhrase, phrase) || !fit.FitPhrases(phrase)) continue;
            const auto [from, to] = fit.PhraseWords(phrase);
            // A word that the centre box's condition refuses is no hit, whatever the other boxes take.
            const std::vector<std::uint8_t>& centre = query_.phrases[query_.centrePhrase].boxes[query_.centreBox].meets;
            for (std::uint32_t at = from; at < to; ++at) {
                if (!centre[scope.data.Words()[sentence.first + at]]) continue;
                if (fit.FitWords(query_.centrePhrase, phrase, static_cast<std::int64_t>(query_.centreBox), at))
                    hits.Add({id, at, at + 1});
            }
        }
    }
}

void DependencySearch::Mark(const Hit& hit, RecordSentence& record) {
    const SentenceData& sentence = data_->Sentences()[hit.sentence];
    SentenceFit fit(query_, *data_, stepBudget_);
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
