#include "trelk/StringSearch.h"

#include <unicode/utext.h>

#include <algorithm>
#include <cstring>

#include "trelk/LiteralPlaces.h"
#include "trelk/Refusal.h"
#include "trelk/RequiredText.h"

namespace trelk {
namespace {

// In the matcher's steps, about a millisecond each on this kind of machine.
constexpr int32_t kTimeLimit = 2000;

struct UTextCloser {
    void operator()(UText* text) const { utext_close(text); }
};

icu::UnicodeString Unicode(const QString& text) {
    return icu::UnicodeString(reinterpret_cast<const UChar*>(text.utf16()), static_cast<int32_t>(text.size()));
}

}  // namespace

// Turns matches in the running text into hits: the words that each match touches, none when it lies in a blank.
// Keeps the word offsets of the last sentence that had a match, since hits of one sentence come together.
class StringSearch::HitMaker {
public:
    HitMaker(const SearchScope& scope, ResultFilter& hits)
        : data_(scope.data), lengths_(scope.data.SurfaceLengths(scope.charset)), hits_(hits) {}

    // A match from `begin` to `end`, both offsets into `text`, in the text of sentence `id`.
    void Add(const SurfaceText& text, std::uint32_t id, std::size_t begin, std::size_t end) {
        if (id != sentence_ || offsets_.empty()) Prepare(id, text.blanks);
        begin -= text.Start(id);
        end -= text.Start(id);
        // offsets_ holds each word's start and, last, the end of the text; word i is word i + 1 of the record.
        const auto first = std::upper_bound(offsets_.begin(), offsets_.end(), begin) - offsets_.begin() - 1;
        const auto last = std::lower_bound(offsets_.begin(), offsets_.end(), end) - offsets_.begin();
        if (last <= first) return;
        hits_.Add({id, static_cast<std::uint32_t>(first + 1), static_cast<std::uint32_t>(last + 1)});
    }

private:
    void Prepare(std::uint32_t id, bool blanks) {
        sentence_ = id;
        offsets_.clear();
        std::uint32_t at = 0;
        for (const store::WordId word : data_.InnerWords(data_.Sentences()[id])) {
            if (blanks && !offsets_.empty()) ++at;
            offsets_.push_back(at);
            at += lengths_[word];
        }
        offsets_.push_back(at);
    }

    const CorpusData& data_;
    const std::vector<std::uint32_t>& lengths_;
    ResultFilter& hits_;
    std::uint32_t sentence_ = 0;
    std::vector<std::uint32_t> offsets_;
};

StringSearch::StringSearch(const QString& expression, bool ignoreCase, bool useRegExp) {
    if (expression.isEmpty()) throw Refusal("The search string is empty");
    if (!useRegExp && !ignoreCase) {
        literal_ = expression.toStdString();
        return;
    }
    const uint32_t flags = (useRegExp ? 0 : UREGEX_LITERAL) | (ignoreCase ? UREGEX_CASE_INSENSITIVE : 0);
    UParseError where;
    UErrorCode status = U_ZERO_ERROR;
    pattern_.reset(icu::RegexPattern::compile(Unicode(expression), flags, where, status));
    if (U_FAILURE(status)) {
        throw Refusal("The regular expression does not compile at character " + std::to_string(where.offset + 1) +
                      ": " + u_errorName(status));
    }
    matcher_.reset(pattern_->matcher(status));
    matcher_->setTimeLimit(kTimeLimit, status);
    if (useRegExp && !ignoreCase) required_ = RequiredText(expression);
}

void StringSearch::Run(const SearchScope& scope, ResultFilter& hits) {
    HitMaker maker(scope, hits);
    const SurfaceText& text = scope.data.Text(scope.charset);
    if (pattern_) {
        FindPattern(scope, text, maker);
        // The matcher must not keep pointing into the text, which may change.
        matcher_->reset(icu::UnicodeString());
    } else {
        FindLiteral(scope, text, maker);
    }
}

// One search through the whole text. A match cannot cross into the next sentence unless the literal holds a line
// feed, which the text of no sentence does; such a match is passed over.
void StringSearch::FindLiteral(const SearchScope& scope, const SurfaceText& text, HitMaker& maker) const {
    const auto& sentences = scope.data.Sentences();
    if (!text.blanks) {
        if (const auto places = LiteralPlaces(scope.data, scope.charset, literal_).Find(text)) {
            AddLeftmost(scope, text, *places, maker);
            return;
        }
    }
    const char* const begin = text.bytes.data();
    const char* const end = begin + text.bytes.size();
    std::uint32_t id = 0;
    for (const char* at = begin; at < end;) {
        const void* found = ::memmem(at, static_cast<std::size_t>(end - at), literal_.data(), literal_.size());
        if (!found) break;
        const auto offset = static_cast<std::size_t>(static_cast<const char*>(found) - begin);
        while (text.Start(id + 1) <= offset) ++id;
        if (offset + literal_.size() >= text.Start(id + 1)) {
            at = begin + offset + 1;
            continue;
        }
        if (scope.Includes(sentences[id])) maker.Add(text, id, offset, offset + literal_.size());
        at = begin + offset + literal_.size();
    }
}

// Of matches that overlap, the leftmost, as one search through the text would find them.
void StringSearch::AddLeftmost(const SearchScope& scope, const SurfaceText& text,
                               const std::vector<std::uint32_t>& places, HitMaker& maker) const {
    const auto& sentences = scope.data.Sentences();
    std::uint32_t id = 0;
    std::size_t free = 0;
    for (const std::uint32_t offset : places) {
        if (offset < free) continue;
        if (text.Start(id + 1) <= offset)
            id = static_cast<std::uint32_t>(std::ranges::upper_bound(text.starts, offset) - text.starts.begin() - 1);
        if (scope.Includes(sentences[id])) maker.Add(text, id, offset, offset + literal_.size());
        free = offset + literal_.size();
    }
}

void StringSearch::MatchSentence(const SurfaceText& text, std::uint32_t id, HitMaker& maker, UErrorCode& status) {
    matcher_->region(text.Start(id), text.Start(id + 1) - 1, status);
    while (U_SUCCESS(status) && matcher_->find(status) && U_SUCCESS(status)) {
        const int64_t begin = matcher_->start64(status);
        const int64_t end = matcher_->end64(status);
        if (end > begin) maker.Add(text, id, static_cast<std::size_t>(begin), static_cast<std::size_t>(end));
    }
}

// Each sentence is a region of the buffer, so that anchors and look-arounds see that sentence only.
void StringSearch::FindPattern(const SearchScope& scope, const SurfaceText& text, HitMaker& maker) {
    const auto& sentences = scope.data.Sentences();
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UText, UTextCloser> input(
        utext_openUTF8(nullptr, text.bytes.data(), static_cast<int64_t>(text.bytes.size()), &status));
    matcher_->reset(input.get());
    const auto count = static_cast<std::uint32_t>(sentences.size());
    if (required_.empty()) {
        for (std::uint32_t id = 0; id < count && U_SUCCESS(status); ++id) {
            if (scope.Includes(sentences[id])) MatchSentence(text, id, maker, status);
        }
    } else {
        // A sentence is matched only when the text it must hold stands in it, which one pass over the text finds.
        const char* const begin = text.bytes.data();
        const char* const end = begin + text.bytes.size();
        std::uint32_t id = 0;
        for (const char* at = begin; at < end && U_SUCCESS(status);) {
            const void* found = ::memmem(at, static_cast<std::size_t>(end - at), required_.data(), required_.size());
            if (!found) break;
            const auto offset = static_cast<std::size_t>(static_cast<const char*>(found) - begin);
            while (text.Start(id + 1) <= offset) ++id;
            if (scope.Includes(sentences[id])) MatchSentence(text, id, maker, status);
            at = begin + text.Start(id + 1);
        }
    }
    if (status == U_REGEX_TIME_OUT) {
        matcher_->reset(icu::UnicodeString());
        throw Refusal("The regular expression takes too long; make it simpler");
    }
    if (U_FAILURE(status)) {
        matcher_->reset(icu::UnicodeString());
        throw Refusal(std::string("The regular expression failed: ") + u_errorName(status));
    }
}

}  // namespace trelk
