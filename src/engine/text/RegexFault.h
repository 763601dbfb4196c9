#pragma once

#include <unicode/utypes.h>

#include <cstdint>
#include <string>

namespace engine {

// What is wrong with a regular expression that ICU would not compile or could not match, in words that tell a
// linguist what to change, rather than ICU's code name.
std::string RegexFaultReason(UErrorCode status);

// The same, after where the fault lies in a pattern of `length` UTF-16 units: "near character 3: …", "near its
// end: …", or only the reason when ICU names no place (`offset` below 0).
std::string RegexFaultAt(std::int32_t offset, std::int32_t length, UErrorCode status);

}  // namespace engine
