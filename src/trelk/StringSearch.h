#pragma once

#include <QString>

#include <unicode/regex.h>

#include <memory>

#include "trelk/Hit.h"
#include "trelk/ResultFilter.h"
#include "trelk/SearchScope.h"
#include "trelk/SurfaceText.h"

namespace trelk {

// The string search: every match in a sentence's text, not overlapping and not empty. The centre is the whole
// words that the match touches. It reads the corpus's whole running text.
class StringSearch {
public:
    // Throws Refusal when the regular expression does not compile.
    StringSearch(const QString& expression, bool ignoreCase, bool useRegExp);

    // Throws Refusal when the expression runs too long on one sentence.
    void Run(const SearchScope& scope, ResultFilter& hits);

private:
    class HitMaker;

    void FindLiteral(const SearchScope& scope, const SurfaceText& text, HitMaker& maker) const;
    void AddLeftmost(const SearchScope& scope, const SurfaceText& text, const std::vector<std::uint32_t>& places,
                     HitMaker& maker) const;
    void FindPattern(const SearchScope& scope, const SurfaceText& text, HitMaker& maker);
    void MatchSentence(const SurfaceText& text, std::uint32_t id, HitMaker& maker, UErrorCode& status);

    std::string literal_;  // UTF-8; used when there is no pattern
    // Text that every match of the pattern holds, so that only the sentences that hold it are matched.
    std::string required_;
    std::unique_ptr<icu::RegexPattern> pattern_;
    std::unique_ptr<icu::RegexMatcher> matcher_;
};

}  // namespace trelk
