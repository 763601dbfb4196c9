#include "trelk/DependencySearch.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "trelk/Refusal.h"

namespace trelk {
namespace {

// The share of sentences, expected from its words' frequency, that must lack a word for the rarest box before
// they are looked for it first.
constexpr double kRareBoxLacking = 0.25;

// The bit of the box that is the query's `index`-th, counting every line's boxes in order; none past the 64th.
std::uint64_t BoxBit(unsigned index) {
    return index < 64 ? std::uint64_t{1} << index : 0;
}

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
    // `wordBoxes` holds, for each word id, which boxes the word meets, as WordBoxes() gives them.
    SentenceFit(const DependencyQuery& query, const CorpusData& data, const std::vector<std::uint64_t>& wordBoxes,
                std::uint64_t budget)
        : query_(query), data_(data), wordBoxes_(wordBoxes), budget_(budget) {
        unsigned bit = 0;
        for (const DependencyQuery::Phrase& line : query_.phrases) {
            std::uint64_t boxes = 0;
            for (std::size_t box = 0; box < line.boxes.size(); ++box, ++bit) boxes |= BoxBit(bit);
            lineBoxes_.push_back(boxes);
            allBoxes_ |= boxes;
            // One box without an anchor takes any word that meets it, so a phrase that holds one fits.
            oneWord_.push_back(line.boxes.size() == 1 && boxes != 0 && line.separators[0] != '^' &&
                               line.separators[1] != '$');
        }
        trials_ = std::ranges::any_of(oneWord_, [](std::uint8_t one) { return one == 0; });
        linksFrom_.resize(query_.phrases.size());
        for (std::size_t index = 0; index < query_.links.size(); ++index)
            linksFrom_[query_.links[index].dependent].push_back(index);
        settled_ = oneWord_.size() == 2 && oneWord_[0] && oneWord_[1] && query_.links.size() == 1 &&
                   query_.links[0].dependent == query_.centrePhrase &&
                   std::ranges::all_of(query_.separators, [](char separator) { return separator == '*'; });
    }

    // Takes the next sentence to fit, with a budget of its own. Returns whether each box has a phrase that holds a
    // word meeting it, without which the sentence cannot match; one look at each word settles most sentences.
    bool Reset(const SentenceData& sentence) {
        steps_ = 0;
        words_ = data_.Words().data() + sentence.first;
        LayPhrases(data_.Phrases(sentence), sentence.size);
        const std::uint64_t met = MeetBoxes();
        if (trials_) fits_.assign(query_.phrases.size() * phrases_.size(), kUnknown);
        return (met & allBoxes_) == allBoxes_;
    }

    // Whether query phrase `line` can take sentence phrase `phrase`, found out when first asked: a link from a
    // chosen phrase leaves most pairs of the other lines unasked.
    bool Fits(std::size_t line, std::size_t phrase) {
        if ((phraseBoxes_[phrase] & lineBoxes_[line]) != lineBoxes_[line] || !HeadsMayFit(line, phrase)) return false;
        if (oneWord_[line]) return true;
        std::uint8_t& known = fits_[line * phrases_.size() + phrase];
        if (known == kUnknown) known = FitWords(line, phrase, -1, 0);
        return known;
    }

    // The phrases that the centre's line may take, judged from which boxes each phrase and the heads that its links
    // ask for hold words for, in a run without branches, which the processor would mispredict: most phrases are
    // settled here, and when Settled() all are.
    const std::vector<std::uint32_t>& Centres() {
        const std::size_t line = query_.centrePhrase;
        const std::size_t count = phrases_.size();
        const std::uint64_t wanted = lineBoxes_[line];
        centres_.resize(count);
        std::size_t taken = 0;
        for (std::size_t phrase = 0; phrase < count; ++phrase) {
            // Each test gives 1 or 0, and they are all made, so that no branch depends on the phrase.
            auto may = static_cast<unsigned>((phraseBoxes_[phrase] & wanted) == wanted);
            for (const std::size_t index : linksFrom_[line]) {
                const DependencyQuery::Link& link = query_.links[index];
                const PhraseLink& dependent = links_[phrase];
                // Past the phrases, for none, is a phrase that holds no word; nor can the line's own phrase be
                // another line's.
                const std::size_t head = std::min<std::size_t>(dependent.head - 1, count);
                const std::uint64_t headWants = lineBoxes_[link.head];
                may &= static_cast<unsigned>(head < count) & static_cast<unsigned>(head != phrase) &
                       static_cast<unsigned>((phraseBoxes_[head] & headWants) == headWants) &
                       static_cast<unsigned>(LabelHolds(link, dependent));
            }
            centres_[taken] = static_cast<std::uint32_t>(phrase);
            taken += may;
        }
        centres_.resize(taken);
        return centres_;
    }
    // Whether a phrase that Centres() gives is a match, with no trial: two lines of one box each, the centre's
    // linked to the other, in any order.
    bool Settled() const { return settled_; }

    std::size_t PhraseCount() const { return phrases_.size(); }
    const store::WordId* Words() const { return words_; }  // of the sentence, BOS first
    // Whether query phrase `line` takes a word of a phrase that it fits as soon as the word meets its one box.
    bool OneWord(std::size_t line) const { return oneWord_[line] != 0; }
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
    // Where the phrases of a sentence of `size` words lie, and their heads and labels. Marks in `opens_` where
    // each begins, for MeetBoxes(). A sentence costs no allocation once the buffers have grown, and no call to clear.
    void LayPhrases(const PhraseLinks& links, std::uint32_t size) {
        phrases_.resize(links.size());
        links_.resize(links.size());
        phraseBoxes_.resize(links.size() + 1);  // and none past the last, for a head that is none
        if (opens_.size() < size) opens_.resize(size, 0);
        std::uint32_t at = 1;
        for (std::size_t p = 0; p < links.size(); ++p) {
            links_[p] = links[p];
            const std::uint32_t end = std::min(at + links_[p].wordCount, size - 1);
            phrases_[p] = {at, end};
            phraseBoxes_[p] = 0;
            ++opens_[at];
            at = end;
        }
    }

    // Which boxes the words of each phrase meet, and returns which boxes any of them meets. One run over the words
    // rather than one for each phrase, whose varied lengths the processor would mispredict: the phrases opened so
    // far name the phrase of a word, an empty phrase being opened where the next one opens.
    std::uint64_t MeetBoxes() {
        const std::uint32_t end = phrases_.empty() ? 1 : phrases_.back().second;
        std::uint64_t met = 0;
        std::uint64_t boxes = 0;
        std::size_t opened = 0;
        for (std::uint32_t w = 1; w < end; ++w) {
            const std::uint64_t word = wordBoxes_[words_[w]];
            boxes = (opens_[w] != 0 ? 0 : boxes) | word;
            opened += opens_[w];
            phraseBoxes_[opened - 1] = boxes;
            met |= word;
        }
        for (const auto& phrase : phrases_) opens_[phrase.first] = 0;
        phraseBoxes_.back() = 0;
        return met;
    }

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
        const auto [from, to] = Candidates(line, centre);
        for (std::size_t phrase = from; phrase < to; ++phrase) {
            Step();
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

    // The phrases that `line` may take: the centre's line takes the centre, and a link from a chosen phrase to it
    // leaves only that phrase's head, which spares a query of linked phrases a look at every phrase of the sentence
    // for each choice before it.
    std::pair<std::size_t, std::size_t> Candidates(std::size_t line, std::size_t centre) const {
        std::size_t from = 0;
        std::size_t to = phrases_.size();
        if (line == query_.centrePhrase) {
            from = centre;
            to = centre + 1;
        }
        for (const DependencyQuery::Link& link : query_.links) {
            if (link.head != line || link.dependent >= line) continue;
            const std::uint32_t head = links_[chosen_[link.dependent]].head;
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
            const PhraseLink& dependent = links_[chosen_[link.dependent]];
            if (dependent.head != chosen_[link.head] + 1 || !LabelHolds(link, dependent)) return false;
        }
        return true;
    }

    // An empty label's first character is its terminating zero, which no link asks for.
    bool LabelHolds(const DependencyQuery::Link& link, const PhraseLink& dependent) const {
        return link.label == 'd' || data_.Label(dependent.label)[0] == link.label;
    }

    // Whether each link from query phrase `line` may hold when it takes `phrase`: the phrase has a head, with the
    // label, that holds words for the boxes of the link's head. A phrase that fails is settled without a trial.
    bool HeadsMayFit(std::size_t line, std::size_t phrase) const {
        for (const std::size_t index : linksFrom_[line]) {
            const DependencyQuery::Link& link = query_.links[index];
            const PhraseLink& dependent = links_[phrase];
            if (dependent.head == 0 || dependent.head > links_.size() || !LabelHolds(link, dependent)) return false;
            const std::uint64_t wanted = lineBoxes_[link.head];
            if ((phraseBoxes_[dependent.head - 1] & wanted) != wanted) return false;
        }
        return true;
    }

    const DependencyQuery& query_;
    const CorpusData& data_;
    const std::vector<std::uint64_t>& wordBoxes_;
    const std::uint64_t budget_;
    std::uint64_t steps_ = 0;

    const store::WordId* words_ = nullptr;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> phrases_;  // words from, to (excluded), BOS as 0
    std::vector<PhraseLink> links_;  // the heads and labels of the phrases, unpacked once
    // Which boxes the words of each phrase meet, and which boxes are each line's and the query's.
    std::vector<std::uint64_t> phraseBoxes_;
    std::vector<std::uint32_t> opens_;  // by word, how many phrases open there; zero between sentences
    std::vector<std::uint64_t> lineBoxes_;
    std::uint64_t allBoxes_ = 0;
    std::vector<std::vector<std::size_t>> linksFrom_;  // by line, the links whose dependent it is
    std::vector<std::uint8_t> oneWord_;  // by line: a phrase fits as soon as a word of it meets the line's one box
    bool settled_ = false;
    std::vector<std::uint32_t> centres_;  // what Centres() last gave
    bool trials_ = false;  // whether a line needs more than one look at a phrase's words, kept in `fits_`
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

// For each word id, which boxes the word meets: a bit for each of the query's first 64 boxes, in order. A box past
// those has no bit, and is judged by its words alone.
std::vector<std::uint64_t> DependencySearch::WordBoxes(const CorpusData& data) const {
    std::vector<std::uint64_t> boxes(data.Frequencies().size(), 0);
    unsigned bit = 0;
    for (const auto& phrase : query_.phrases) {
        for (const auto& box : phrase.boxes) {
            const std::uint64_t mask = BoxBit(bit++);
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
