/*
 * Checks the wording of regular expression faults: a reason in words for each regex code, and
 * before it a place worked out from the error's offset and the pattern's length.
 */
#include <gtest/gtest.h>

#include "engine/text/RegexFault.h"

namespace engine {
namespace {

// Every code that ICU's regular expressions give has a reason of its own, in words rather than the code's name.
TEST(RegexFaultTest, EveryRegexCodeHasAReasonInWords) {
    for (int code = U_REGEX_ERROR_START; code < U_REGEX_ERROR_LIMIT; ++code) {
        const std::string reason = RegexFaultReason(static_cast<UErrorCode>(code));
        SCOPED_TRACE(u_errorName(static_cast<UErrorCode>(code)));
        EXPECT_EQ(reason.find("U_"), std::string::npos) << reason;
        EXPECT_FALSE(reason.empty());
    }
    // This code lies outside the regex range, and its general reason does carry the code's name.
    EXPECT_EQ(RegexFaultReason(U_ILLEGAL_ARGUMENT_ERROR), "it cannot be used (U_ILLEGAL_ARGUMENT_ERROR)");
}

// Of a pattern of length 6, offset 3 is named as character 3, offset 0 is raised to character 1,
// and offset 6 is the end. A negative offset names no place.
TEST(RegexFaultTest, NamesThePlaceInThePattern) {
    EXPECT_EQ(RegexFaultAt(3, 6, U_REGEX_MISMATCHED_PAREN),
              "near character 3: " + RegexFaultReason(U_REGEX_MISMATCHED_PAREN));
    EXPECT_EQ(RegexFaultAt(0, 6, U_REGEX_RULE_SYNTAX), "near character 1: " + RegexFaultReason(U_REGEX_RULE_SYNTAX));
    EXPECT_EQ(RegexFaultAt(6, 6, U_REGEX_MISSING_CLOSE_BRACKET),
              "near its end: " + RegexFaultReason(U_REGEX_MISSING_CLOSE_BRACKET));
    EXPECT_EQ(RegexFaultAt(-1, 6, U_REGEX_PATTERN_TOO_BIG), RegexFaultReason(U_REGEX_PATTERN_TOO_BIG));
}

}  // namespace
}  // namespace engine
