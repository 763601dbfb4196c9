#pragma once

#include <unicode/regex.h>

#include <array>
#include <memory>

#include "engine/model/KwicProperty.h"
#include "engine/text/MatchDeadline.h"

namespace engine {

// A word condition: a word whose values are patterns, each plain or a regular expression, as the word boxes of
// the search pages write them.
class KwicPropertyEx : public KwicProperty {
public:
    KwicPropertyEx() = default;
    KwicPropertyEx(const KwicPropertyEx& other);
    KwicPropertyEx& operator=(const KwicPropertyEx& other);
    KwicPropertyEx(KwicPropertyEx&&) noexcept = default;
    KwicPropertyEx& operator=(KwicPropertyEx&&) noexcept = default;
    ~KwicPropertyEx() = default;

    // Empties the values and sets every flag back.
    void Clear();
    // Up to seven condition items; a token that opens no item ends the reading without error. A malformed item
    // throws ListFormatException and keeps the items before it.
    StreamReader& Read(StreamReader& reader);
    // Every non-empty value must hold: a regular expression for the whole word value, else the exact value.
    // A regular expression that does not compile holds for nothing, and so, from then on, does one whose match has
    // taken too long. Case always counts. One thread at a time, since the compiled expressions keep the state of
    // their last match.
    bool Match(const KwicProperty& word) const;

    bool IsRegularExpression(int attribute) const { return regex_[AttributeSlot(attribute)]; }
    bool IsCaseSensitive(int attribute) const { return caseSensitive_[AttributeSlot(attribute)]; }

private:
    void ReadItem(StreamReader& reader);
    void Compile(int attribute);

    std::array<bool, kAttributeCount> regex_{};
    std::array<bool, kAttributeCount> caseSensitive_ = {true, true, true, true, true, true, true};
    // Null where the value is plain, or where its expression does not compile (then `broken_`).
    std::array<std::unique_ptr<icu::RegexMatcher>, kAttributeCount> matchers_;
    // Beside each matcher, the bound of its matches.
    std::array<std::unique_ptr<MatchDeadline>, kAttributeCount> deadlines_;
    // Set by matching too: a value whose expression has once taken too long holds for nothing.
    mutable std::array<bool, kAttributeCount> broken_{};
};

}  // namespace engine
