/*
 * Turns an ICU status into advice by searching a fixed table, and puts the place of the fault
 * before it when ICU gives one. RegexFaultAt takes its wording from RegexFaultReason, so a status
 * reads the same with or without a place. Neither function keeps state between calls.
 */
#include "engine/text/RegexFault.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace engine {
namespace {

// The size is written out by hand: a row added without raising it does not compile, while a size
// above the number of rows would fill up with U_ZERO_ERROR and an empty reason. Reasons begin in
// lower case and call the pattern "it", because they may follow a prefix such as "near its end: ".
constexpr std::array<std::pair<UErrorCode, std::string_view>, 23> kReasons{{
    {U_REGEX_INTERNAL_ERROR, "the pattern engine failed inside; try writing the pattern another way"},
    {U_REGEX_RULE_SYNTAX,
     "a character stands where it means nothing; put a backslash before * + ? . ( ) [ ] { } | ^ $ to mean the "
     "character itself"},
    {U_REGEX_INVALID_STATE, "the pattern engine was used out of order; try writing the pattern another way"},
    {U_REGEX_BAD_ESCAPE_SEQUENCE, "a backslash begins no escape that is known; write \\\\ for a backslash itself"},
    {U_REGEX_PROPERTY_SYNTAX, "a character property, as in \\p{Han}, has a name that is not known or lacks its }"},
    {U_REGEX_UNIMPLEMENTED, "the pattern uses a feature that is not supported"},
    {U_REGEX_MISMATCHED_PAREN,
     "the parentheses do not pair: each ( needs a ) after it; write \\( or \\) for a parenthesis itself"},
    {U_REGEX_NUMBER_TOO_BIG, "a number is too large"},
    {U_REGEX_BAD_INTERVAL, "a count in braces must be {n}, {n,} or {n,m}; write \\{ for a brace itself"},
    {U_REGEX_MAX_LT_MIN, "in a count {n,m} the m is smaller than the n"},
    {U_REGEX_INVALID_BACK_REF, "a back-reference such as \\2 names a group in parentheses that the pattern lacks"},
    {U_REGEX_INVALID_FLAG, "a mode in (?…) is not one of i, m, s, w and x"},
    {U_REGEX_LOOK_BEHIND_LIMIT, "what (?<=…) or (?<!…) looks behind for must have a bounded length: no * or + in it"},
    {U_REGEX_SET_CONTAINS_STRING, "a set in brackets may hold single characters only"},
    {U_REGEX_OCTAL_TOO_BIG, "an octal character \\0ooo must not be above \\0377"},
    {U_REGEX_MISSING_CLOSE_BRACKET, "a [ has no ] to close its set; write \\[ for a bracket itself"},
    {U_REGEX_INVALID_RANGE, "a range in brackets runs backwards, as [z-a] does: put the earlier character first"},
    {U_REGEX_STACK_OVERFLOW, "matching it needs more memory than is allowed; make it simpler"},
    {U_REGEX_TIME_OUT, "matching it takes too long; make it simpler"},
    {U_REGEX_STOPPED_BY_CALLER, "matching it takes too long; make it simpler"},
    {U_REGEX_PATTERN_TOO_BIG, "it is too long or too deeply nested; make it shorter"},
    {U_REGEX_INVALID_CAPTURE_GROUP_NAME,
     "a group's name, as in (?<name>…), must begin with a letter and hold only ASCII letters and digits"},
    {U_MEMORY_ALLOCATION_ERROR, "there is not enough memory for it"},
}};

}  // namespace

std::string RegexFaultReason(UErrorCode status) {
    for (const auto& [code, reason] : kReasons) {
        if (code == status) return std::string(reason);
    }
    // A status without a row still gives a usable message, with ICU's name for the code in
    // parentheses.
    return std::string("it cannot be used (") + u_errorName(status) + ")";
}

std::string RegexFaultAt(std::int32_t offset, std::int32_t length, UErrorCode status) {
    std::string reason = RegexFaultReason(status);
    if (offset < 0) return reason;
    // Offsets count from 0, so one equal to the length lies past the last unit. For a length of 5,
    // offset 5 gives "near its end", 4 gives "near character 4", and 0 is raised to "near
    // character 1". An empty pattern with offset 0 is caught here too.
    if (offset >= length) return "near its end: " + reason;
    // ICU stops just past the character that it could not take, so its offset counts that one from 1.
    return "near character " + std::to_string(std::max(offset, 1)) + ": " + reason;
}

}  // namespace engine
