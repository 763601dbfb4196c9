#pragma once

#include <variant>

#include "morvane/Settings.h"

namespace morvane {

// Reads the switches. Overwrites the password in `argv`, so that other users cannot read it from the process list.
// Gives the settings, or the exit code after CLI11 has printed help or what is wrong.
std::variant<Settings, int> ParseCommandLine(int argc, char** argv);

}  // namespace morvane
