#pragma once

#include "engine/text/ListFormatException.h"

namespace zenko {

// Tells the user that a record does not parse, with its ordinal (from 1) and the position in it; true when the
// user chose to go on (OK), false for Cancel.
bool ConfirmSyntaxError(const engine::ListFormatException& error, int line);

}  // namespace zenko
