#pragma once

#include <QString>

#include <unicode/regex.h>

#include <memory>
#include <vector>

#include "engine/text/MatchDeadline.h"
#include "trelk/ByteSearch.h"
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
    void FindRequired(const SearchScope& scope, const SurfaceText& text, HitMaker& maker, UErrorCode& status);
    void MatchSentence(const SurfaceText& text, std::uint32_t id, std::size_t required, HitMaker& maker,
                       UErrorCode& status);
    std::size_t MatchAt(const SurfaceText& text, std::uint32_t id, std::size_t offset, HitMaker& maker,
                        UErrorCode& status);
    std::size_t LastRequiredEnd(std::string_view sentence, std::size_t required) const;
    void Decode(const char* bytes, std::size_t length);

    ByteSearch literal_{""};  // UTF-8; used when there is no pattern
    // Text that every match of the pattern holds, so that only the sentences that hold it are matched.
    ByteSearch required_{""};
    // Whether every match also begins with that text, so that the matcher need only try where it stands.
    bool requiredFirst_ = false;
    // Whether every match ends with it, and the matcher looks at nothing past a match's end, so that it need see a
    // sentence only up to where the text last stands.
    bool requiredLast_ = false;
    std::unique_ptr<icu::RegexPattern> pattern_;
    std::unique_ptr<icu::RegexMatcher> matcher_;
    std::unique_ptr<engine::MatchDeadline> deadline_;
    // The text being matched, in UTF-16, which the matcher reads far faster than UTF-8 that it must map as it
    // goes; and where each of its units begins in its UTF-8 bytes, and last where they end.
    std::vector<UChar> units_;
    std::vector<std::uint32_t> unitBytes_;
    icu::UnicodeString sentence_;
};

}  // namespace trelk
