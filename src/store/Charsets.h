#pragma once

#include <string>
#include <string_view>

#include "store/Records.h"

namespace store {

// The bytes that a UTF-8 text takes in each encoding. A character that an encoding lacks counts as what ICU
// substitutes, which is nothing at all for an invisible one such as U+200B.
ByteCounts EncodedLengths(std::string_view text);

// The UTF-8 text as it comes back from a trip through the encoding.
std::string AsReceived(std::string_view text, Charset charset);

}  // namespace store
