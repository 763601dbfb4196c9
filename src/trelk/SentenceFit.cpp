/*
 * Decides whether a sentence matches a dependency query by giving each query line its own phrase
 * and each box its own word. Reset must come first for a sentence: it lays out the phrases and
 * gathers, per phrase, a bit mask of the boxes its words meet. Centres picks likely centre phrases
 * from masks and links alone; FitPhrases confirms one by backtracking over chosen_, with Fits
 * trying words over taken_. A mask proves only that some word meets each box, so order, groups and
 * anchors still need the trials.
 */
#include "trelk/SentenceFit.h"

#include <algorithm>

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

DependencySearch::SentenceFit::SentenceFit(const DependencyQuery& query, const CorpusData& data,
                                           const std::vector<std::uint64_t>& wordBoxes, std::uint64_t budget)
    : query_(query), data_(data), wordBoxes_(wordBoxes), budget_(budget) {
    unsigned bit = 0;
    for (const DependencyQuery::Phrase& line : query_.phrases) {
        std::uint64_t boxes = 0;
        // Numbers run on across lines, so lines of two and one boxes use 0, 1 and 2; wordBoxes
        // must number its boxes the same way.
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
    // Two one-box lines, one link out of the centre line and no order: Centres already tests all
    // that NextPhrase would, namely both masks, the head, its label and that the phrases differ.
    settled_ = oneWord_.size() == 2 && oneWord_[0] && oneWord_[1] && query_.links.size() == 1 &&
               query_.links[0].dependent == query_.centrePhrase &&
               std::ranges::all_of(query_.separators, [](char separator) { return separator == '*'; });
}

bool DependencySearch::SentenceFit::Reset(const SentenceData& sentence) {
    steps_ = 0;
    words_ = data_.Words().data() + sentence.first;
    LayPhrases(data_.Phrases(sentence), sentence.size);
    const std::uint64_t met = MeetBoxes();
    // Answers belong to one sentence's phrases, so they are forgotten here; when every line is a
    // one-word line, Fits returns before it reads the table.
    if (trials_) fits_.assign(query_.phrases.size() * phrases_.size(), kUnknown);
    return (met & allBoxes_) == allBoxes_;
}

bool DependencySearch::SentenceFit::Fits(std::size_t line, std::size_t phrase) {
    if ((phraseBoxes_[phrase] & lineBoxes_[line]) != lineBoxes_[line] || !HeadsMayFit(line, phrase)) return false;
    if (oneWord_[line]) return true;
    // Remembered for each line and phrase, since backtracking asks again. A remembered answer
    // leaves taken_ as it was, so taken_ need not hold this phrase's words afterwards.
    std::uint8_t& known = fits_[line * phrases_.size() + phrase];
    if (known == kUnknown) known = FitWords(line, phrase, -1, 0);
    return known;
}

const std::vector<std::uint32_t>& DependencySearch::SentenceFit::Centres() {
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
            // With head 0 the subtraction wraps and min brings it to count, whose mask is the 0
            // kept past the last phrase. If the head line wants no boxes, that mask would still
            // pass, so head < count is tested too.
            const std::uint64_t headWants = lineBoxes_[link.head];
            may &= static_cast<unsigned>(head < count) & static_cast<unsigned>(head != phrase) &
                   static_cast<unsigned>((phraseBoxes_[head] & headWants) == headWants) &
                   static_cast<unsigned>(LabelHolds(link, dependent));
        }
        // Written even when the test failed; the next phrase then overwrites it, since taken moves
        // on only for a pass.
        centres_[taken] = static_cast<std::uint32_t>(phrase);
        taken += may;
    }
    centres_.resize(taken);
    return centres_;
}

// fixedBox ties one box to the word at fixedAt, and -1 ties none. Only on success does taken_ hold
// a position for each box.
bool DependencySearch::SentenceFit::FitWords(std::size_t line, std::size_t phrase, std::int64_t fixedBox,
                                             std::uint32_t fixedAt) {
    taken_.clear();
    if (query_.phrases[line].boxes.size() > phrases_[phrase].second - phrases_[phrase].first) return false;
    if (query_.phrases[line].boxes.size() == 1)
        return FitOneBox(query_.phrases[line], phrases_[phrase], fixedBox, fixedAt);
    return NextWord(query_.phrases[line], phrases_[phrase], 0, fixedBox, fixedAt);
}

bool DependencySearch::SentenceFit::FitPhrases(std::size_t centre) {
    chosen_.clear();
    return NextPhrase(centre);
}

void DependencySearch::SentenceFit::LayPhrases(const PhraseLinks& links, std::uint32_t size) {
    phrases_.resize(links.size());
    links_.resize(links.size());
    phraseBoxes_.resize(links.size() + 1);  // and none past the last, for a head that is none
    if (opens_.size() < size) opens_.resize(size, 0);
    std::uint32_t at = 1;
    for (std::size_t p = 0; p < links.size(); ++p) {
        links_[p] = links[p];
        // Position 0 and the last position lie outside the phrases. With size 7 and word counts 2
        // and 3 the ranges are {1, 3} and {3, 6}, ends exclusive; a longer count is cut at size -
        // 1.
        const std::uint32_t end = std::min(at + links_[p].wordCount, size - 1);
        phrases_[p] = {at, end};
        phraseBoxes_[p] = 0;
        // Counted rather than flagged, since an empty phrase starts where the next one does.
        // Phrases of 2, 0 and 3 words give opens_[1] = 1 and opens_[3] = 2, so MeetBoxes jumps
        // from phrase 0 to phrase 2, and phrase 1 keeps mask 0.
        ++opens_[at];
        at = end;
    }
}

std::uint64_t DependencySearch::SentenceFit::MeetBoxes() {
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
    // Only the touched entries are cleared, which leaves opens_ all zero for the next LayPhrases.
    for (const auto& phrase : phrases_) opens_[phrase.first] = 0;
    phraseBoxes_.back() = 0;
    return met;
}

void DependencySearch::SentenceFit::Step() {
    // Reset zeroes the count, so the budget is for one sentence, shared by word and phrase trials:
    // a budget of 1000 lets 1000 steps pass and refuses the next.
    if (++steps_ > budget_)
        throw Refusal("The dependency query has too many ways to match; give its words conditions or order");
}

bool DependencySearch::SentenceFit::FitOneBox(const DependencyQuery::Phrase& line,
                                              std::pair<std::uint32_t, std::uint32_t> words, std::int64_t fixedBox,
                                              std::uint32_t fixedAt) {
    auto [begin, end] = words;
    // For words {3, 6}, '^' leaves position 3 and '$' leaves 5; both together leave nothing unless
    // the phrase has just one word.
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

bool DependencySearch::SentenceFit::NextWord(const DependencyQuery::Phrase& line,
                                             std::pair<std::uint32_t, std::uint32_t> words, std::size_t box,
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

bool DependencySearch::SentenceFit::GroupsHold(const DependencyQuery::Phrase& line, std::size_t box) const {
    for (const DependencyQuery::Group& group : line.groups) {
        if (group.last != box) continue;
        const auto [low, high] = std::minmax_element(taken_.begin() + static_cast<std::ptrdiff_t>(group.first),
                                                     taken_.begin() + static_cast<std::ptrdiff_t>(box) + 1);
        // Positions are distinct, so a spread of one less than the number of boxes means they
        // stand together in whatever order: 7, 5, 6 spread 2 for three boxes and pass, while 7, 5,
        // 8 spread 3 and fail.
        if (*high - *low != box - group.first) return false;
    }
    return true;
}

bool DependencySearch::SentenceFit::NextPhrase(std::size_t centre) {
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

std::pair<std::size_t, std::size_t> DependencySearch::SentenceFit::Candidates(std::size_t line,
                                                                              std::size_t centre) const {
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
        // An earlier line that hangs on this one has fixed its phrase: head 3 leaves only index 2.
        // Two such heads that differ, 3 and 5, give from 4 and to 3, and nothing is tried.
        from = std::max<std::size_t>(from, head - 1);
        to = std::min<std::size_t>(to, head);
    }
    return {from, to};
}

bool DependencySearch::SentenceFit::LinksHold() const {
    for (const DependencyQuery::Link& link : query_.links) {
        // A link waits until both its lines are placed; NextPhrase calls this after each choice,
        // so none is left unchecked at the end.
        if (link.dependent >= chosen_.size() || link.head >= chosen_.size()) continue;
        const PhraseLink& dependent = links_[chosen_[link.dependent]];
        if (dependent.head != chosen_[link.head] + 1 || !LabelHolds(link, dependent)) return false;
    }
    return true;
}

bool DependencySearch::SentenceFit::LabelHolds(const DependencyQuery::Link& link, const PhraseLink& dependent) const {
    // 'd' accepts whatever label; otherwise only the label's first character counts.
    return link.label == 'd' || data_.Label(dependent.label)[0] == link.label;
}

// Looks one step up the tree: the phrase's head must meet the boxes of the head line, though
// whether it truly fits is left to NextPhrase. This spares word trials on phrases that cannot
// succeed.
bool DependencySearch::SentenceFit::HeadsMayFit(std::size_t line, std::size_t phrase) const {
    for (const std::size_t index : linksFrom_[line]) {
        const DependencyQuery::Link& link = query_.links[index];
        const PhraseLink& dependent = links_[phrase];
        if (dependent.head == 0 || dependent.head > links_.size() || !LabelHolds(link, dependent)) return false;
        const std::uint64_t wanted = lineBoxes_[link.head];
        if ((phraseBoxes_[dependent.head - 1] & wanted) != wanted) return false;
    }
    return true;
}

}  // namespace trelk
