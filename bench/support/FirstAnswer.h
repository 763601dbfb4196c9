#pragma once

#include <benchmark/benchmark.h>

#include <string>

namespace bench {

// Times a new Trelk's first answer to `query` after `open`, as a program waits for it; the start and the end of its
// process are left out. With `cold`, no corpus image is left for it, so that it reads the corpus from the database,
// and keeps the image once it has answered; else it maps the image that the engine before it left.
void TimeFirstAnswer(benchmark::State& state, const std::string& open, const std::string& query, bool cold);

}  // namespace bench
