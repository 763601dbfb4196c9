#pragma once

#include <string_view>

namespace fuzz {

// Checks what the engine answered to one command line against what its protocol allows, and throws a logic_error
// that names the fault. Every line is a reply letter, a blank and its payload; `y ` and `E ` carry nothing more; the
// password never appears; and a command that must answer ends with a line it may end with, whatever came before it
// (the refusal of an unfinished query or export).
void CheckReplies(std::string_view line, std::string_view replies, std::string_view password);

}  // namespace fuzz
