#pragma once

namespace morvane {

// The whole program: reads the switches, loads, and prints the outcome. Gives the exit code.
int Main(int argc, char** argv);

}  // namespace morvane
