#include "trelk/TagSearch.h"

#include <algorithm>
#include <bit>
#include <iterator>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>

#include "trelk/Refusal.h"

namespace trelk {
namespace {

// Sorts `places`, which holds ordered runs that end at the offsets of `runs` (its first offset is 0), by merging
// neighbouring runs until one is left.
void MergeRuns(std::vector<std::uint32_t>& places, std::vector<std::size_t> runs) {
    while (runs.size() > 2) {
        std::vector<std::size_t> merged{0};
        for (std::size_t r = 0; r + 1 < runs.size(); r += 2) {
            const std::size_t end = r + 2 < runs.size() ? runs[r + 2] : runs[r + 1];
            const auto pair = std::span(places).subspan(runs[r], end - runs[r]);
            std::inplace_merge(pair.begin(), pair.subspan(runs[r + 1] - runs[r]).begin(), pair.end());
            merged.push_back(end);
        }
        runs = std::move(merged);
    }
}

// How many places ahead the matching asks for the words it will need.
constexpr std::size_t kPrefetchAhead = 16;

// The word at a signed distance from the start of `words`, as the places around a centre are counted, or none when
// the distance falls outside them.
std::optional<store::WordId> WordAt(std::span<const store::WordId> words, std::int64_t at) {
    if (at < 0 || at >= std::ssize(words)) return std::nullopt;
    return words[static_cast<std::size_t>(at)];
}

// The place that a signed distance from the start of a sentence's `words` reaches, held to [0, their size]. A
// sentence's size is a std::uint32_t, so the place fits one.
std::uint32_t PlaceWithin(std::int64_t at, std::span<const store::WordId> words) {
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(at, 0, std::ssize(words)));
}

// A column of the search by the number that the matching keeps in an int, with -1 for none.
template <class Column>
const Column& ColumnAt(const std::vector<Column>& columns, int column) {
    if (column < 0) throw std::out_of_range("no column");
    return columns.at(static_cast<std::size_t>(column));
}

// The words at the distances [from, to] from the start of `words` that lie among them.
std::span<const store::WordId> Reach(std::span<const store::WordId> words, std::int64_t from, std::int64_t to) {
    const std::uint32_t first = PlaceWithin(from, words);
    return words.subspan(first, std::max(first, PlaceWithin(to + 1, words)) - first);
}

// About the steps that merging the places of that many words takes, each run read once a round; a scan over the
// corpus's words costs some four of them a word.
std::uint64_t MergeCost(std::uint64_t places, std::size_t words) {
    return places * static_cast<std::uint64_t>(std::bit_width(words));
}

}  // namespace

// Gives each column a word of its own around one centre, by augmenting paths: a column may take a word that
// another holds when that one can move to another word of its range. Polynomial in the columns and their ranges,
// so many wide columns on a long sentence still end.
class TagSearch::Matching {
public:
    Matching(const std::vector<Column>& columns, std::span<const store::WordId> words) : columns_(columns) {
        Reset(words);
    }

    // Matches in another sentence from now on, keeping what was allocated.
    void Reset(std::span<const store::WordId> words) {
        words_ = words;
        if (owner_.size() < words.size()) {
            owner_.resize(words.size());
            seen_.resize(words.size());
        }
    }

    // Whether every column can take a word around `centre`; when `fixed` is a column, it takes the word `at`.
    bool Assign(std::int64_t centre, int fixed = -1, std::int64_t at = -1) {
        // Marks of earlier rounds are told apart by their number, so that nothing is cleared between centres.
        ++assignment_;
        centre_ = centre;
        fixed_ = fixed;
        if (fixed >= 0) {
            if (!Fits(fixed, at)) return false;
            owner_[PlaceWithin(at, words_)] = {assignment_, fixed};
        }
        for (int column = 0; column < std::ssize(columns_); ++column) {
            if (column == fixed) continue;
            ++search_;
            if (!Augment(column)) return false;
        }
        return true;
    }

    // After a successful Assign: the column that holds word `at`, or -1.
    int Owner(std::size_t at) const { return owner_[at].assignment == assignment_ ? owner_[at].column : -1; }

    bool Fits(int column, std::int64_t at) const {
        const Column& c = ColumnAt(columns_, column);
        const std::optional<store::WordId> word = WordAt(words_, at);
        return word && at >= centre_ + c.from && at <= centre_ + c.to && c.meets[*word];
    }

    // The places of the sentence that the column's range reaches from the centre, as [first, end).
    std::pair<std::uint32_t, std::uint32_t> Window(int column) const {
        const Column& c = ColumnAt(columns_, column);
        const std::uint32_t first = PlaceWithin(centre_ + c.from, words_);
        return {first, std::max(first, PlaceWithin(centre_ + c.to + 1, words_))};
    }

private:
    struct Holder {
        std::uint64_t assignment = 0;
        int column = -1;
    };

    bool Augment(int column) {
        const std::vector<std::uint8_t>& meets = ColumnAt(columns_, column).meets;
        const auto [first, end] = Window(column);
        for (std::uint32_t q = first; q < end; ++q) {
            if (seen_[q] == search_ || !meets[words_[q]]) continue;
            seen_[q] = search_;
            const int holder = Owner(q);
            if (holder < 0 || (holder != fixed_ && Augment(holder))) {
                owner_[q] = {assignment_, column};
                return true;
            }
        }
        return false;
    }

    const std::vector<Column>& columns_;
    std::span<const store::WordId> words_;
    std::vector<Holder> owner_;
    std::vector<std::uint64_t> seen_;
    std::uint64_t assignment_ = 0;
    std::uint64_t search_ = 0;
    std::int64_t centre_ = 0;
    int fixed_ = -1;
};

TagSearch::TagSearch(const std::vector<ConditionItem>& items) {
    for (const ConditionItem& item : items) {
        if (item.from > item.to)
            throw Refusal("A column's range " + std::to_string(item.from) + ":" + std::to_string(item.to) +
                          " starts after it ends");
        auto column =
            std::ranges::find_if(columns_, [&](const Column& c) { return c.from == item.from && c.to == item.to; });
        if (column == columns_.end()) column = columns_.insert(columns_.end(), Column{item.from, item.to, {}, {}});
        column->condition.Add(item);
    }
    // The centre is the 0:0 column's word; without one, the word of the last column whose range holds 0.
    if (std::ranges::none_of(columns_, [](const Column& c) { return c.from == 0 && c.to == 0; })) {
        for (int i = 0; i < std::ssize(columns_); ++i) {
            if (ColumnAt(columns_, i).from <= 0 && ColumnAt(columns_, i).to >= 0) shown_ = i;
        }
    }
    rangesApart_ = RangesApart();
}

void TagSearch::Run(const SearchScope& scope, ResultFilter& hits) {
    data_ = &scope.data;
    const auto& sentences = scope.data.Sentences();
    if (columns_.empty()) {
        for (std::uint32_t id = 0; id < sentences.size(); ++id) {
            if (!scope.Includes(sentences[id])) continue;
            for (std::uint32_t w = 1; w + 1 < sentences[id].size; ++w) hits.Add({id, w, w + 1});
        }
        return;
    }
    for (Column& column : columns_) column.meets = column.condition.Evaluate(scope.data, scope.charset);
    anchor_ = CheapestAnchor(scope);
    std::vector<std::uint32_t> storage;
    const std::span<const std::uint32_t> places = Candidates(scope, storage);
    if (PlacesAreHits()) {
        AddPlaces(scope, places, -columns_[anchor_].from, hits);
        return;
    }
    const Column& anchor = columns_[anchor_];
    if (rangesApart_ && anchor.from == 0 && anchor.to == 0) {
        AddPlaces(scope, CentresInReach(scope.data.Words(), places), 0, hits);
        return;
    }
    std::uint32_t id = 0;
    Matching matching(columns_, {});
    std::vector<std::uint32_t> around;
    const store::WordId* words = scope.data.Words().data();
    for (std::size_t i = 0; i < places.size();) {
        // The words around a place are mostly far from the last ones, and reading them waits on memory: asking
        // for those of places further on lets the waits overlap.
        if (i + kPrefetchAhead < places.size()) {
            const std::uint32_t ahead = places[i + kPrefetchAhead];
            __builtin_prefetch(words + ahead);
            __builtin_prefetch(words + ahead + 8);
        }
        id = scope.data.SentenceOf(places[i], id);
        const std::uint32_t end = sentences[id].first + sentences[id].size;
        std::size_t next = i;
        while (next < places.size() && places[next] < end) ++next;
        if (scope.Includes(sentences[id])) SentenceHits(scope, id, places.subspan(i, next - i), matching, around, hits);
        i = next;
    }
}

// Whether each place that Candidates() keeps, shifted to its centre, is a hit, with nothing left to fit: one word
// and its condition, or columns of one distance each that DropMisfits() has judged, standing side by side without a
// boundary word among them, so that they cannot reach into another sentence, and the centre among or beside them.
bool TagSearch::PlacesAreHits() const {
    if (!AllFixed()) return false;
    if (columns_.size() == 1) return columns_[0].from == 0;
    const auto [low, high] = std::ranges::minmax(columns_, {}, &Column::from);
    const bool sideBySide = high.from - low.from + 1 == std::ssize(columns_);
    const bool centreNear = low.from <= 1 && high.from >= -1;
    const bool noBoundary = std::ranges::none_of(
        columns_, [](const Column& c) { return c.meets[store::kBos] != 0 || c.meets[store::kEos] != 0; });
    return sideBySide && centreNear && noBoundary;
}

// The hits of places that are hits once shifted to their centres, in corpus order: when every sentence counts, the
// filter places on their sentences only those it keeps.
void TagSearch::AddPlaces(const SearchScope& scope, std::span<const std::uint32_t> places, std::int64_t shift,
                          ResultFilter& hits) const {
    const auto& sentences = scope.data.Sentences();
    const auto centre = [shift](std::uint32_t place) { return static_cast<std::uint32_t>(place + shift); };
    std::uint32_t id = 0;
    if (scope.IncludesAll()) {
        hits.AddMany(places.size(), [&](std::uint64_t at) {
            id = scope.data.SentenceOf(centre(places[at]), id);
            const std::uint32_t word = centre(places[at]) - sentences[id].first;
            return Hit{id, word, word + 1};
        });
        return;
    }
    std::uint32_t first = 0;
    std::uint32_t end = 0;
    bool included = false;
    for (const std::uint32_t place : places) {
        const std::uint32_t at = centre(place);
        if (at >= end) {
            id = scope.data.SentenceOf(at, id);
            first = sentences[id].first;
            end = first + sentences[id].size;
            included = scope.Includes(sentences[id]);
        }
        if (included) hits.Add({id, at - first, at - first + 1});
    }
}

std::vector<std::uint64_t> TagSearch::CountEveryWord(const SearchScope& scope) const {
    if (!columns_.empty()) return {};
    const auto& sentences = scope.data.Sentences();
    if (std::ranges::all_of(sentences, [&](const SentenceData& s) { return scope.Includes(s); })) {
        // Every sentence counts: the frequencies hold the answer, less the boundary words.
        std::vector<std::uint64_t> counts(scope.data.Frequencies().begin(), scope.data.Frequencies().end());
        for (const store::WordId boundary : {store::kBos, store::kEos}) {
            if (boundary < counts.size()) counts[boundary] = 0;
        }
        return counts;
    }
    std::vector<std::uint64_t> counts(scope.data.Lexicon().size(), 0);
    for (const SentenceData& sentence : scope.data.Sentences()) {
        if (!scope.Includes(sentence)) continue;
        for (const store::WordId word : scope.data.InnerWords(sentence)) ++counts[word];
    }
    return counts;
}

// The column whose words, each tried at every distance of its range, give the fewest centres to match: a wide
// column of a frequent part of speech may cost a hundred times as much as a narrow one of a frequent word.
std::size_t TagSearch::CheapestAnchor(const SearchScope& scope) const {
    if (columns_.size() == 1) return 0;
    const auto& frequencies = scope.data.Frequencies();
    std::size_t best = 0;
    std::uint64_t bestCost = UINT64_MAX;
    for (std::size_t c = 0; c < columns_.size(); ++c) {
        const std::vector<std::uint8_t>& meets = columns_[c].meets;
        std::uint64_t places = 0;
        // A plain value names its few ids; only a pattern needs a look at each word of the lexicon.
        if (const auto ids = columns_[c].condition.Candidates(scope.data, scope.charset)) {
            for (const store::WordId id : *ids) places += meets[id] && id < frequencies.size() ? frequencies[id] : 0;
        } else {
            for (std::size_t id = 0; id < meets.size() && id < frequencies.size(); ++id)
                places += meets[id] ? frequencies[id] : 0;
        }
        const std::uint64_t cost = places * static_cast<std::uint64_t>(columns_[c].to - columns_[c].from + 1);
        if (cost < bestCost) {
            best = c;
            bestCost = cost;
        }
    }
    return best;
}

// The words of the anchor column, as indexes into the corpus's words, in order, in `storage`: a single word's
// postings, the postings of several merged when that costs less than a scan, or else one scan.
std::span<const std::uint32_t> TagSearch::Candidates(const SearchScope& scope,
                                                     std::vector<std::uint32_t>& storage) const {
    const Column& anchor = columns_[anchor_];
    const auto& words = scope.data.Words();
    const auto& frequencies = scope.data.Frequencies();
    // The ids that meet the anchor's condition: looked up when a plain value narrows it, else read from its map.
    std::vector<store::WordId> ids;
    if (auto candidates = anchor.condition.Candidates(scope.data, scope.charset)) {
        ids = std::move(*candidates);
        std::erase_if(ids, [&](store::WordId id) { return !anchor.meets[id]; });
    } else {
        for (std::uint32_t id = 0; id < anchor.meets.size(); ++id) {
            if (anchor.meets[id]) ids.push_back(id);
        }
    }
    std::uint64_t total = 0;
    for (const store::WordId id : ids) total += frequencies[id];
    const std::size_t meeting = ids.size();
    std::vector<std::uint32_t>& places = storage;
    const auto boundary = [](store::WordId id) { return id <= store::kEos; };
    if (meeting == 1 && !boundary(ids.front())) {
        // A single word's postings are in order already, however frequent it is.
        places.reserve(total);
        scope.data.Postings().AppendTo(ids.front(), places);
    } else if (MergeCost(total, meeting) < words.size() / 4) {
        // The postings of many words need merging. The boundary words stand at each sentence's ends.
        places.reserve(total);
        const WordPostings& postings = scope.data.Postings();
        // Each id's places are in order: merging these runs costs less than sorting them all.
        std::vector<std::size_t> runs{0};
        for (const store::WordId id : ids) {
            if (!boundary(id)) {
                postings.AppendTo(id, places);
            } else {
                for (const SentenceData& sentence : scope.data.Sentences()) {
                    if (sentence.size > 0)
                        places.push_back(sentence.first + (id == store::kBos ? 0 : sentence.size - 1));
                }
            }
            if (places.size() > runs.back()) runs.push_back(places.size());
        }
        MergeRuns(places, runs);
    } else {
        for (std::uint32_t at = 0; at < words.size(); ++at) {
            if (anchor.meets[words[at]]) places.push_back(at);
        }
    }
    DropMisfits(anchor, words, places);
    return places;
}

// When the anchor column has one place, so has the centre, and each other column of one place needs its word at a
// known distance: a place where that word does not meet the column is no hit, and is dropped before the matching.
// A word looked at in the next sentence only keeps a place that the matching then refuses.
void TagSearch::DropMisfits(const Column& anchor, std::span<const store::WordId> words,
                            std::vector<std::uint32_t>& places) const {
    if (anchor.from != anchor.to) return;
    std::vector<std::pair<std::int64_t, const std::vector<std::uint8_t>*>> fixed;
    for (const Column& column : columns_) {
        if (&column != &anchor && column.from == column.to)
            fixed.emplace_back(column.from - anchor.from, &column.meets);
    }
    if (fixed.empty()) return;
    std::erase_if(places, [&](std::uint32_t place) {
        return std::ranges::any_of(fixed, [&](const auto& column) {
            const std::optional<store::WordId> word = WordAt(words, place + column.first);
            return !word || !(*column.second)[*word];
        });
    });
}

// `places` are where the anchor column's words stand in the sentence; `matching` and `around` are reused from one
// sentence to the next.
void TagSearch::SentenceHits(const SearchScope& scope, std::uint32_t id, std::span<const std::uint32_t> places,
                             Matching& matching, std::vector<std::uint32_t>& around, ResultFilter& hits) const {
    const SentenceData& sentence = scope.data.Sentences()[id];
    const Column& anchor = columns_[anchor_];
    const std::span<const store::WordId> words{scope.data.Words().data() + sentence.first, sentence.size};
    around.clear();
    for (const std::uint32_t place : places) {
        const std::int64_t at = place - sentence.first;
        const std::uint32_t first = PlaceWithin(at - anchor.to, words);
        const std::uint32_t end = std::max(first, PlaceWithin(at - anchor.from + 1, words));
        for (std::uint32_t w = first; w < end; ++w) around.push_back(w);
    }
    // The centres of an anchor of one distance come in order, one a place.
    if (anchor.from != anchor.to) {
        std::ranges::sort(around);
        around.erase(std::unique(around.begin(), around.end()), around.end());
    }
    if (rangesApart_) {
        // No two columns can want the same word: the centre is a hit when each column finds a word in its range.
        for (const std::uint32_t w : around) {
            if (std::ranges::all_of(columns_, [&](const Column& c) {
                    return std::ranges::any_of(Reach(words, w + c.from, w + c.to),
                                               [&](store::WordId word) { return c.meets[word] != 0; });
                }))
                hits.Add({id, w, w + 1});
        }
        return;
    }
    matching.Reset(words);
    if (shown_ < 0) {
        for (const std::uint32_t w : around) {
            if (matching.Assign(w)) hits.Add({id, w, w + 1});
        }
        return;
    }
    std::set<std::uint32_t> taken;
    for (const std::uint32_t w : around) {
        if (!matching.Assign(w)) continue;
        const auto [first, end] = matching.Window(shown_);
        std::uint32_t held = first;
        while (matching.Owner(held) != shown_) ++held;
        taken.insert(held);
        // Every other word of the column's range that some match gives it.
        for (std::uint32_t v = first; v < end; ++v) {
            if (taken.contains(v) || !matching.Fits(shown_, v)) continue;
            if (matching.Assign(w, shown_, v)) taken.insert(v);
        }
    }
    for (const std::uint32_t v : taken) hits.Add({id, v, v + 1});
}

// The centres among `places`, the 0:0 column's words, where every other column finds a word in its range. The
// ranges lie wholly before or after the centre, and each is searched from the centre outwards up to the boundary
// word that ends the centre's sentence, so that no sentence lookup is needed.
std::vector<std::uint32_t> TagSearch::CentresInReach(std::span<const store::WordId> words,
                                                     std::span<const std::uint32_t> places) const {
    const auto finds = [&](std::uint32_t centre, const Column& c) {
        const std::int64_t step = c.from > 0 ? 1 : -1;
        const store::WordId end = step > 0 ? store::kEos : store::kBos;
        if (words[centre] == end) return false;
        const std::int64_t near = step > 0 ? c.from : -c.to;
        const std::int64_t far = step > 0 ? c.to : -c.from;
        for (std::int64_t distance = 1; distance <= far; ++distance) {
            const std::optional<store::WordId> word = WordAt(words, centre + step * distance);
            if (!word) return false;
            if (distance >= near && c.meets[*word]) return true;
            if (*word == end) return false;
        }
        return false;
    };
    std::vector<std::uint32_t> centres;
    for (const std::uint32_t place : places) {
        const bool hit =
            std::ranges::all_of(columns_, [&](const Column& c) { return &c == &columns_[anchor_] || finds(place, c); });
        if (hit) centres.push_back(place);
    }
    return centres;
}

bool TagSearch::RangesApart() const {
    if (shown_ >= 0) return false;
    std::vector<std::pair<std::int64_t, std::int64_t>> ranges;
    for (const Column& c : columns_) ranges.emplace_back(c.from, c.to);
    std::ranges::sort(ranges);
    return std::ranges::adjacent_find(ranges, [](const auto& a, const auto& b) { return b.first <= a.second; }) ==
           ranges.end();
}

bool TagSearch::AllFixed() const {
    // A column of one distance that holds 0 is the 0:0 column, so the centres themselves are the hits.
    return shown_ < 0 && std::ranges::all_of(columns_, [](const Column& c) { return c.from == c.to; });
}

void TagSearch::Mark(const Hit& hit, RecordSentence& record) const {
    if (columns_.empty() || !data_) return;
    const SentenceData& sentence = data_->Sentences()[hit.sentence];
    Matching matching(columns_, {data_->Words().data() + sentence.first, sentence.size});
    bool found = false;
    if (shown_ < 0) {
        found = matching.Assign(hit.begin);
    } else {
        const Column& column = ColumnAt(columns_, shown_);
        for (std::int64_t w = hit.begin - column.to; w <= hit.begin - column.from && !found; ++w)
            found = matching.Assign(w, shown_, hit.begin);
    }
    if (!found) return;
    for (std::size_t at = 0; at < record.words.size(); ++at) {
        const int owner = matching.Owner(at);
        if (owner >= 0 && !ColumnAt(columns_, owner).condition.Empty()) record.words[at].flags |= kConditionFlag;
    }
}

}  // namespace trelk
