#include "trelk/WordCondition.h"

#include <algorithm>

#include "engine/text/RegexFault.h"
#include "trelk/Arguments.h"
#include "trelk/Refusal.h"
#include "trelk/RequiredText.h"

namespace trelk {
namespace {

// In the matcher's steps, and in time, for one value.
constexpr int32_t kTimeLimit = 200;
constexpr std::chrono::milliseconds kTimeAllowed{200};
// A distance beyond any sentence, to which the ranges are held, so that a centre plus a distance cannot overflow:
// a range that reaches further means the same.
constexpr std::int64_t kFarthest = std::int64_t{1} << 32;
// The distinct values that an item remembers its judgement of: the surfaces of a large corpus are too many.
constexpr std::size_t kJudgedLimit = 4096;

constexpr std::array<std::string_view, store::kAttributeCount> kNames{"morph", "reading", "pronunciation", "base",
                                                                      "pos",   "ctype",   "cform"};

// As in the colour rules: a "*" that follows no "." stands for any run.
std::string PatternText(const std::string& value) {
    std::string pattern;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '*' && (i == 0 || value[i - 1] != '.')) pattern += '.';
        pattern += value[i];
    }
    return pattern;
}

// Where a place in the pattern that PatternText made stands in the value it was made from, whose "*" may have
// gained a "." before it.
std::int32_t ValueOffset(const icu::UnicodeString& value, std::int32_t patternOffset) {
    if (patternOffset < 0) return patternOffset;
    std::int32_t dots = 0;
    for (std::int32_t i = 0; i < value.length(); ++i) {
        if (value[i] == u'*' && (i == 0 || value[i - 1] != u'.')) ++dots;
        if (patternOffset <= i + dots) return i;
    }
    return value.length();
}

}  // namespace

std::vector<ConditionItem> ReadConditionItems(Arguments& arguments) {
    std::vector<ConditionItem> items;
    while (arguments.PeekIs('(')) {
        arguments.Open();
        ConditionItem item;
        item.from = std::clamp(arguments.Number(), -kFarthest, kFarthest);
        item.to = std::clamp(arguments.Number(), -kFarthest, kFarthest);
        const std::string name = arguments.Atom();
        if (name == "rid") {
            arguments.Close();
            continue;
        }
        item.value = arguments.String();
        while (arguments.PeekIs('(')) {
            arguments.Open();
            const std::string option = arguments.Atom();
            const std::int64_t on = arguments.Number();
            arguments.Close();
            if (option == "UseRegExp" && on == 1) item.regExp = true;
            if (option == "IgnoreCase" && on == 1) item.ignoreCase = true;
        }
        arguments.Close();
        const auto found = std::ranges::find(kNames, name);
        if (found == kNames.end() || item.value.empty()) continue;
        item.attribute = static_cast<std::size_t>(found - kNames.begin());
        items.push_back(std::move(item));
    }
    return items;
}

void WordCondition::Add(const ConditionItem& item) {
    Item added{item.attribute, item.value, {}, nullptr, {}, item.ignoreCase};
    if (item.regExp) {
        UParseError where;
        UErrorCode status = U_ZERO_ERROR;
        const std::string pattern = PatternText(item.value);
        added.pattern.reset(icu::RegexPattern::compile(icu::UnicodeString::fromUTF8(pattern),
                                                       item.ignoreCase ? UREGEX_CASE_INSENSITIVE : 0, where, status));
        if (U_FAILURE(status)) {
            const icu::UnicodeString value = icu::UnicodeString::fromUTF8(item.value);
            throw Refusal("The regular expression '" + item.value + "' is faulty " +
                          engine::RegexFaultAt(ValueOffset(value, where.offset), value.length(), status));
        }
        if (!item.ignoreCase) added.required = RequiredText(QString::fromStdString(pattern));
    } else if (item.ignoreCase) {
        added.folded = icu::UnicodeString::fromUTF8(item.value).foldCase();
    }
    items_.push_back(std::move(added));
}

std::vector<std::uint8_t> WordCondition::Evaluate(const CorpusData& data, store::Charset charset) const {
    const auto& lexicon = data.Received(charset);
    std::vector<std::uint8_t> meets(lexicon.size(), 0);
    std::vector<Judge> judges(items_.size());
    for (std::size_t i = 0; i < items_.size(); ++i) {
        UErrorCode status = U_ZERO_ERROR;
        if (!items_[i].pattern) continue;
        judges[i].matcher.reset(items_[i].pattern->matcher(status));
        judges[i].deadline = std::make_unique<engine::MatchDeadline>(*judges[i].matcher, kTimeLimit, kTimeAllowed);
    }
    // A boundary word meets only a condition that names it plainly.
    if (SaysPlainly("BOS")) meets[store::kBos] = Meets(lexicon[store::kBos], judges);
    if (SaysPlainly("EOS")) meets[store::kEos] = Meets(lexicon[store::kEos], judges);
    const auto& frequencies = data.Frequencies();
    // A plain value is looked up, and only the words that have it are judged on the other items.
    const auto plain = std::ranges::find_if(items_, [](const Item& item) { return !item.pattern && !item.ignoreCase; });
    if (plain != items_.end()) {
        for (const store::WordId id : data.WithValue(charset, plain->attribute, plain->value)) {
            if (id > store::kEos) meets[id] = frequencies[id] > 0 && Meets(lexicon[id], judges);
        }
        return meets;
    }
    for (std::size_t id = store::kEos + 1; id < lexicon.size(); ++id) meets[id] = frequencies[id] > 0 ? 1 : 0;
    for (std::size_t i = 0; i < items_.size(); ++i) ClearFailing(items_[i], judges[i], data, charset, meets);
    return meets;
}

// Every word's value of the attribute is judged here, where they are many and their distinct values few: once for
// each value, in the index that sorts the words by it, and only while a word that has the value still meets the
// items before. A regular expression is tried only on the values that hold the text every match holds.
void WordCondition::ClearFailing(const Item& item, Judge& judge, const CorpusData& data, store::Charset charset,
                                 std::vector<std::uint8_t>& meets) const {
    const auto& lexicon = data.Received(charset);
    const std::span<const store::WordId> ids = data.WithPrefix(charset, item.attribute, "");
    for (std::size_t first = 0, end = 0; first < ids.size(); first = end) {
        const std::string_view value = lexicon.Value(ids[first], item.attribute);
        bool live = false;
        for (end = first; end < ids.size() && lexicon.Value(ids[end], item.attribute) == value; ++end)
            live = live || (ids[end] > store::kEos && meets[ids[end]] != 0);
        if (!live) continue;
        if (value.find(item.required) == std::string_view::npos || !Matches(item, value, judge)) {
            for (std::size_t at = first; at < end; ++at) {
                if (ids[at] > store::kEos) meets[ids[at]] = 0;
            }
        }
    }
}

std::optional<std::vector<store::WordId>> WordCondition::Candidates(const CorpusData& data,
                                                                    store::Charset charset) const {
    const auto plain = std::ranges::find_if(items_, [](const Item& item) { return !item.pattern && !item.ignoreCase; });
    if (plain == items_.end()) return std::nullopt;
    std::vector<store::WordId> ids{store::kBos, store::kEos};
    for (const store::WordId id : data.WithValue(charset, plain->attribute, plain->value)) {
        if (id > store::kEos) ids.push_back(id);
    }
    std::ranges::sort(ids);
    return ids;
}

bool WordCondition::Meets(const WordView& word, std::vector<Judge>& judges) const {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const Item& item = items_[i];
        const std::string_view value = word[item.attribute];
        if (!item.pattern && !item.ignoreCase) {
            if (value != item.value) return false;
            continue;
        }
        Judge& judge = judges[i];
        const auto known = judge.judged.find(value);
        const bool meets = known != judge.judged.end() ? known->second : Matches(item, value, judge);
        if (known == judge.judged.end() && judge.judged.size() < kJudgedLimit) judge.judged.emplace(value, meets);
        if (!meets) return false;
    }
    return true;
}

bool WordCondition::Matches(const Item& item, std::string_view value, Judge& judge) const {
    if (!item.pattern) return icu::UnicodeString::fromUTF8(value).foldCase() == item.folded;
    UErrorCode status = U_ZERO_ERROR;
    // The matcher reads the text in place, so the text must outlive the match.
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(value);
    judge.matcher->reset(text);
    judge.deadline->Start();
    const bool matches = judge.matcher->matches(status);
    if (engine::MatchDeadline::TookTooLong(status))
        throw Refusal("The regular expression '" + item.value + "' takes too long");
    // Any other failure, such as a value too long for the matcher's memory, would read as no match.
    if (U_FAILURE(status)) {
        throw Refusal("The regular expression '" + item.value +
                      "' cannot be matched: " + engine::RegexFaultReason(status));
    }
    return matches;
}

bool WordCondition::SaysPlainly(const std::string& boundary) const {
    return std::ranges::any_of(items_, [&](const Item& item) { return !item.pattern && item.value == boundary; });
}

}  // namespace trelk
