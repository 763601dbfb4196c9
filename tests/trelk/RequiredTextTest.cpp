#include <gtest/gtest.h>

#include "trelk/RequiredText.h"

namespace trelk {
namespace {

TEST(RequiredTextTest, KeepsOnlyTheCharactersThatEveryMatchHoldsInARow) {
    const std::vector<std::pair<QString, std::string>> cases{
        {"あい.う", "あい"},
        {"ab+cde", "cde"},  // b may repeat, so "abc" need not stand in a row
        {"xab?c", "xa"},    // b may be absent
        {"abc*", "ab"},
        {"a{0,2}bc", "bc"},
        {"[あい]うえ", "うえ"},       // a class is one unknown character
        {"[]a]bc", ""},               // a class that opens with "]" is left alone
        {"(あい)*うえお", "うえお"},  // a group may be absent
        {"(a[)]b)cd", "cd"},          // a ")" inside a class does not close the group
        {"^ab$", "ab"},
        {"ab|cd", ""},      // an alternative
        {"a\\.b", ""},      // an escape
        {"(?i)abc", ""},    // a flag group
        {"a(?=b)", ""},     // a look-around
        {"(ab", ""},        // a group that does not close
        {"𠀋𠀋.", "𠀋𠀋"},  // characters outside the basic plane
        {".*", ""},
    };
    for (const auto& [pattern, required] : cases) EXPECT_EQ(RequiredText(pattern), required) << pattern.toStdString();
}

}  // namespace
}  // namespace trelk
