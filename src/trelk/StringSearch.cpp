#include "trelk/StringSearch.h"

#include <unicode/utext.h>

#include <algorithm>

#include "trelk/Refusal.h"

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

// The hit of the match from byte `begin` to `end`: the words that it touches. None when it lies in a blank.
void AddHit(std::uint32_t sentence, const std::vector<std::uint32_t>& offsets, std::size_t begin, std::size_t end,
            std::vector<Hit>& hits) {
    // offsets holds each word's start and, last, the end of the text; word i is word i + 1 of the record.
    const auto first = std::upper_bound(offsets.begin(), offsets.end(), begin) - offsets.begin() - 1;
    const auto last = std::lower_bound(offsets.begin(), offsets.end(), end) - offsets.begin();
    if (last <= first) return;
    hits.push_back({sentence, static_cast<std::uint32_t>(first + 1), static_cast<std::uint32_t>(last + 1)});
}

}  // namespace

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
}

std::vector<Hit> StringSearch::Run(const SearchScope& scope) {
    std::vector<Hit> hits;
    const auto& received = scope.data.Received(scope.charset);
    const bool blanks = scope.data.Info().spacing == store::Spacing::English;
    const auto& sentences = scope.data.Sentences();
    std::string text;
    std::vector<std::uint32_t> offsets;
    for (std::uint32_t id = 0; id < sentences.size(); ++id) {
        const SentenceData& sentence = sentences[id];
        if (!scope.Includes(sentence)) continue;
        text.clear();
        offsets.clear();
        for (const store::WordId word : sentence.words) {
            if (blanks && !text.empty()) text += ' ';
            offsets.push_back(static_cast<std::uint32_t>(text.size()));
            text += received[word][store::kMorph];
        }
        offsets.push_back(static_cast<std::uint32_t>(text.size()));
        Find(id, text, offsets, hits);
    }
    return hits;
}

void StringSearch::Find(std::uint32_t sentence, const std::string& text, const std::vector<std::uint32_t>& offsets,
                        std::vector<Hit>& hits) {
    if (!pattern_) return FindLiteral(sentence, text, offsets, hits);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UText, UTextCloser> input(
        utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status));
    matcher_->reset(input.get());
    while (matcher_->find(status) && U_SUCCESS(status)) {
        const int64_t begin = matcher_->start64(status);
        const int64_t end = matcher_->end64(status);
        if (end > begin)
            AddHit(sentence, offsets, static_cast<std::size_t>(begin), static_cast<std::size_t>(end), hits);
    }
    if (status == U_REGEX_TIME_OUT) throw Refusal("The regular expression takes too long; make it simpler");
    if (U_FAILURE(status)) throw Refusal(std::string("The regular expression failed: ") + u_errorName(status));
    // The matcher must not keep pointing into the text, which the caller reuses.
    matcher_->reset(icu::UnicodeString());
}

void StringSearch::FindLiteral(std::uint32_t sentence, const std::string& text,
                               const std::vector<std::uint32_t>& offsets, std::vector<Hit>& hits) const {
    for (std::size_t at = text.find(literal_); at != std::string::npos; at = text.find(literal_, at + literal_.size()))
        AddHit(sentence, offsets, at, at + literal_.size(), hits);
}

}  // namespace trelk
