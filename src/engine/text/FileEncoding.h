#pragma once

#include <optional>
#include <string_view>

#include "engine/text/Encoding.h"

namespace engine {

// For a file that should be in `expected` but is not valid in it: the first of the engine's other encodings
// (UTF-8, Shift_JIS, EUC_JP) in which it is valid. Null when the file is valid in `expected`, or in none of them.
std::optional<Encoding> OtherEncodingOf(std::string_view bytes, const Encoding& expected);

}  // namespace engine
