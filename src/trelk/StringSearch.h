#pragma once

#include <QString>

#include <unicode/regex.h>

#include <memory>

#include "trelk/Hit.h"
#include "trelk/SearchScope.h"

namespace trelk {

// The string search: every match in a sentence's text, not overlapping and not empty. The centre is the whole
// words that the match touches.
class StringSearch {
public:
    // Throws Refusal when the regular expression does not compile.
    StringSearch(const QString& expression, bool ignoreCase, bool useRegExp);

    // Throws Refusal when the expression runs too long on one sentence.
    std::vector<Hit> Run(const SearchScope& scope);

private:
    // Appends the hits of one sentence whose text is `text`, a word starting at each of `offsets`.
    void Find(std::uint32_t sentence, const std::string& text, const std::vector<std::uint32_t>& offsets,
              std::vector<Hit>& hits);
    void FindLiteral(std::uint32_t sentence, const std::string& text, const std::vector<std::uint32_t>& offsets,
                     std::vector<Hit>& hits) const;

    std::string literal_;  // UTF-8; used when there is no pattern
    std::unique_ptr<icu::RegexPattern> pattern_;
    std::unique_ptr<icu::RegexMatcher> matcher_;
};

}  // namespace trelk
