#pragma once

#include <unicode/regex.h>

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/text/MatchDeadline.h"
#include "trelk/CorpusData.h"
#include "trelk/PackedLexicon.h"

namespace trelk {

class Arguments;

// One item of a word condition, as it came: its place (the tag search's range) and its attribute's pattern.
struct ConditionItem {
    std::int64_t from = 0;
    std::int64_t to = 0;
    std::size_t attribute = 0;
    std::string value;  // UTF-8, as the engine encoding gave it
    bool regExp = false;
    bool ignoreCase = false;
};

// Reads items "(x y attribute "value" (UseRegExp 1) (IgnoreCase 1) )" for as long as one follows. "rid" items
// and those of an unknown attribute are read and dropped, as the condition pages do.
std::vector<ConditionItem> ReadConditionItems(Arguments& arguments);

// The condition on one word: every item must hold. It is judged once per distinct word, into a map over word ids.
class WordCondition {
public:
    // Throws Refusal when a pattern does not compile.
    void Add(const ConditionItem& item);
    bool Empty() const { return items_.empty(); }

    // One byte per word id of the lexicon, 1 where the word, as received in the encoding, meets the condition.
    std::vector<std::uint8_t> Evaluate(const CorpusData& data, store::Charset charset) const;

    // The ids that can meet the condition when a plain value narrows it, as Evaluate() finds them: fewer than the
    // lexicon, and in order; nullopt when every word must be judged.
    std::optional<std::vector<store::WordId>> Candidates(const CorpusData& data, store::Charset charset) const;

private:
    struct Item {
        std::size_t attribute;
        std::string value;
        icu::UnicodeString folded;                   // the value with its case folded, when IgnoreCase
        std::shared_ptr<icu::RegexPattern> pattern;  // when the value is a regular expression
        std::string required;                        // what every match of the pattern holds, when it is sure
        bool ignoreCase;
    };

    // What an item needs while it judges the lexicon: its matcher, the bound on its matches, and the values it has
    // judged already, since most attributes but the surface have few distinct values.
    struct Judge {
        std::unique_ptr<icu::RegexMatcher> matcher;
        std::unique_ptr<engine::MatchDeadline> deadline;
        std::unordered_map<std::string_view, bool> judged;
    };

    bool Meets(const WordView& word, std::vector<Judge>& judges) const;
    void ClearFailing(const Item& item, Judge& judge, const CorpusData& data, store::Charset charset,
                      std::vector<std::uint8_t>& meets) const;
    bool Matches(const Item& item, std::string_view value, Judge& judge) const;
    bool SaysPlainly(const std::string& boundary) const;

    std::vector<Item> items_;
};

}  // namespace trelk
